#pragma once
// The workbench window on Windows: the main form with its behaviour installed, a window for
// every control of its model inside a frame in the host's window, and the Windows side of the
// interaction. The form's activation runs once the window has been shown (from the message
// loop, so that its errors go to the form's error handler) and again whenever the host comes
// back to the front; the form's own dialogs and boxes are not another application, so
// closing them does not activate it again. When the host's window goes, the form closes.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "assembly/OpenWorkbench.h"
#include "controls/Principal.h"
#include "ui/windows/FormFrame.h"
#include "ui/windows/WinInteraction.h"
#include "ui/windows/WinView.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::win {

class Workbench {
  public:
    // Creates the form (its creation event included) inside the host's window, hidden.
    Workbench(WorkbenchState& state, HWND host);
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    TFormPrincipal& form() { return *form_; }
    WinView& view() { return *view_; }
    WinInteraction& interaction() { return io_; }
    FormFrame& frame() { return *frame_; }
    // The frame in the host's window.
    HWND window() const { return frame_->window(); }
    // The widths of the form and of its group Grupo, in the layout's pixels.
    LaidOutWidths laidOut() const;
    void setCaption(const std::string& caption);
    // Shows the window in the host's; the activation follows from the message loop.
    void show();
    // Runs the activation inside the form's error boundary.
    void activate();

    // The host's window is gone, and the form closed with it.
    std::function<void()> onGone;

    static constexpr id::Label kStatusLine = controls::principal::StatusBar1;

  private:
    WinInteraction io_;
    std::unique_ptr<TFormPrincipal> form_;
    std::unique_ptr<FormFrame> frame_;
    std::unique_ptr<WinView> view_;
    bool shownOnce_ = false;
    bool wasInactive_ = false;
    bool closed_ = false;
};

}  // namespace valtriq::win
