/*
 * Fills two databases with one product and its sales, opens the workbench on them inside a host
 * window, sends it keys and saves its picture. No message loop runs between the steps, so those
 * that create, resize, type into or destroy a window end in settle(), which pumps the calling
 * thread's queue. All of it therefore belongs on the thread that made the windows. WindowDatabases
 * has to be made first: its constructor sets the process's dpi awareness, and OpenedWorkbench
 * takes its paths and login.
 */
#include "tests/windows/window/WindowFixture.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "assembly/OpenWorkbench.h"
#include "stores/Stores.h"
#include "tests/support/Environment.h"
#include "ui/windows/WinView.h"

namespace valtriq::test {

namespace {

// The host declares itself dpi-aware, as a host on a screen of more than 96 dpi is, so that
// the system hands its windows the screen's dpi and does not stretch their pictures.
void beDpiAware() {
    using Context = BOOL(WINAPI*)(HANDLE);
    // Looked up by name, so the program still starts on a system whose user32 lacks the function;
    // the older system-wide awareness is then used, as it is when the call is refused.
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto perMonitor = reinterpret_cast<Context>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
    // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
    if (perMonitor == nullptr || !perMonitor(reinterpret_cast<HANDLE>(-4))) SetProcessDPIAware();
}

LRESULT CALLBACK hostProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return DefWindowProcW(h, m, w, l);
}

const wchar_t* hostClass() {
    // The initialiser runs on the first call alone, so the class is registered once however many
    // hosts are made.
    static const wchar_t* const name = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = hostProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE);
        wc.lpszClassName = L"QZVTestHost";
        RegisterClassExW(&wc);
        return L"QZVTestHost";
    }();
    return name;
}

