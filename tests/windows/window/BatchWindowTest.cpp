// The batch's windows in the workbench's native window under Wine, on the demo data set made
// on the Firebird server (VALTRIQ_DEMO_DIR: its folder, with a dbconfig.ini naming each
// database through 127.0.0.1, and the demo's supplier sheet and column layout): "Automático"
// opens the list window over the host; "Importar Excel" confirms the column dialog, asks
// about the previous prices and takes the sheet through the system's file choice, and the
// grid lists its rows; "Simular" runs them with the progress bar and "Parar" on the main
// window, where only a click on "Parar" gets through, and the result window follows, whose
// "Exportar Excel" writes the chosen workbook. A list of 20,000 rows is one virtual list
// view that scrolls to its end. The insert panel adds a typed code. Pictures go to
// VALTRIQ_PICTURE_DIR.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>  // after windows.h

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assembly/OpenWorkbench.h"
#include "batch/forms/TFrmLote.h"
#include "platform/WideText.h"
#include "tests/support/Environment.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "tests/windows/window/WindowFixture.h"
#include "ui/windows/Screen.h"
#include "workbench/DbConfig.h"

namespace valtriq::test {
namespace {

namespace fs = std::filesystem;

fs::path demoFolder() {
    const char* dir = std::getenv("VALTRIQ_DEMO_DIR");
    return dir != nullptr ? platform::pathFromUtf8(dir) : fs::path();
}

fs::path picture(const std::string& name) {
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
HWND frontDialog() {
    const HWND active = GetActiveWindow();
    wchar_t cls[32] = {};
    GetClassNameW(active, cls, 32);
    return std::wstring(cls) == L"ValtriqDialog" && IsWindowVisible(active) ? active : nullptr;
}

// A control of a dialog that the model names, visible or not.
HWND in(HWND dialog, const char* name) {
    return findControlWindow(dialog, name);
}

void click(HWND button) {
    PostMessageW(button, BM_CLICK, 0, 0);
}

// A press and release of the left button inside the window, as the mouse delivers them.
void pressWithMouse(HWND window) {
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

BOOL CALLBACK countChild(HWND, LPARAM n) {
    ++*reinterpret_cast<int*>(n);
    return TRUE;
}

// Runs `step` from a timer of the thread, which every modal loop serves (the list window's,
// the file choice's, the run's stop poll), until it says it is done.
class Script {
  public:
    explicit Script(std::function<bool()> step) : step_(std::move(step)) {
        running() = this;
        // Seldom enough that a picture's settling sees the queue quiet between two ticks.
        timer_ = SetTimer(nullptr, 0, 250, &Script::tick);
    }
    ~Script() {
        KillTimer(nullptr, timer_);
        running() = nullptr;
    }
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;
    bool done() const { return done_; }

  private:
    static Script*& running() {
        static Script* script = nullptr;
        return script;
    }
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        Script* s = running();
        if (s == nullptr || s->done_ || s->inStep_) return;
        s->inStep_ = true;
        s->done_ = s->step_();
        s->inStep_ = false;
    }
    std::function<bool()> step_;
    UINT_PTR timer_ = 0;
    bool done_ = false;
    bool inStep_ = false;
};

class BatchWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(demoFolder().empty()) << "VALTRIQ_DEMO_DIR names no demo folder";
    }
};

TEST_F(BatchWindows, TheDemoSheetImportedRunWithPararAndTheResultExported) {
    DemoWorkbench wb;
    const fs::path sheet = demoFolder() / "fornecedor-demo.xlsx";
    const fs::path exported = wb.listFolder() / "Resultado-teste.xlsx";
    // The previous prices are not kept; the dry run is confirmed; the export's box is Ok.
    wb.boxes().answerNext(IDNO);
    wb.boxes().answerNext(IDYES);
    wb.boxes().chooseNext(sheet.wstring());
    wb.boxes().chooseNext(exported.wstring());
    enum class Stage { List, Imported, Running, Result, Exported } stage = Stage::List;
    bool layoutConfirmed = false;
    int listed = 0;
    bool pararPressed = false;
    bool typedDuringRun = false;
    bool progressShown = false;
    int resultRows = 0;
    int simulated = 0;
    bool canContinue = true;
    // A press on a check box the run leaves alone shows whether input got through: outside
    // a run it does.
    const HWND promotions = in(wb.host(), "ePromocoes");
    const bool promotionsBefore = wb.form().w.checked("ePromocoes");
    pressWithMouse(promotions);
    settle();
    ASSERT_NE(wb.form().w.checked("ePromocoes"), promotionsBefore) << "a press does not toggle it";
    pressWithMouse(promotions);
    settle();
    ASSERT_EQ(wb.form().w.checked("ePromocoes"), promotionsBefore);
    const Script script([&] {
        const HWND main = wb.host();
        const HWND dialog = frontDialog();
        switch (stage) {
            case Stage::List:
                if (dialog == nullptr) return false;
                if (in(dialog, "DBGrid1") != nullptr) {
                    click(in(dialog, "Button1"));  // "Importar Excel"
                    stage = Stage::Imported;
                }
                return false;
            case Stage::Imported: {
                if (dialog == nullptr) return false;
                if (in(dialog, "DBGrid1") == nullptr && in(dialog, "btOk") != nullptr) {
                    layoutConfirmed = true;  // the column dialog: kept as it stands
                    click(in(dialog, "btOk"));
                    return false;
                }
                // The rows come in one by one while "Parar" stands beside the progress.
                const ListGridWindow grid{in(dialog, "DBGrid1")};
                if (grid.list == nullptr || grid.rows() == 0 ||
                    IsWindowVisible(in(dialog, "btParar")) ||
                    !IsWindowEnabled(in(dialog, "btSimular")))
                    return false;
                listed = grid.rows();
                writePicture(dialog, picture("batch-list-after-import"));
                click(in(dialog, "btSimular"));
                stage = Stage::Running;
                return false;
            }
            case Stage::Running: {
                const HWND parar = in(main, "btParar");
                if (!pararPressed && parar != nullptr && IsWindowVisible(parar)) {
                    progressShown = IsWindowVisible(in(main, "eProgressBar")) != FALSE;
                    // A press on the check box, a key, then "Parar": only "Parar" gets
                    // through.
                    pressWithMouse(promotions);
                    PostMessageW(in(main, "eCodigo"), WM_KEYDOWN, VK_ESCAPE, 0);
                    typedDuringRun = true;
                    pressWithMouse(parar);
                    pararPressed = true;
                    return false;
                }
                if (!pararPressed || dialog == nullptr) return false;
                const ListGridWindow grid{in(dialog, "DBGrid1")};
                const HWND exportButton = in(dialog, "btExportar");
                if (grid.list == nullptr || !IsWindowVisible(exportButton)) return false;
                resultRows = grid.rows();
                const int outcome = grid.column(L"Gravado");
                for (int r = 0; r < resultRows; ++r)
                    if (outcome >= 0 && grid.cell(r, outcome) == L"SIMULADO") ++simulated;
                canContinue = IsWindowVisible(in(dialog, "btContinuar")) != FALSE;
                writePicture(dialog, picture("batch-result-after-parar"));
                click(exportButton);
                stage = Stage::Result;
                return false;
            }
            case Stage::Result:
                if (!fs::exists(exported) || dialog == nullptr) return false;
                stage = Stage::Exported;
                click(in(dialog, "btFechar"));
                return true;
            case Stage::Exported:
                return true;
        }
        return true;
    });
    // "Automático": the list window, the import, the run and its result all run inside.
    click(in(wb.host(), "Button5"));
    settle();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(layoutConfirmed);
    EXPECT_EQ(listed, 12) << "the demo sheet's rows in the grid";
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(typedDuringRun);
    // Stopped after the row that ran when "Parar" was pressed: rows are left to continue.
    EXPECT_EQ(resultRows, 12);
    EXPECT_GE(simulated, 1);
    EXPECT_LT(simulated, 12);
    EXPECT_FALSE(canContinue) << "a dry run's result offers no Continuar";
    // The press given during the run was dropped.
    EXPECT_EQ(wb.form().w.checked("ePromocoes"), promotionsBefore);
    EXPECT_TRUE(fs::exists(exported));
    std::vector<std::string> texts;
    for (const SeenBox& b : wb.boxes().seen()) texts.push_back(win::utf8(b.text));
    ASSERT_GE(texts.size(), 4u) << "the boxes and file choices that came";
    EXPECT_EQ(texts[0], "Gostaria de salvar os preços anteriores?");
    EXPECT_EQ(texts[2].rfind("Deseja simular o cálculo de todos os", 0), 0u) << texts[2];
    EXPECT_EQ(texts.back().rfind("Lista exportada: ", 0), 0u) << texts.back();
}

TEST_F(BatchWindows, AListOfTwentyThousandRowsIsOneVirtualListThatScrollsToItsEnd) {
    constexpr int kRows = 20000;
    DemoWorkbench wb;
    batch::TFrmLote lote{wb.form()};
    lote.BatchStore = "VARENS";
    for (int i = 0; i < kRows; ++i) {
        batch::BatchList::Row r{};
        const long long code = 2000000 + i;
        r[batch::index(batch::Field::Codigo)] = code;
        r[batch::index(batch::Field::CodRef)] = code;
        r[batch::index(batch::Field::Produto)] = "PRODUTO " + std::to_string(code);
        r[batch::index(batch::Field::Empresa)] = std::string("VARENS");
        lote.AppendRow(std::move(r));
    }
    int rows = 0;
    bool virtualList = false;
    int childWindows = 0;
    int top = -1;
    std::wstring lastCode;
    const Script script([&] {
        const HWND dialog = frontDialog();
        if (dialog == nullptr) return false;
        const ListGridWindow grid{in(dialog, "DBGrid1")};
        rows = grid.rows();
        virtualList = (GetWindowLongPtrW(grid.list, GWL_STYLE) & LVS_OWNERDATA) != 0;
        EnumChildWindows(grid.list, &countChild, reinterpret_cast<LPARAM>(&childWindows));
        SendMessageW(grid.list, LVM_ENSUREVISIBLE, kRows - 1, FALSE);
        UpdateWindow(grid.list);
        top = static_cast<int>(SendMessageW(grid.list, LVM_GETTOPINDEX, 0, 0));
        const int code = grid.column(L"Código");
        if (code >= 0) lastCode = grid.cell(kRows - 1, code);
        writePicture(dialog, picture("batch-list-20000-rows-end"));
        PostMessageW(dialog, WM_CLOSE, 0, 0);
        return true;
    });
    wb.workbench().interaction().showModal(lote.w);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(rows, kRows);
    EXPECT_TRUE(virtualList) << "the grid is not a virtual list view";
    EXPECT_LE(childWindows, 2) << "windows inside the grid: its header, no window per cell";
    const int perPage = 100;  // far more than the window shows
    EXPECT_GT(top, kRows - perPage);
    EXPECT_EQ(win::utf8(lastCode), std::to_string(2000000 + kRows - 1));
}

// Types through the system's input queue into the window that has the focus: characters as
// themselves, keys by their virtual key.
void typeKeys(const std::wstring& text, std::initializer_list<WORD> keys = {}) {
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

TEST_F(BatchWindows, TheInsertPanelAddsATypedCodeAndHidesOnEsc) {
    DemoWorkbench wb;
    batch::TFrmLote lote{wb.form()};
    lote.BatchStore = "VARENS";
    int step = 0;
    bool panelShown = false;
    bool codeFocused = false;
    bool codeOnTop = false;
    int rows = 0;
    std::wstring product;
    std::wstring count;
    bool panelAfterEnter = false;
    bool panelAfterEsc = true;
    bool openAfterEsc = false;
    const Script script([&] {
        const HWND dialog = frontDialog();
        if (dialog == nullptr) return false;
        const HWND panel = in(dialog, "Panel2");
        const HWND code = in(dialog, "eCodigo");
        switch (step++) {
            case 0:
                click(in(dialog, "Button8"));  // "Inserir Item"
                return false;
            case 1:
                panelShown = IsWindowVisible(panel) != FALSE;
                codeFocused = GetFocus() == code;
                {
                    // The panel stands over the grid: at the field's place the field is hit.
                    RECT r{};
                    GetWindowRect(code, &r);
                    codeOnTop = WindowFromPoint(
                                    POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}) == code;
                }
                // A letter is refused; the code and Enter add its product.
                typeKeys(L"", {VK_BACK});
                typeKeys(L"10x10011", {VK_RETURN});
                return false;
            case 2: {
                const ListGridWindow grid{in(dialog, "DBGrid1")};
                rows = grid.rows();
                if (rows > 0) product = grid.cell(0, grid.column(L"Produto"));
                count = win::windowText(in(dialog, "eQtd"));
                panelAfterEnter = IsWindowVisible(panel) != FALSE;  // for the next code
                writePicture(dialog, picture("batch-list-insert"));
                typeKeys(L"", {VK_ESCAPE});
                return false;
            }
            default:
                panelAfterEsc = IsWindowVisible(panel) != FALSE;
                openAfterEsc = IsWindowVisible(dialog) != FALSE;  // Esc is the panel's
                PostMessageW(dialog, WM_CLOSE, 0, 0);
                return true;
        }
    });
    wb.workbench().interaction().showModal(lote.w);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(panelShown);
    EXPECT_TRUE(codeFocused);
    EXPECT_TRUE(codeOnTop) << "the insert panel is under the grid";
    ASSERT_EQ(rows, 1);
    EXPECT_EQ(win::utf8(product).rfind("PASTILHA DE FREIO DIANTEIRA", 0), 0u) << win::utf8(product);
    EXPECT_EQ(win::utf8(count), "Qtd.: 1");
    EXPECT_TRUE(panelAfterEnter);
    EXPECT_FALSE(panelAfterEsc);
    EXPECT_TRUE(openAfterEsc);
    ASSERT_EQ(lote.csDados.size(), 1u);
    EXPECT_EQ(lote.csDados.text(0, batch::Field::Codigo), "1010011");
}

}  // namespace
}  // namespace valtriq::test
