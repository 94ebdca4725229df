// Valtriq.dll as the Windows host meets it: loaded by name, its five exports found by name
// and by ordinal, the icon numbers, the OLE strings the host frees, and the handshake with
// this program's own SetLibOpen export.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "plugin/windows/ValtriqExports.h"
#include "tests/support/Environment.h"
#include "tests/support/TempDir.h"

namespace {

std::vector<int32_t>& libOpenCalls() {
    static std::vector<int32_t> calls;
    return calls;
}

}  // namespace

// The host's export, found by the plug-in in this executable (undecorated on 32-bit too).
extern "C" __declspec(dllexport) void VALTRIQ_CALL SetLibOpen(int32_t libId) {
    libOpenCalls().push_back(libId);
}

namespace valtriq::test {
namespace {

// A message box of this process, as the person in front of it sees it.
struct SeenBox {
    std::wstring title;
    std::wstring text;
    std::vector<int> buttons;  // the IDs of the buttons shown
};

// Waits on its own thread for the next message box of this process, reads it, and presses
// its first button.
class BoxWatcher {
  public:
    BoxWatcher()
        : thread_([this] {
              const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
              while (!stop_ && std::chrono::steady_clock::now() < until) {
                  EnumWindows(&BoxWatcher::look, reinterpret_cast<LPARAM>(this));
                  if (seen_) return;
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          }) {}
    ~BoxWatcher() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    // The box, once the watcher is done.
    std::optional<SeenBox> box() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        return box_;
    }

  private:
    static BOOL CALLBACK look(HWND window, LPARAM self) {
        auto& watcher = *reinterpret_cast<BoxWatcher*>(self);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        wchar_t className[32] = {};
        GetClassNameW(window, className, 32);
        if (process != GetCurrentProcessId() || std::wstring(className) != L"#32770" ||
            !IsWindowVisible(window))
            return TRUE;
        SeenBox box;
        wchar_t text[2048] = {};
        GetWindowTextW(window, text, 2048);
        box.title = text;
        GetDlgItemTextW(window, 0xFFFF, text, 2048);  // a message box's text
        box.text = text;
        for (const int id : {IDOK, IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY, IDIGNORE}) {
            const HWND button = GetDlgItem(window, id);
            if (button != nullptr && IsWindowVisible(button)) box.buttons.push_back(id);
        }
        watcher.box_ = box;
        watcher.seen_ = true;
        PostMessageW(window, WM_COMMAND, box.buttons.empty() ? IDOK : box.buttons.front(), 0);
        return FALSE;
    }

    std::atomic<bool> stop_{false};
    std::atomic<bool> seen_{false};
    std::optional<SeenBox> box_;
    std::thread thread_;
};

class LoadedPlugin : public ::testing::Test {
  protected:
    void SetUp() override {
        // By name, as the host loads it: found beside this program.
        library_ = LoadLibraryW(L"Valtriq.dll");
        ASSERT_NE(library_, nullptr) << "Valtriq.dll not loaded, error " << GetLastError();
    }
    void TearDown() override {
        if (library_ != nullptr) FreeLibrary(library_);
    }
    template <typename F>
    F byName(const char* name) const {
        return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(library_, name)));
    }
    template <typename F>
    F byOrdinal(WORD ordinal) const {
        return reinterpret_cast<F>(
            reinterpret_cast<void (*)()>(GetProcAddress(library_, MAKEINTRESOURCEA(ordinal))));
    }

    HMODULE library_ = nullptr;
};

TEST_F(LoadedPlugin, EachExportIsTheSameFunctionByNameAndByItsOrdinal) {
    const struct {
        const char* name;
        WORD ordinal;
    } exports[] = {{"CategoryIcon", 1},
                   {"SelectIcon", 2},
                   {"Category", 3},
                   {"Description", 4},
                   {"CallProc", 5}};
    for (const auto& e : exports) {
        SCOPED_TRACE(e.name);
        const FARPROC named = GetProcAddress(library_, e.name);
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(named, GetProcAddress(library_, MAKEINTRESOURCEA(e.ordinal)));
    }
    EXPECT_EQ(GetProcAddress(library_, MAKEINTRESOURCEA(6)), nullptr);
}

