#pragma once
// For runs with nobody at the screen: every message box this thread shows is read, written
// to the error stream ("qzv-host: message: ..."), and answered with its declining button
// (Cancel, else No, else OK). It works from a timer on the thread's message loop, so the
// boxes' own modal loops run it too.

#include <windows.h>

#include <string>
#include <vector>

namespace valtriq::host {

class MessageBoxCloser {
  public:
    MessageBoxCloser();
    ~MessageBoxCloser();
    MessageBoxCloser(const MessageBoxCloser&) = delete;
    MessageBoxCloser& operator=(const MessageBoxCloser&) = delete;

    // The texts of the boxes closed so far, in order.
    const std::vector<std::wstring>& closed() const { return closed_; }

  private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static BOOL CALLBACK look(HWND window, LPARAM self);
    void closeBoxes();

    HWND timerWindow_ = nullptr;
    std::vector<HWND> answered_;
    std::vector<std::wstring> closed_;
};

// Runs the thread's message loop for the given time (0: what is queued now), or until the
// loop is told to quit (the quit message is then left for the caller's loop).
void pumpMessages(DWORD milliseconds);

}  // namespace valtriq::host
