// The workbench's native window under Wine: opened inside a host window on a store of the
// Firebird server, 1010011 typed and Enter pressed as a person types them; every control of
// the window model has its child window, found by the property the view gives it, showing
// the model's text, shown or hidden as the model says; the window fills the host's client
// area and follows it; the layout's pixels stand at the host's dpi; a modal window of the
// model runs over the disabled host, and a question in it comes with the workbench's buttons,
// "Não" preselected. Pictures of the window go to VALTRIQ_PICTURE_DIR.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tests/windows/window/WindowFixture.h"
#include "ui/windows/Screen.h"

namespace valtriq::test {
namespace {

namespace fs = std::filesystem;

fs::path picture(const std::string& name) {
    const char* dir = std::getenv("VALTRIQ_PICTURE_DIR");
    const fs::path folder = dir != nullptr ? fs::path(dir) : fs::current_path();
    fs::create_directories(folder);
    return folder / (name + "-" + std::to_string(expectedDpi()) + "dpi.bmp");
}

// What a control's window shows of its model: its text (a label's line breaks as Windows
// draws them).
std::wstring shownText(const Control& c) {
    return c.kind == ControlKind::Label ? win::wideLines(c.text.str()) : win::wide(c.text.str());
}

// Every control of the model has its own window, with its own id, showing what the model
// holds, shown and enabled exactly when the model shows and enables it; the number of
// controls found is returned.
int expectEveryControlShown(OpenedWorkbench& wb) {
    Window& w = wb.model();
    std::set<int> ids;
    int found = 0;
    for (const std::string& name : w.controlNames()) {
        SCOPED_TRACE(name);
        const HWND window = findControlWindow(wb.host().hwnd(), name);
        EXPECT_NE(window, nullptr) << "no window for " << name;
        if (window == nullptr) continue;
        ++found;
        EXPECT_EQ(win::utf8(win::windowText(window)), win::utf8(shownText(w[name])));
        EXPECT_EQ(IsWindowVisible(window) != FALSE, w.isShowing(name));
        EXPECT_EQ(IsWindowEnabled(window) != FALSE, w.isEnabledChain(name));
        EXPECT_TRUE(ids.insert(GetDlgCtrlID(window)).second) << "id shared";
    }
    return found;
}

class NativeWindow : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { databases = new WindowDatabases; }
    static void TearDownTestSuite() { delete databases; }
    static WindowDatabases* databases;
};
WindowDatabases* NativeWindow::databases = nullptr;

TEST_F(NativeWindow, ACodeTypedAndEnterLoadTheProductAndEveryControlShowsItsModel) {
    OpenedWorkbench wb(*databases, {1100, 860});
    Window& w = wb.model();
    ASSERT_EQ(w.focused(), "eCodigo");
    EXPECT_EQ(expectEveryControlShown(wb), static_cast<int>(w.controlNames().size()));
    writePicture(wb.host().hwnd(), picture("workbench"));

    // The model's focus is the keyboard's: what is typed goes into "Código".
    ASSERT_EQ(GetFocus(), findControlWindow(wb.host().hwnd(), "eCodigo"));
    wb.type(L"1010011");
    EXPECT_EQ(w.text("eCodigo"), "1010011");
    wb.press(VK_RETURN);
    EXPECT_EQ(w.text("lblCodigo"), "1010011 ");
    EXPECT_EQ(w.text("lblProduto").rfind("PASTILHA FREIO DIANTEIRA", 0), 0u)
        << w.text("lblProduto");
    // The load moved the focus on; the window that has it is the model's focused control's.
    EXPECT_NE(w.focused(), "eCodigo");
    EXPECT_EQ(GetFocus(), findControlWindow(wb.host().hwnd(), w.focused()));
    EXPECT_EQ(expectEveryControlShown(wb), static_cast<int>(w.controlNames().size()));
    writePicture(wb.host().hwnd(), picture("workbench-1010011"));
    for (const SeenBox& box : wb.boxes().seen())
        EXPECT_EQ(win::utf8(box.text).rfind("ORIGEM DO PRODUTO", 0), 0u)
            << "unexpected box: " << win::utf8(box.text);
}

// The mouse, Backspace and Tab move the focus as the model does, and a typed full stop in a
// price is a decimal comma.
TEST_F(NativeWindow, AFullStopTypedInAPriceIsAComma) {
    OpenedWorkbench wb(*databases, {1100, 860});
    Window& w = wb.model();
    wb.type(L"1010011");
    wb.press(VK_RETURN);
    ASSERT_EQ(w.text("lblCodigo"), "1010011 ");
    const HWND cash = findControlWindow(wb.host().hwnd(), "VlCalculado1");
    ASSERT_NE(cash, nullptr);
    // A click in the field, as a person gives it the focus.
    RECT r{};
    GetWindowRect(cash, &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    INPUT click[2]{};
    click[0].type = click[1].type = INPUT_MOUSE;
    click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, click, sizeof(INPUT));
    settle();
    ASSERT_EQ(w.focused(), "VlCalculado1");
    EXPECT_EQ(GetFocus(), cash);
    // Backspace goes back a field, Tab comes back into the price with its whole text
    // selected, and what is typed replaces it, the full stop as a comma.
    wb.press(VK_BACK);
    const std::string before = w.focused();
    EXPECT_NE(before, "VlCalculado1");
    EXPECT_EQ(GetFocus(), findControlWindow(wb.host().hwnd(), before));
    wb.press(VK_TAB);
    ASSERT_EQ(w.focused(), "VlCalculado1");
    EXPECT_EQ(GetFocus(), cash);
    EXPECT_TRUE(w["VlCalculado1"].allSelected);
    wb.type(L"57.3");
    EXPECT_EQ(w.text("VlCalculado1"), "57,3");
    EXPECT_EQ(win::windowText(cash), L"57,3");
}

TEST_F(NativeWindow, TheWindowFillsTheHostsClientAreaAndFollowsIt) {
    const win::Scale s{expectedDpi()};
    // Smaller than the form: the form scrolls.
    OpenedWorkbench wb(*databases, {s.px(700), s.px(500)});
    const HWND frame = wb.workbench().window();
    const auto clientOf = [](HWND h) {
        RECT r{};
        GetClientRect(h, &r);
        return r;
    };
    const auto expectFills = [&] {
        RECT f{};
        GetWindowRect(frame, &f);
        const RECT host = clientOf(wb.host().hwnd());
        EXPECT_EQ(f.right - f.left, host.right);
        EXPECT_EQ(f.bottom - f.top, host.bottom);
        EXPECT_TRUE(GetWindowLongPtrW(frame, GWL_STYLE) & WS_CHILD);
        EXPECT_EQ(GetParent(frame), wb.host().hwnd());
    };
    expectFills();
    const HWND viewport = GetParent(wb.workbench().view().root());
    EXPECT_TRUE(GetWindowLongPtrW(viewport, GWL_STYLE) & WS_HSCROLL);
    EXPECT_TRUE(GetWindowLongPtrW(viewport, GWL_STYLE) & WS_VSCROLL);
    // The status line stays under the form, across the whole width.
    const HWND line = findControlWindow(wb.host().hwnd(), "StatusBar1");
    ASSERT_NE(line, nullptr);
    RECT l{};
    GetWindowRect(line, &l);
    MapWindowPoints(nullptr, wb.host().hwnd(), reinterpret_cast<POINT*>(&l), 2);
    EXPECT_EQ(l.bottom, clientOf(wb.host().hwnd()).bottom);
    EXPECT_EQ(l.right - l.left, clientOf(wb.host().hwnd()).right);
    writePicture(wb.host().hwnd(), picture("workbench-small"));

    // Larger than the form: no scroll bars, the form centred across.
    wb.host().resizeClient({s.px(1200), s.px(880)});
    expectFills();
    EXPECT_FALSE(GetWindowLongPtrW(viewport, GWL_STYLE) & WS_HSCROLL);
    EXPECT_FALSE(GetWindowLongPtrW(viewport, GWL_STYLE) & WS_VSCROLL);
    RECT form{};
    GetWindowRect(wb.workbench().view().root(), &form);
    MapWindowPoints(nullptr, viewport, reinterpret_cast<POINT*>(&form), 2);
    const RECT port = clientOf(viewport);
    EXPECT_EQ(form.left, (port.right - (form.right - form.left)) / 2);
    GetWindowRect(line, &l);
    EXPECT_EQ(l.right - l.left, clientOf(wb.host().hwnd()).right);
    EXPECT_GT(clientOf(wb.host().hwnd()).right, form.right - form.left);
}

TEST_F(NativeWindow, TheLayoutsPixelsStandAtTheHostsDpi) {
    OpenedWorkbench wb(*databases, {1100, 860});
    const int dpi = expectedDpi();
    ASSERT_EQ(win::dpiOf(wb.host().hwnd()), dpi) << "the system's dpi is not the run's";
    const win::Scale s{dpi};
    EXPECT_EQ(wb.workbench().view().scale().dpi, dpi);
    // "Código" at 136, 24, 90 wide and 22 high in the top bar's pixels.
    const HWND code = findControlWindow(wb.host().hwnd(), "eCodigo");
    ASSERT_NE(code, nullptr);
    RECT r{};
    GetWindowRect(code, &r);
    MapWindowPoints(nullptr, GetParent(code), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, s.px(136));
    EXPECT_EQ(r.top, s.px(24));
    EXPECT_EQ(r.right - r.left, s.px(90));
    EXPECT_EQ(r.bottom - r.top, s.px(22));
    // The model keeps the layout's own pixels.
    EXPECT_EQ(wb.model()["eCodigo"].left, 136);
    // The text is drawn in a font of the dpi: its line is taller by the same measure.
    const HDC dc = GetDC(code);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(code, WM_GETFONT, 0, 0)));
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(code, dc);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, MulDiv(win::Fonts::kPointSize, dpi, 72));
}

