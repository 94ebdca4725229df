#include "ui/windows/Workbench.h"

#include <windows.h>

#include <commctrl.h>  // after windows.h

#include "assembly/InstallBehaviour.h"
#include "controls/Principal.h"
#include "layout/Layouts.h"

namespace valtriq::win {

using namespace controls::principal;

namespace {

constexpr UINT kActivate = WM_APP + 0x51;

}  // namespace

Workbench::Workbench(WorkbenchState& state, HWND host) : io_(host) {
    form_ = std::make_unique<TFormPrincipal>(state, io_);
    installBehaviour(*form_);
    static const layout::FormLayout layout = layout::mainWindowLayout();
    frame_ = std::make_unique<FormFrame>(host);
    view_ = std::make_unique<WinView>(form_->w, frame_->viewport(), &layout, io_.refreshes());
    io_.addView(*view_);
    // The status a person must see while a long operation runs is on screen at once: the
    // status panel, the status line and the run's status label.
    view_->refreshAtOnce({Panel1, kStatusLine, Label8});
    SetWindowTextW(view_->root(), L"TFormPrincipal");
    ShowWindow(view_->root(), SW_SHOWNA);
    frame_->hold(*view_, kStatusLine);
    view_->onFocusShown = [this](HWND w) { frame_->bringIntoSight(w); };
    frame_->onDpiChanged = [this](int dpi) {
        view_->setDpi(dpi);
        frame_->layout();
    };
    frame_->onClosing = [this] {
        if (closed_) return;
        closed_ = true;
        form_->w.dispatch([this] { form_->FormClose(); });
    };
    frame_->onGone = [this] {
        if (onGone) {
            const auto gone = std::move(onGone);
            gone();  // may delete this workbench
        }
    };
    frame_->onAppActivated = [this](bool active) {
        if (!active) {
            wasInactive_ = true;
            return;
        }
        if (wasInactive_ && shownOnce_ && !io_.modalOpen() && IsWindowVisible(window()))
            PostMessageW(view_->root(), kActivate, 0, 0);
        wasInactive_ = false;
    };
    view_->onOwnMessage = [this](UINT message) {
        if (message != kActivate) return false;
        activate();
        return true;
    };
    form_->FormCreate();
    io_.setErrorHandler([this](const std::exception& e) { form_->HandleException(e); });
}

Workbench::~Workbench() {
    if (view_) view_->onOwnMessage = nullptr;
    if (!closed_) {
        closed_ = true;
        form_->w.dispatch([this] { form_->FormClose(); });
    }
    io_.removeView(*view_);
    // The frame's windows hold the view's (the status line in the strip): they go first,
    // while the view that answers their messages is still there.
    frame_.reset();
    view_.reset();
}

LaidOutWidths Workbench::laidOut() const {
    HWND grupo = view_->window(Grupo);
    RECT r{};
    GetWindowRect(grupo, &r);
    return LaidOutWidths{view_->logicalSize().cx, view_->scale().logical(r.right - r.left)};
}

void Workbench::setCaption(const std::string& caption) {
    form_->w.caption = caption;
    SetWindowTextW(view_->root(), wide(caption).c_str());
}

void Workbench::show() {
    frame_->show();
    view_->showModelFocus();
    if (shownOnce_) return;
    shownOnce_ = true;
    // From the message loop, as the host's window system delivers the activation.
    PostMessageW(view_->root(), kActivate, 0, 0);
}

void Workbench::activate() {
    activateWorkbench(*form_);
}

}  // namespace valtriq::win
