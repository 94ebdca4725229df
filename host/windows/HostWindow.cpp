#include "host/windows/HostWindow.h"

#include <commctrl.h>  // after windows.h

#include <stdexcept>

#include "host/LibOpenNotices.h"
#include "platform/SystemError.h"
#include "platform/WideTextWindows.h"

namespace valtriq::host {

namespace {

constexpr const wchar_t* kWindowClass = L"QzvHostWindow";
constexpr const wchar_t* kAreaClass = L"QzvHostArea";

// The classes are the process's, registered on first use (a second registration is refused
// by the system and changes nothing).
void registerClasses(WNDPROC windowProc) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW main{};
    main.cbSize = sizeof main;
    main.lpfnWndProc = windowProc;
    main.hInstance = instance;
    main.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    main.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    main.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    main.lpszClassName = kWindowClass;
    RegisterClassExW(&main);
    WNDCLASSEXW area{};
    area.cbSize = sizeof area;
    area.lpfnWndProc = DefWindowProcW;
    area.hInstance = instance;
    area.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    area.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    area.lpszClassName = kAreaClass;
    RegisterClassExW(&area);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
}

// The plug-in names its icons by number; the host has a small set of its own.
LPCWSTR iconFor(int32_t number) {
    const LPCWSTR icons[] = {IDI_APPLICATION, IDI_INFORMATION, IDI_QUESTION};
    return icons[number >= 0 && number < 3 ? number : 0];
}

// A menu item's picture of a system icon: 32-bit, its transparency kept.
HBITMAP menuBitmap(LPCWSTR icon) {
    const int size = GetSystemMetrics(SM_CXSMICON);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC screen = GetDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC memory = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    if (bitmap == nullptr || memory == nullptr) {
        if (memory != nullptr) DeleteDC(memory);
        if (bitmap != nullptr) DeleteObject(bitmap);
        return nullptr;
    }
    const HGDIOBJ before = SelectObject(memory, bitmap);
    const auto handle = static_cast<HICON>(
        LoadImageW(nullptr, icon, IMAGE_ICON, size, size, LR_SHARED | LR_DEFAULTCOLOR));
    DrawIconEx(memory, 0, 0, handle, size, size, 0, nullptr, DI_NORMAL);
    SelectObject(memory, before);
    DeleteDC(memory);
    return bitmap;
}

void setItemBitmap(HMENU menu, UINT item, BOOL byPosition, HBITMAP bitmap) {
    if (bitmap == nullptr) return;
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_BITMAP;
    info.hbmpItem = bitmap;
    SetMenuItemInfoW(menu, item, byPosition, &info);
}

}  // namespace

HostWindow::HostWindow(std::unique_ptr<HostPlugin> plugin, Login login, bool quitOnClose)
    : plugin_(std::move(plugin)), login_(std::move(login)), quitOnClose_(quitOnClose) {
    registerClasses(&HostWindow::windowProc);
    categoryIcon_ = plugin_->categoryIcon();
    selectIcon_ = plugin_->selectIcon();
    window_ = CreateWindowExW(0, kWindowClass, L"QZV", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                              CW_USEDEFAULT, CW_USEDEFAULT, 1040, 820, nullptr, nullptr,
                              GetModuleHandleW(nullptr), this);
    if (window_ == nullptr)
        throw std::runtime_error("cannot make the host window: " +
                                 platform::systemErrorText(GetLastError()));
}

HostWindow::~HostWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
    if (categoryBitmap_ != nullptr) DeleteObject(categoryBitmap_);
    if (entryBitmap_ != nullptr) DeleteObject(entryBitmap_);
}

LRESULT CALLBACK HostWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* self = static_cast<HostWindow*>(create->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<HostWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return self->onMessage(message, wParam, lParam);
}

LRESULT HostWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            area_ = CreateWindowExW(0, kAreaClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                                    0, 0, 0, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
            status_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                                      window_, nullptr, GetModuleHandleW(nullptr), nullptr);
            if (area_ == nullptr || status_ == nullptr) return -1;
            buildMenu();
            setStatus(L"Banco de dados: " + platform::wideFromUtf8(login_.databaseName));
            return 0;
        case WM_SIZE:
            layOut();
            return 0;
        case WM_COMMAND:
            if (HIWORD(wParam) == 0 && LOWORD(wParam) == kEntryCommand) {
                openPlugin();
                return 0;
            }
            break;
        case WM_DESTROY:
            SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
            window_ = nullptr;
            if (quitOnClose_) PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void HostWindow::buildMenu() {
    const HMENU bar = CreateMenu();
    const HMENU group = CreatePopupMenu();
    AppendMenuW(group, MF_STRING, kEntryCommand, plugin_->description().c_str());
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(group), plugin_->category().c_str());
    categoryBitmap_ = menuBitmap(iconFor(categoryIcon_));
    entryBitmap_ = menuBitmap(iconFor(selectIcon_));
    setItemBitmap(bar, 0, TRUE, categoryBitmap_);
    setItemBitmap(group, kEntryCommand, FALSE, entryBitmap_);
    SetMenu(window_, bar);  // the window owns the menu from here
}

void HostWindow::layOut() {
    SendMessageW(status_, WM_SIZE, 0, 0);  // the status line places itself at the bottom
    RECT client{}, status{};
    GetClientRect(window_, &client);
    GetWindowRect(status_, &status);
    const int statusHeight = status.bottom - status.top;
    MoveWindow(area_, 0, 0, client.right,
               client.bottom > statusHeight ? client.bottom - statusHeight : 0, TRUE);
}

void HostWindow::setStatus(const std::wstring& text) {
    SendMessageW(status_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void HostWindow::openPlugin() {
    const std::size_t heard = libOpenNotices().size();
    plugin_->callProc(kCaption, area_, kLibId, login_.databaseName, login_.userName,
                      login_.password);
    const auto notices = libOpenNotices();
    if (window_ != nullptr && notices.size() > heard)
        setStatus(plugin_->description() + L" aberto (LibId " + std::to_wstring(notices.back()) +
                  L")");
}

}  // namespace valtriq::host
