// The buyer's product load in the workbench's native window under Wine, beside the same load
// in the window model alone (suffix _Bare), at every store, through the Firebird server:
// the code in "Código", Enter pressed in its window, up to the window painted (every window
// the load changed redrawn, GDI flushed). Both workbenches are opened as the host opens them,
// on the main store, and each store is picked in "Loja" first, as the buyer picks it. The
// window's figure includes the refresh of the windows at the end of the key's event and
// the painting after it (also shown on its own as paintAfter, in ms).
//
//   VALTRIQ_BENCH_DBCONFIG=dbconfig.ini VALTRIQ_TEST_FB_USER=... VALTRIQ_TEST_FB_PASSWORD=...
//   bench_window_load [--benchmark_repetitions=5]
//
// on a desktop (Xvfb); scripts/bench-windows-load.sh makes the demo data set on the server
// and runs it from both Windows builds.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "assembly/InstallBehaviour.h"
#include "assembly/OpenWorkbench.h"
#include "model/ScriptedInteraction.h"
#include "platform/Process.h"
#include "platform/WideText.h"
#include "stores/Stores.h"
#include "ui/windows/Workbench.h"
#include "workbench/DbConfig.h"
#include "workbench/TFormPrincipal.h"
#include "workbench/WorkbenchState.h"

namespace {

using namespace valtriq;

constexpr const char* kCode = "1010011";

std::string required(const char* name) {
    const auto value = platform::environmentText(name);
    if (!value || value->empty())
        throw std::runtime_error(std::string(name) + " is not set (see the head of this file)");
    return *value;
}

std::filesystem::path config() {
    return platform::pathFromUtf8(required("VALTRIQ_BENCH_DBCONFIG"));
}

HostArguments hostArguments(const WorkbenchState& state) {
    return {.caption = "Valtriq",
            .databaseName = state.storeDatabase("VARENS"),
            .userName = required("VALTRIQ_TEST_FB_USER"),
            .password = required("VALTRIQ_TEST_FB_PASSWORD"),
            .dbConfigFile = config(),
            .logFolder = std::filesystem::absolute(config()).parent_path()};
}

void pump() {
    MSG msg;
    for (int quiet = 0; quiet < 3;) {
        bool any = false;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            any = true;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        quiet = any ? 0 : quiet + 1;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

LRESULT CALLBACK hostProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return DefWindowProcW(h, m, w, l);
}

HWND makeHost() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = hostProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = L"QZVBenchHost";
    RegisterClassExW(&wc);
    HWND host = CreateWindowExW(0, L"QZVBenchHost", L"QZV", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                0, 0, 1100, 900, nullptr, nullptr, wc.hInstance, nullptr);
    if (host == nullptr) throw std::runtime_error("no host window (no desktop?)");
    ShowWindow(host, SW_SHOW);
    return host;
}

// The window model alone, with scripted answers.
struct Bare {
    WorkbenchState state;
    ScriptedInteraction io;
    std::unique_ptr<TFormPrincipal> form;

    Bare() {
        if (!loadDbConfig(config(), state)) throw std::runtime_error("no dbconfig.ini");
        form = std::make_unique<TFormPrincipal>(state, io);
        form->FormCreate();
        installBehaviour(*form);
        openWorkbench(*form, hostArguments(state));
        if (!activateWorkbench(*form)) throw std::runtime_error("the activation failed");
    }
    ~Bare() { form->FormClose(); }
};

// A box the load shows (the origin reminders of some stores) would stop the run: it is
// answered with its first button as soon as it comes up, and counted; the figure then holds
// the box's coming and going.
class AnsweredBoxes {
  public:
    AnsweredBoxes() {
        hook() = SetWindowsHookExW(WH_CBT, &AnsweredBoxes::cbt, nullptr, GetCurrentThreadId());
    }
    ~AnsweredBoxes() { UnhookWindowsHookEx(hook()); }
    AnsweredBoxes(const AnsweredBoxes&) = delete;
    AnsweredBoxes& operator=(const AnsweredBoxes&) = delete;
    static long long& count() {
        static long long shown = 0;
        return shown;
    }

