#pragma once
// The Qt side of the interaction: real message boxes and dialogs, the system beep, the
// wait cursor, and a repaint that keeps user input waiting.

#include <QPointer>
#include <QWidget>

#include "model/Interaction.h"
#include "model/Window.h"

namespace valtriq::ui {

class QtInteraction : public Interaction {
  public:
    // Message boxes and dialogs are centred on (and modal to) this widget's window.
    explicit QtInteraction(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }
    // The application-wide error handler: errors that escape a dialog's handlers end
    // there, as those of the main window do.
    void setErrorHandler(Window::ErrorHandler handler) { errors_ = std::move(handler); }

    Answer showMessage(const Message& message) override;
    Answer showModal(Window& dialog) override;
    void beep(int type) override;
    void setWaitCursor(bool wait) override;
    // Paints what is pending; keys and clicks stay queued until the running operation
    // returns to the event loop, so a store picked meanwhile cannot re-point the
    // connection under it.
    void processPendingMessages() override;

  private:
    QPointer<QWidget> owner_;
    Window::ErrorHandler errors_;
    bool waiting_ = false;
};

// The title of message boxes that name none.
inline constexpr const char* kMessageTitle = "Valtriq";

}  // namespace valtriq::ui