TEST_F(LoadedPlugin, TheIconsAreOne) {
    for (const WORD ordinal : {WORD{1}, WORD{2}}) {
        const auto icon = byOrdinal<ValtriqIconFn>(ordinal);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon(), 1) << "ordinal " << ordinal;
    }
    EXPECT_EQ(byName<ValtriqIconFn>("CategoryIcon")(), 1);
    EXPECT_EQ(byName<ValtriqIconFn>("SelectIcon")(), 1);
}

TEST_F(LoadedPlugin, CategoryAndDescriptionAreOleStringsTheHostFrees) {
    const struct {
        const char* name;
        WORD ordinal;
        std::wstring text;
    } texts[] = {{"Category", 3, L"C\u00E1lculos"}, {"Description", 4, L"Valtriq"}};
    for (const auto& t : texts) {
        SCOPED_TRACE(t.name);
        for (const auto get :
             {byName<ValtriqTextFn>(t.name), byOrdinal<ValtriqTextFn>(t.ordinal)}) {
            ASSERT_NE(get, nullptr);
            const BSTR s = get();
            ASSERT_NE(s, nullptr);
            // The OLE string's own length, not the first zero: it is a real BSTR.
            EXPECT_EQ(SysStringLen(s), t.text.size());
            EXPECT_EQ(SysStringByteLen(s), t.text.size() * sizeof(wchar_t));
            EXPECT_EQ(std::wstring(s, SysStringLen(s)), t.text);
            EXPECT_EQ(s[SysStringLen(s)], L'\0');
            SysFreeString(s);
        }
    }
}

// The handshake comes before the database: without a client the workbench does not open,
// but the host has heard of it, with its LibId, once per call.
TEST_F(LoadedPlugin, CallProcCallsTheHostsSetLibOpenWithTheLibId) {
    TempDir home;
    const ScopedEnvironment hostFolder("QZV_HOME", home.path().string());
    const ScopedEnvironment noClient("VALTRIQ_FBCLIENT", std::string("C:\\ausente\\fbclient.dll"));
    const auto callProc = byOrdinal<ValtriqCallProcFn>(5);
    ASSERT_NE(callProc, nullptr);
    libOpenCalls().clear();
    for (const int32_t libId : {4711, -2}) {
        const BoxWatcher answersTheFailure;  // on a desktop the failure is shown
        callProc("Valtriq", nullptr, libId, 99, "C:\\ausente\\qzv.fdb", "DEMO", "senha", nullptr);
    }
    EXPECT_EQ(libOpenCalls(), (std::vector<int32_t>{4711, -2}));
}

// On a desktop (Xvfb under Wine): the box CallProc shows when the workbench cannot open is
// the error's own text (here the client file it looked for), with one OK button, and the
// host's window is its owner.
TEST_F(LoadedPlugin, WithoutAClientTheHostSeesWhichFileIsMissingAndNoWorkbenchOpens) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no desktop to show a box on";
    TempDir home;
    const ScopedEnvironment hostFolder("QZV_HOME", home.path().string());
    const ScopedEnvironment noClient("VALTRIQ_FBCLIENT", std::string("C:\\ausente\\fbclient.dll"));
    const HWND host = CreateWindowExW(0, L"STATIC", L"QZV", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480,
                                      nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(host, nullptr);
    BoxWatcher watcher;
    byName<ValtriqCallProcFn>("CallProc")("Valtriq", host, 1, 0, "C:\\ausente\\qzv.fdb", "DEMO",
                                          "senha", "");
    const std::optional<SeenBox> box = watcher.box();
    ASSERT_TRUE(box) << "no message box came up";
    EXPECT_EQ(box->title, L"Valtriq");
    EXPECT_EQ(box->text.rfind(L"Biblioteca cliente do Firebird n\u00E3o encontrada.", 0), 0u);
    EXPECT_NE(box->text.find(L"C:\\ausente\\fbclient.dll"), std::wstring::npos);
    EXPECT_EQ(box->buttons, std::vector<int>{IDOK});
    // Nothing of the workbench stays inside the host's window.
    EXPECT_EQ(GetWindow(host, GW_CHILD), nullptr);
    DestroyWindow(host);
}

}  // namespace
}  // namespace valtriq::test
