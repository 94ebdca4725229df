#pragma once
// The Qt side of the interaction: real message boxes and dialogs, the system beep, the
// wait cursor, and a repaint that keeps user input waiting.

#include <QPointer>
#include <QWidget>

#include "model/Interaction.h"
#include "model/Window.h"
#include "ui/view/StopPoll.h"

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
    // QFileDialog (Qt's own, objectName "fileOpen" or "fileSave"), QInputDialog
    // ("textQuery"), a QMenu under the anchor control of the window in front ("popup:"
    // and the anchor's name).
    std::optional<std::string> chooseFileToOpen(const FileChoice& choice) override;
    std::optional<std::string> chooseFileToSave(const FileChoice& choice) override;
    std::optional<std::string> askText(const TextQuery& query) override;
    std::optional<int> popupMenu(const PopupMenu& menu) override;
    // Delivers the input that waits under a StopPoll: only a click on "btParar" of the
    // window in front gets through (and reaches its window model); the rest is dropped.
    bool stopRequested() override;

  private:
    std::optional<std::string> chooseFile(const FileChoice& choice, bool save);
    QWidget* dialogParent() const;

    StopPoll stopPoll_;
    QPointer<QWidget> owner_;
    Window::ErrorHandler errors_;
    bool waiting_ = false;
};

// The title of message boxes that name none.
inline constexpr const char* kMessageTitle = "Valtriq";

}  // namespace valtriq::ui