// Drives a modal window of the model from the thread's timer, which its message loop serves:
// the list window of the batch, "Tirar Tabela" and its menu, the question, the close box.
struct ListWindowScript {
    OpenedWorkbench* wb = nullptr;
    bool clicked = false;
    bool menuAnswered = false;
    bool closed = false;
    bool hostDisabled = false;
    std::wstring title;
    static ListWindowScript* running;

    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        ListWindowScript& s = *running;
        const HWND menu = FindWindowW(L"#32768", nullptr);
        if (menu != nullptr && IsWindowVisible(menu) && !s.menuAnswered) {
            s.menuAnswered = true;
            for (const WORD key : {WORD{VK_DOWN}, WORD{VK_RETURN}}) {
                INPUT in[2]{};
                in[0].type = in[1].type = INPUT_KEYBOARD;
                in[0].ki.wVk = in[1].ki.wVk = key;
                in[1].ki.dwFlags = KEYEVENTF_KEYUP;
                SendInput(2, in, sizeof(INPUT));
            }
            return;
        }
        const HWND dialog = FindWindowW(L"ValtriqDialog", nullptr);
        if (dialog == nullptr || !IsWindowVisible(dialog) || !IsWindowEnabled(dialog)) return;
        s.hostDisabled = IsWindowEnabled(s.wb->host().hwnd()) == FALSE;
        s.title = win::windowText(dialog);
        if (!s.clicked) {
            s.clicked = true;
            PostMessageW(findControlWindow(dialog, "btnPromo"), BM_CLICK, 0, 0);
        } else if (!s.wb->boxes().seen().empty() && !s.closed) {
            s.closed = true;
            PostMessageW(dialog, WM_CLOSE, 0, 0);
        }
    }
};
ListWindowScript* ListWindowScript::running = nullptr;

