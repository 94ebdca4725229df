#pragma once
// What the tests of the batch's windows in the native window share: the workbench on the demo
// data set made on the server (VALTRIQ_DEMO_DIR), the modal window in front, presses and
// keys as the system delivers them, the grid's list view read through its messages, and a
// script run from a timer of the thread, which every modal loop serves.

#include <windows.h>

#include <commctrl.h>  // after windows.h

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assembly/OpenWorkbench.h"
#include "platform/WideText.h"
#include "tests/support/Environment.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "tests/windows/window/WindowFixture.h"
#include "workbench/DbConfig.h"

namespace valtriq::test {

namespace fs = std::filesystem;

inline fs::path demoFolder() {
    const char* dir = std::getenv("VALTRIQ_DEMO_DIR");
    return dir != nullptr ? platform::pathFromUtf8(dir) : fs::path();
}

inline fs::path picture(const std::string& name) {
    const char* dir = std::getenv("VALTRIQ_PICTURE_DIR");
    const fs::path folder = dir != nullptr ? fs::path(dir) : fs::current_path();
    fs::create_directories(folder);
    return folder / (name + ".bmp");
}

// The workbench on the demo's databases, opened as the host opens it, in a host window of the
// test's own; the lists go to a folder of the test's own.
class DemoWorkbench {
  public:
    DemoWorkbench() : host_({1100, 860}) {
        setEnvironment("VALTRIQ_LIST_DIR", (lists_.path() / "ListaCalculo").string());
        const fs::path config = demoFolder() / "dbconfig.ini";
        if (!loadDbConfig(config, state_)) throw std::runtime_error("no demo dbconfig.ini");
        const ServerLogin login = serverLogin();
        workbench_ = std::make_unique<win::Workbench>(state_, host_.hwnd());
        openWorkbench(workbench_->form(),
                      {.caption = "Valtriq",
                       .databaseName = state_.storeDatabase("VARENS"),
                       .userName = login.user,
                       .password = login.password,
                       .dbConfigFile = config,
                       .logFolder = lists_.path()},
                      workbench_->laidOut());
        workbench_->show();
        settle();
    }
    ~DemoWorkbench() {
        workbench_.reset();
        settle();
        setEnvironment("VALTRIQ_LIST_DIR", std::nullopt);
    }

    win::Workbench& workbench() { return *workbench_; }
    TFormPrincipal& form() { return workbench_->form(); }
    HWND host() const { return host_.hwnd(); }
    BoxWatcher& boxes() { return boxes_; }
    fs::path listFolder() const { return lists_.path() / "ListaCalculo"; }

  private:
    TempDir lists_;
    BoxWatcher boxes_;
    HostWindow host_;
    WorkbenchState state_;
    std::unique_ptr<win::Workbench> workbench_;
};

// The window in front of the others of this thread: the innermost modal window.
inline HWND frontDialog() {
    const HWND active = GetActiveWindow();
    wchar_t cls[32] = {};
    GetClassNameW(active, cls, 32);
    return std::wstring(cls) == L"ValtriqDialog" && IsWindowVisible(active) ? active : nullptr;
}

// A control of a dialog that the model names, visible or not.
inline HWND in(HWND dialog, const char* name) {
    return findControlWindow(dialog, name);
}

inline void click(HWND button) {
    PostMessageW(button, BM_CLICK, 0, 0);
}

// A press and release of the left button inside the window, as the mouse delivers them.
inline void pressWithMouse(HWND window) {
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
}

// The grid's list view: its rows, and a cell's text under a column title.
struct ListGridWindow {
    HWND list;
    int rows() const { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }
    int column(const std::wstring& title) const {
        const HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
        const int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
        for (int c = 0; c < columns; ++c) {
            wchar_t text[128] = {};
            LVCOLUMNW col{};
            col.mask = LVCF_TEXT;
            col.pszText = text;
            col.cchTextMax = 128;
            SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(c),
                         reinterpret_cast<LPARAM>(&col));
            if (title == text) return c;
        }
        return -1;
    }
    std::wstring cell(int row, int column) const {
        wchar_t text[256] = {};
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = 256;
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        return text;
    }
};

inline BOOL CALLBACK countChild(HWND, LPARAM n) {
    ++*reinterpret_cast<int*>(n);
    return TRUE;
}

// Runs `step` from a timer of the thread, which every modal loop serves (the list window's,
// the file choice's, the run's stop poll), until it says it is done.
class Script {
  public:
    explicit Script(std::function<bool()> step)
        : step_(std::move(step)), started_(GetTickCount64()) {
        running() = this;
        arm();
    }
    ~Script() {
        KillTimer(nullptr, timer_);
        running() = nullptr;
    }
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;
    // The step said it was done (not given up on).
    bool done() const { return done_ && !gaveUp_; }

  private:
    static constexpr ULONGLONG kGiveUpMs = 90000;
    static Script*& running() {
        static Script* script = nullptr;
        return script;
    }
    void arm() { timer_ = SetTimer(nullptr, 0, 20, &Script::tick); }
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        Script* s = running();
        if (s == nullptr || s->done_) return;
        // Off while the step runs: a picture's settling then sees the queue quiet.
        KillTimer(nullptr, s->timer_);
        if (GetTickCount64() - s->started_ > kGiveUpMs) {
            // Whatever it waits for will not come: the windows are closed, the test fails.
            s->gaveUp_ = true;
            if (const HWND front = frontDialog()) PostMessageW(front, WM_CLOSE, 0, 0);
        } else {
            s->done_ = s->step_();
        }
        if (!s->done_) s->arm();
    }
    std::function<bool()> step_;
    ULONGLONG started_;
    UINT_PTR timer_ = 0;
    bool done_ = false;
    bool gaveUp_ = false;
};

// Types through the system's input queue into the window that has the focus: characters as
// themselves, keys by their virtual key.
inline void typeKeys(const std::wstring& text, std::initializer_list<WORD> keys = {}) {
    std::vector<INPUT> in;
    for (const wchar_t ch : text)
        for (const DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
            INPUT i{};
            i.type = INPUT_KEYBOARD;
            i.ki.wScan = ch;
            i.ki.dwFlags = KEYEVENTF_UNICODE | up;
            in.push_back(i);
        }
    for (const WORD key : keys)
        for (const DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
            INPUT i{};
            i.type = INPUT_KEYBOARD;
            i.ki.wVk = key;
            i.ki.dwFlags = up;
            in.push_back(i);
        }
    SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
}

}  // namespace valtriq::test