  private:
    static HHOOK& hook() {
        static HHOOK h = nullptr;
        return h;
    }
    static LRESULT CALLBACK cbt(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_ACTIVATE) {
            wchar_t cls[16] = {};
            GetClassNameW(reinterpret_cast<HWND>(wParam), cls, 16);
            if (std::wstring(cls) == L"#32770") {
                ++count();
                PostMessageW(reinterpret_cast<HWND>(wParam), WM_COMMAND, IDOK, 0);
            }
        }
        return CallNextHookEx(hook(), code, wParam, lParam);
    }
};

// The native window in a host window of its own.
struct InWindow {
    AnsweredBoxes boxes;
    WorkbenchState state;
    HWND host = makeHost();
    std::unique_ptr<win::Workbench> wb;

    InWindow() {
        if (!loadDbConfig(config(), state)) throw std::runtime_error("no dbconfig.ini");
        wb = std::make_unique<win::Workbench>(state, host);
        wb->setCaption("Valtriq");
        openWorkbench(wb->form(), hostArguments(state), wb->laidOut());
        wb->show();
        pump();  // the activation
        if (AnsweredBoxes::count() != 0) throw std::runtime_error("the activation showed a box");
    }
    ~InWindow() {
        wb.reset();
        DestroyWindow(host);
    }
};

bool loaded(benchmark::State& s, Window& w) {
    if (w.text("lblCodigo") == std::string(kCode) + " ") return true;
    s.SkipWithError("the load did not end with the product on the form");
    return false;
}

void pick(Window& w, const std::string& store) {
    w.userSelectItem("eLojas", static_cast<int>(*storeIndex(store)));
}

void loadBare(benchmark::State& s, Bare& bare, const std::string& store) {
    Window& w = bare.form->w;
    pick(w, store);
    for (auto _ : s) {
        w.userFocus("eCodigo");
        w.userText("eCodigo", kCode);
        w.userKey("eCodigo", Key::of(Key::Enter));
        if (!loaded(s, w)) return;
    }
    s.SetLabel(store);
}

void loadInWindow(benchmark::State& s, InWindow& shown, const std::string& store) {
    Window& w = shown.wb->form().w;
    pick(w, store);
    pump();
    const HWND code = shown.wb->view().window("eCodigo");
    const long long boxesBefore = AnsweredBoxes::count();
    std::chrono::nanoseconds painting{0};
    for (auto _ : s) {
        w.userFocus("eCodigo");
        w.userText("eCodigo", kCode);
        // Enter as the window hears it, then every window the load changed painted.
        SendMessageW(code, WM_KEYDOWN, VK_RETURN, 0);
        const auto painted = std::chrono::steady_clock::now();
        RedrawWindow(shown.host, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        GdiFlush();
        painting += std::chrono::steady_clock::now() - painted;
        if (!loaded(s, w)) return;
    }
    s.counters["paintAfter"] = benchmark::Counter(static_cast<double>(painting.count()) / 1e6,
                                                  benchmark::Counter::kAvgIterations);
    s.counters["boxes"] =
        benchmark::Counter(static_cast<double>(AnsweredBoxes::count() - boxesBefore),
                           benchmark::Counter::kAvgIterations);
    s.SetLabel(store);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SetProcessDPIAware();
    try {
        Bare bare;
        InWindow shown;
        for (const StoreInfo& store : kStores) {
            const std::string code(store.code);
            benchmark::RegisterBenchmark(("WindowLoad/" + code).c_str(), [&shown, code](
                                                                             benchmark::State& s) {
                loadInWindow(s, shown, code);
            })->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(
                ("WindowLoad/" + code + "_Bare").c_str(),
                [&bare, code](benchmark::State& s) { loadBare(s, bare, code); })
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