TEST_F(NativeWindow, AModalWindowRunsOverTheHostAndItsQuestionPreselectsNo) {
    OpenedWorkbench wb(*databases, {1100, 860});
    wb.type(L"1010011");
    wb.press(VK_RETURN);
    ASSERT_EQ(wb.model().text("lblCodigo"), "1010011 ");
    ASSERT_TRUE(wb.model()["Button5"].enabled);
    wb.boxes().clear();
    ListWindowScript script;
    script.wb = &wb;
    ListWindowScript::running = &script;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, &ListWindowScript::tick);
    // "Automático": the list window's own loop runs inside the click, until it closes.
    PostMessageW(findControlWindow(wb.host().hwnd(), "Button5"), BM_CLICK, 0, 0);
    settle();
    KillTimer(nullptr, timer);
    ListWindowScript::running = nullptr;
    EXPECT_TRUE(script.clicked);
    EXPECT_TRUE(script.menuAnswered);
    EXPECT_TRUE(script.closed);
    EXPECT_TRUE(script.hostDisabled) << "the host took input while the list window was open";
    EXPECT_EQ(win::utf8(script.title), "Calculo em Lote");
    EXPECT_EQ(FindWindowW(L"ValtriqDialog", nullptr), nullptr);
    EXPECT_TRUE(IsWindowEnabled(wb.host().hwnd()));
    const std::vector<SeenBox> seen = wb.boxes().seen();
    ASSERT_FALSE(seen.empty()) << "no question came";
    EXPECT_EQ(win::utf8(seen.front().title), "Confirmação");
    EXPECT_EQ(win::utf8(seen.front().text).rfind("Deseja remover estes produtos da tabela", 0), 0u)
        << win::utf8(seen.front().text);
    EXPECT_EQ(win::utf8(buttonsOf(seen.front())), "Sim|[Não]");
}

}  // namespace
}  // namespace valtriq::test
