#pragma once
// The Qt side of the interaction: real message boxes and dialogs, the system beep, the
// wait cursor, and a repaint that keeps user input waiting.

#include <chrono>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "model/Interaction.h"
#include "model/Window.h"
#include "ui/view/PendingRefreshes.h"
#include "ui/view/StopPoll.h"

namespace valtriq::ui {

class QtInteraction : public Interaction {
  public:
    // Message boxes and dialogs are centred on (and modal to) this widget's window.
    explicit QtInteraction(QWidget* owner = nullptr);
    void setOwner(QWidget* owner) { owner_ = owner; }
    // The application-wide error handler: errors that escape a dialog's handlers end
    // there, as those of the main window do.
    void setErrorHandler(Window::ErrorHandler handler) { errors_ = std::move(handler); }
    // The refreshes of the windows shown through this interaction (the owner's window and
    // the modal windows): what an event changed shows at its end, and before any box,
    // modal window, pump of the pending messages or stop poll in its middle.
    PendingRefreshes& refreshes() { return refreshes_; }

    Answer showMessage(const Message& message) override;
    Answer showModal(Window& dialog) override;
    void beep(int type) override;
    void setWaitCursor(bool wait) override;
    // Paints what is pending and runs what is not user input (timers, posted work); keys
    // and clicks stay queued until the running operation returns to the event loop, so a
    // store picked meanwhile cannot re-point the connection under it. An operation calls
    // this at each of its steps, and painting the window at every one cost more than the
    // steps: it paints only once the repaint interval has passed since the event loop last
    // woke up (the person's key or click that started the operation) or since it last
    // painted. A quick operation is painted once, when it returns to the event loop; a long
    // one keeps its status on screen. An operation that turns the wait cursor on before
    // anything was painted for it is painted at its next call.
    void processPendingMessages() override;
    void setRepaintInterval(std::chrono::milliseconds interval) { repaintInterval_ = interval; }

    static constexpr std::chrono::milliseconds kRepaintInterval{50};

    // QFileDialog (Qt's own, objectName "fileOpen" or "fileSave"), QInputDialog
    // ("textQuery"), a QMenu under the anchor control of the window in front ("popup:"
    // and the anchor's name).
    std::optional<std::string> chooseFileToOpen(const FileChoice& choice) override;
    std::optional<std::string> chooseFileToSave(const FileChoice& choice) override;
    std::optional<std::string> askText(const TextQuery& query) override;
    std::optional<int> popupMenu(const PopupMenu& menu) override;
    // Delivers the input that waits under a StopPoll: only a click on "btParar" of the
    // window in front gets through (and reaches its window model); the rest is dropped.
    // Polls once the repaint interval has passed since the last poll; false until then.
    bool stopRequested() override;

  private:
    // Less than the repaint interval since then (never with an interval of 0).
    bool within(const QElapsedTimer& since) const;
    std::optional<std::string> chooseFile(const FileChoice& choice, bool save);
    QWidget* dialogParent() const;

    PendingRefreshes refreshes_;
    StopPoll stopPoll_;
    QPointer<QWidget> owner_;
    Window::ErrorHandler errors_;
    bool waiting_ = false;
    std::chrono::milliseconds repaintInterval_ = kRepaintInterval;
    QElapsedTimer sinceProcessed_;  // since the event loop woke up or events were processed
    QElapsedTimer sincePolled_;     // since the last stop poll
    bool unpainted_ = false;        // the event loop woke up and nothing was painted since
    QObject awakeWatch_;            // ends the watch on the event loop with the interaction
};

// The title of message boxes that name none.
inline constexpr const char* kMessageTitle = "Valtriq";

}  // namespace valtriq::ui
