#pragma once
// The workbench in its native window, inside a host window of the test's own on the Wine
// desktop, opened as CallProc opens it on a store and a support database made for the test
// on the Firebird server (product 1010011 in it, the test login holding every right). Keys
// are typed as a person types them (the system's input queue); a picture of the host's
// window can be written.

#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "tests/windows/window/BoxWatcher.h"
#include "ui/windows/Workbench.h"
#include "workbench/WorkbenchState.h"

namespace valtriq::test {

// The store and the support database, made once for all the tests of a program.
struct WindowDatabases {
    WindowDatabases();
    FixtureDatabase store{Schema::Store};
    FixtureDatabase support{Schema::Support};
    ServerLogin login = serverLogin();
};

// A top-level window standing for the host's, of a client area of this size (pixels).
class HostWindow {
  public:
    explicit HostWindow(SIZE client);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    HWND hwnd() const { return hwnd_; }
    void resizeClient(SIZE client);

  private:
    HWND hwnd_;
};

class OpenedWorkbench {
  public:
    OpenedWorkbench(const WindowDatabases& db, SIZE hostClient);
    ~OpenedWorkbench();

    win::Workbench& workbench() { return *workbench_; }
    Window& model() { return workbench_->form().w; }
    HostWindow& host() { return host_; }
    BoxWatcher& boxes() { return boxes_; }

    // Types each character, then the keys, through the system's input queue into the window
    // that has the focus, and lets the window handle them.
    void type(const std::wstring& text);
    void press(WORD virtualKey);

  private:
    TempDir home_;
    BoxWatcher boxes_;
    HostWindow host_;
    WorkbenchState state_;
    std::unique_ptr<win::Workbench> workbench_;
};

// Handles the window messages that wait, until none comes for a while.
void settle();
// The child window of a control of the view, found by the property the view gives it.
HWND findControlWindow(HWND top, const std::string& name);
// Writes the client area of the window as it stands on screen into a .bmp file.
void writePicture(HWND window, const std::filesystem::path& file);
// The system's dpi this run expects (VALTRIQ_TEST_DPI, 96 when unset).
int expectedDpi();

}  // namespace valtriq::test
