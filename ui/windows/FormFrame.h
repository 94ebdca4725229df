#pragma once
// What the workbench form stands in inside the host's window: a child window of the host's
// window that fills its client area and follows it (and its dpi), in which the form, a block
// of fixed size, scrolls when the window is smaller and stays centred when it is larger; the
// form's status line stands under it, in sight however the form is scrolled.

#include <windows.h>

#include <functional>
#include <string>

#include "model/ControlId.h"

namespace valtriq::win {

class WinView;

class FormFrame {
  public:
    // Without a host window the frame stands in a top-level window of its own, which it
    // sizes to the form.
    explicit FormFrame(HWND host);
    ~FormFrame();
    FormFrame(const FormFrame&) = delete;
    FormFrame& operator=(const FormFrame&) = delete;

    HWND window() const { return frame_; }
    // Where the form's view is made.
    HWND viewport() const { return viewport_; }
    // The form's view, made inside viewport(); its status line is taken into the strip under
    // it, spanning the strip's width.
    void hold(WinView& view, id::Label statusLine);
    // Shows the frame (and the window of its own, if it has one).
    void show();
    // Lays the form out anew (the view's size or dpi changed).
    void layout();
    // Scrolls the form so that this window of it is in sight.
    void bringIntoSight(HWND window);

    // The host's window changed its dpi (the frame's windows are already told).
    std::function<void(int dpi)> onDpiChanged;
    // The frame's window is going (the host's window closes): the form closes.
    std::function<void()> onClosing;
    // The frame's window is gone: nothing of it may be touched any more.
    std::function<void()> onGone;
    // The host's application came to the front (true) or went behind another (false).
    std::function<void(bool active)> onAppActivated;

    static constexpr int kStripHeight = 22;  // the status line's, in the layout's pixels

  private:
    static LRESULT CALLBACK frameProc(HWND h, UINT m, WPARAM w, LPARAM l);
    static LRESULT CALLBACK hostProc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR id,
                                     DWORD_PTR ref);
    LRESULT message(HWND h, UINT m, WPARAM w, LPARAM l, bool& handled);
    void scroll(int bar, WORD request);
    void fillHost();
    void followViewport();  // scroll ranges and the form's place for the viewport's size
    void checkDpi();

    HWND host_;
    bool ownHost_ = false;
    bool hostClosing_ = false;
    HWND top_;  // the host's top-level window
    HWND frame_ = nullptr;
    HWND viewport_ = nullptr;
    HWND strip_ = nullptr;
    WinView* view_ = nullptr;
    std::string statusLine_;
    POINT scrolled_{};
};

}  // namespace valtriq::win
