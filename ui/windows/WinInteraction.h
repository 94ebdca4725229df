#pragma once
// The Windows side of the interaction: message boxes, the model's modal windows run in a
// message loop of their own (as Windows dialogs are), file choices, a small box for a line of
// text, popup menus, the system's sounds, the wait cursor, the pump of pending messages and
// the stop poll.

#include <windows.h>

#include <chrono>
#include <vector>

#include "model/Interaction.h"
#include "model/Window.h"
#include "ui/windows/Refreshes.h"

namespace valtriq::win {

class WinView;

class WinInteraction : public Interaction {
  public:
    // Boxes and dialogs stand over the owner's top-level window.
    explicit WinInteraction(HWND owner = nullptr) : owner_(owner) {}
    void setOwner(HWND owner) { owner_ = owner; }
    // Errors that escape a dialog's handlers end where those of the main window do.
    void setErrorHandler(Window::ErrorHandler handler) { errors_ = std::move(handler); }
    Refreshes& refreshes() { return refreshes_; }
    // The views shown through this interaction (the main window's, the dialogs'): the wait
    // cursor is theirs, and each input they are handed starts an operation.
    void addView(WinView& view);
    void removeView(WinView& view);
    // The window the user works in: the innermost dialog open, else the owner's top-level.
    HWND front() const;
    bool modalOpen() const { return !dialogs_.empty(); }

    Answer showMessage(const Message& message) override;
    Answer showModal(Window& dialog) override;
    void beep(int type) override;
    void setWaitCursor(bool wait) override;
    // Paints what is pending and handles what is not user input (timers, posted and sent
    // messages); keys and clicks stay queued until the running operation returns to the
    // message loop. Throttled as the Qt window is: it pumps only once the repaint interval
    // has passed since the user's input that started the operation or since it last pumped;
    // an operation that turns the wait cursor on before anything was painted for it is
    // painted at its next call.
    void processPendingMessages() override;
    void setRepaintInterval(std::chrono::milliseconds interval) { repaintInterval_ = interval; }
    static constexpr std::chrono::milliseconds kRepaintInterval{50};

    std::optional<std::string> chooseFileToOpen(const FileChoice& choice) override;
    std::optional<std::string> chooseFileToSave(const FileChoice& choice) override;
    std::optional<std::string> askText(const TextQuery& query) override;
    std::optional<int> popupMenu(const PopupMenu& menu) override;
    // Delivers the input that waits: only a click on "btParar" of the window in front gets
    // through (and reaches its model); the rest is dropped. Polls once the repaint interval
    // has passed since the last poll; false until then.
    bool stopRequested() override;

    // An input message reached a window of a view: an operation may start here.
    void inputArrived();

  private:
    using Clock = std::chrono::steady_clock;
    bool within(Clock::time_point since) const;
    std::optional<std::string> chooseFile(const FileChoice& choice, bool save);
    bool isStopButton(HWND window) const;

    HWND owner_;
    Window::ErrorHandler errors_;
    Refreshes refreshes_;
    std::vector<WinView*> views_;
    std::vector<HWND> dialogs_;  // open, innermost last
    bool waiting_ = false;
    std::chrono::milliseconds repaintInterval_ = kRepaintInterval;
    Clock::time_point sinceProcessed_{};
    Clock::time_point sincePolled_{};
    bool unpainted_ = false;
};

}  // namespace valtriq::win