// Returning FALSE ends the enumeration at the first match. A window without the property yields
// null and is passed over.
BOOL CALLBACK byName(HWND window, LPARAM found) {
    auto& [name, hwnd] = *reinterpret_cast<std::pair<const std::string*, HWND>*>(found);
    const auto* shows = static_cast<const std::string*>(GetPropW(window, win::kControlProperty));
    if (shows != nullptr && *shows == *name) {
        hwnd = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

WindowDatabases::WindowDatabases() {
    // Awareness has to be settled before the process creates its first window.
    beDpiAware();
    // Product 1010011, its own reference, with a few sales; the login may calculate and save.
    store.exec(
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, FABRICANTE, FILO, "
        "ORIGEM_PRODUTO, CLASSE_ID, ESTOQUE_ATUAL, VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, "
        "VARENS6, CUSTO_SAIDA, CAT, SITE, CALC_AUTO) VALUES (1010011, 1010011, "
        "'PASTILHA FREIO DIANTEIRA', 'COBREQ', 'P', 0, 10, 12, 48.9, 51.9, 53.9, 55.9, 49.9, "
        "50.9, 21.4, 0, 'N', 'SIM')");
    std::string sales;
    // Order n lies 9n days back and sells n pieces: order 5 is 45 days old, and the five together
    // sell 15.
    for (int day = 1; day <= 5; ++day)
        sales += "INSERT INTO PEDIDOS_MESTRE (PEDIDO, DATA, TIPO_PEDIDO) VALUES (" +
                 std::to_string(day) + ", CURRENT_DATE - " + std::to_string(day * 9) +
                 ", 'VENDA');\nINSERT INTO PEDIDOS_PRODUTOS (COD_PEDIDO, CODIGO, "
                 "CODIGO_REFERENCIA, QUANTIDADE, VALOR_UNITARIO, CUSTO, TIPO_PAGAMENTO) VALUES (" +
                 std::to_string(day) + ", 1010011, 1010011, " + std::to_string(day) +
                 ", 48.9, 21.4, 2);\n";
    store.exec(sales);
    for (const char* right :
         {"PERMISSAO_CALCULO", "PERMISSAO_CALCULO_50000", "PERMISSAO_CALCULO_NEGATIVO"})
        support.exec(std::string("INSERT INTO PROPRIEDADE (NOME, VALOR) VALUES ('") + right +
                     "', '" + login.user + "')");
    support.exec(
        "INSERT INTO VALORES_PADRAO (VALOR) VALUES (9.9);\n"
        "INSERT INTO VALORES_PADRAO (VALOR) VALUES (19.9);\n"
        "INSERT INTO VALORES_PADRAO (VALOR) VALUES (49.9);\n"
        "INSERT INTO VALORES_PADRAO (VALOR) VALUES (99.9);\n");
    store.release();
    support.release();
}

HostWindow::HostWindow(SIZE client) {
    // The rectangle grows outwards from the client area, so left and top turn negative and the
    // size is a difference. With borders of 8 and a caption edge of 31, a client of 1100 by 860
    // gives (-8, -31, 1108, 868), a window of 1116 by 899.
    RECT r{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
    hwnd_ = CreateWindowExW(0, hostClass(), L"QZV", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                            r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    if (hwnd_ == nullptr) throw std::runtime_error("no host window");
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    settle();
}

HostWindow::~HostWindow() {
    // The handle may already be dead if the window was closed during the test.
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
    settle();
}

void HostWindow::resizeClient(SIZE client) {
    RECT r{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
    SetWindowPos(hwnd_, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    settle();
}

OpenedWorkbench::OpenedWorkbench(const WindowDatabases& db, SIZE hostClient) : host_(hostClient) {
    // Both variables are set before the workbench is made, so that whatever reads them while it
    // opens finds the temporary folder.
    setEnvironment("QZV_HOME", home_.path().string());
    setEnvironment("VALTRIQ_LIST_DIR", (home_.path() / "ListaCalculo").string());
    // Every store points at the same database, so the choice of store does not matter to a test.
    for (const StoreInfo& s : kStores)
        state_.StoreDatabaseName[*storeIndex(s.code)] = db.store.path();
    state_.SupportDatabaseName = db.support.path();
    workbench_ = std::make_unique<win::Workbench>(state_, host_.hwnd());
    workbench_->setCaption("Valtriq");
    // No dbconfig.ini: the databases configured above stay.
    openWorkbench(workbench_->form(),
                  {.caption = "Valtriq",
                   .databaseName = db.store.path(),
                   .userName = db.login.user,
                   .password = db.login.password,
                   .dbConfigFile = home_.path() / "dbconfig.ini",
                   .logFolder = home_.path()},
                  workbench_->laidOut());
    workbench_->show();
    settle();
}

OpenedWorkbench::~OpenedWorkbench() {
    // The workbench goes while its parent window still exists; the host and the temporary folder
    // are members and are destroyed after this body.
    workbench_.reset();
    settle();
    setEnvironment("QZV_HOME", std::nullopt);
    setEnvironment("VALTRIQ_LIST_DIR", std::nullopt);
}

void OpenedWorkbench::type(const std::wstring& text) {
    SetForegroundWindow(host_.hwnd());
    std::vector<INPUT> keys;
    for (const wchar_t ch : text) {
        // Each character becomes a key down and a key up, so "57.3" sends eight events.
        // KEYEVENTF_UNICODE carries the character itself in wScan, independent of the keyboard
        // layout; keys such as Enter or Tab go through press().
        for (const DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
            INPUT in{};
            in.type = INPUT_KEYBOARD;
            in.ki.wScan = ch;
            in.ki.dwFlags = KEYEVENTF_UNICODE | up;
            keys.push_back(in);
        }
    }
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
    settle();
}

void OpenedWorkbench::press(WORD virtualKey) {
    SetForegroundWindow(host_.hwnd());
    INPUT keys[2]{};
    for (int i = 0; i < 2; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = virtualKey;
        keys[i].ki.dwFlags = i == 0 ? 0 : KEYEVENTF_KEYUP;
    }
    // Sent in one call, so that no other input can fall between down and up.
    SendInput(2, keys, sizeof(INPUT));
    settle();
}

void settle() {
    // Until the queue stays empty a little while: posted work (the activation) may post more.
    for (int quiet = 0; quiet < 3;) {
        MSG msg;
        bool any = false;
        // A modal loop started by a message runs inside DispatchMessageW, so settle() returns only
        // after that window has closed.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            any = true;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (any) {
            quiet = 0;
        } else {
            ++quiet;
        }
        // Wakes early when something arrives, otherwise after 30 ms. Three empty passes in a row
        // make roughly 90 ms of quiet, so a timer firing faster than that would keep the loop
        // going.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 30, QS_ALLINPUT);
    }
}

HWND findControlWindow(HWND top, const std::string& name) {
    std::pair<const std::string*, HWND> found{&name, nullptr};
    // The result is ignored because stopping at a match also makes it FALSE; without a match the
    // handle stays null.
    EnumChildWindows(top, &byName, reinterpret_cast<LPARAM>(&found));
    return found.second;
}

void writePicture(HWND window, const std::filesystem::path& file) {
    // Repaints the children too, and at once, so that the copy does not catch a stale or
    // half-drawn window.
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    settle();
    RECT r{};
    GetClientRect(window, &r);
    const HDC screen = GetDC(window);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = r.right;
    info.bmiHeader.biHeight = r.bottom;  // bottom-up, as a .bmp keeps its rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, picture);
    BitBlt(memory, 0, 0, r.right, r.bottom, screen, 0, 0, SRCCOPY);
    // GDI may batch the copy; it has to be finished before the bits are read directly.
    GdiFlush();
    // Rows of 32-bit pixels need no padding: 1100 by 860 takes 3,784,000 bytes.
    const DWORD size = static_cast<DWORD>(r.right) * static_cast<DWORD>(r.bottom) * 4;
    BITMAPFILEHEADER head{};
    head.bfType = 0x4D42;  // "BM"
    head.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    head.bfSize = head.bfOffBits + size;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&head), sizeof head);
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    out.write(static_cast<const char*>(bits), size);
    // A bitmap cannot be deleted while selected, and its bits go with it, hence after the writing.
    SelectObject(memory, old);
    DeleteObject(picture);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    // Checked once the GDI objects are released, so the throw leaks none; a file that could not be
    // opened ends here too.
    if (!out) throw std::runtime_error("the picture was not written");
}

int expectedDpi() {
    // Text that is not a number gives 0, not 96.
    const char* dpi = std::getenv("VALTRIQ_TEST_DPI");
    return dpi != nullptr ? std::atoi(dpi) : 96;
}

}  // namespace valtriq::test
