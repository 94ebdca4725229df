#include "model/ScriptedInteraction.h"

#include "model/Window.h"

namespace valtriq {

Answer ScriptedInteraction::showMessage(const Message& message) {
    Answer a = Answer::Ok;
    if (message.buttons != MessageButtons::Ok) {
        a = Answer::No;
        if (!answers_.empty()) {
            a = answers_.front();
            answers_.pop_front();
        } else if (onQuestion) {
            a = onQuestion(message);
        }
        if (message.buttons == MessageButtons::OkCancel && a == Answer::No) a = Answer::Cancel;
    }
    shown.push_back({message, a});
    return a;
}

Answer ScriptedInteraction::showModal(Window& dialog) {
    modalsShown.push_back(dialog.name());
    return onModal ? onModal(dialog) : Answer::Cancel;
}

std::vector<std::string> ScriptedInteraction::texts() const {
    std::vector<std::string> r;
    for (const Shown& s : shown) r.push_back(s.message.text);
    return r;
}

void ScriptedInteraction::clear() {
    shown.clear();
    beeps.clear();
    modalsShown.clear();
    repaints = 0;
}

}  // namespace valtriq
