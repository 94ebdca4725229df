#pragma once
// The Windows host's main window: a menu bar with the plug-in's category and, under it, its
// entry (their texts from the plug-in's exports), an area in which the plug-in opens its
// window, and a status line.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "host/windows/HostPlugin.h"
#include "host/windows/Login.h"

namespace valtriq::host {

class HostWindow {
  public:
    // Makes the window, not yet shown. Throws std::runtime_error when it cannot be made.
    // With quitOnClose the message loop ends when the window is closed.
    HostWindow(std::unique_ptr<HostPlugin> plugin, Login login, bool quitOnClose);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND handle() const { return window_; }
    // The window the plug-in's window is a child of: the client area above the status line.
    HWND area() const { return area_; }
    HWND statusLine() const { return status_; }
    // The command of the plug-in's menu entry, as a click on it sends it.
    static constexpr UINT kEntryCommand = 1001;
    int32_t categoryIcon() const { return categoryIcon_; }
    int32_t selectIcon() const { return selectIcon_; }

    // Calls CallProc with the area as parent window, the LibId and the login; the status line
    // then says whether the plug-in told the host it is open.
    void openPlugin();

    static constexpr int32_t kLibId = 4711;
    static constexpr const char* kCaption = "Valtriq - Cálculo de Preços";

  private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void buildMenu();
    void layOut();
    void setStatus(const std::wstring& text);

    std::unique_ptr<HostPlugin> plugin_;
    Login login_;
    bool quitOnClose_;
    int32_t categoryIcon_ = 0;
    int32_t selectIcon_ = 0;
    HWND window_ = nullptr;
    HWND area_ = nullptr;
    HWND status_ = nullptr;
    HBITMAP categoryBitmap_ = nullptr;
    HBITMAP entryBitmap_ = nullptr;
};

}  // namespace valtriq::host
