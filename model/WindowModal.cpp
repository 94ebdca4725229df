// A window shown modally: closing from its own handlers, and what runs when it closes.

#include <utility>

#include "model/Window.h"

namespace valtriq {

void Window::modalStarted(std::function<void(Answer)> closer) {
    modalResult_ = Answer::None;
    modalCloser_ = std::move(closer);
}

void Window::closeModal(Answer answer) {
    modalResult_ = answer;
    if (modalCloser_) modalCloser_(answer);
}

void Window::modalEnded(Answer answer) {
    modalResult_ = answer;
    modalCloser_ = nullptr;
    dispatch([&] { run(closeHandler_); });
}

}  // namespace valtriq
