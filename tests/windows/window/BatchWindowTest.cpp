// The batch's windows in the workbench's native window under Wine, on the demo data set made
// on the Firebird server (VALTRIQ_DEMO_DIR: its folder, with a dbconfig.ini naming each
// database through 127.0.0.1, and the demo's supplier sheet and column layout): "Automático"
// opens the list window over the host; "Importar Excel" confirms the column dialog, asks
// about the previous prices and takes the sheet through the system's file choice, and the
// grid lists its rows; "Simular" runs them with the progress bar and "Parar" on the main
// window, where only a click on "Parar" gets through, and the result window follows, whose
// "Exportar Excel" writes the chosen workbook. A list of 20,000 rows is one virtual list
// view that scrolls to its end. The insert panel adds a typed code; a list saved under a
// name typed in the text query opens again through the file choice. Pictures go to
// VALTRIQ_PICTURE_DIR.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/forms/TFrmLote.h"
#include "tests/windows/window/BatchWindowFixture.h"
#include "ui/windows/Screen.h"

namespace valtriq::test {
namespace {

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
                if (dialog == nullptr) return false;  // the result window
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
    EXPECT_TRUE(pararPressed) << "the run ended before Parar could be pressed";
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

// A list of three codes the list window keeps.
void fillThree(batch::TFrmLote& lote) {
    lote.BatchStore = "VARENS";
    for (const long long code : {1010011LL, 1010028LL, 1010035LL}) {
        batch::BatchList::Row r{};
        r[batch::index(batch::Field::Codigo)] = code;
        r[batch::index(batch::Field::CodRef)] = code;
        r[batch::index(batch::Field::Empresa)] = std::string("VARENS");
        lote.AppendRow(std::move(r));
    }
}

TEST_F(BatchWindows, AListSavedUnderATypedNameOpensThroughTheFileChoice) {
    DemoWorkbench wb;
    // "Salvar": the name asked in the text query, typed and Enter; "Lista Salva" is Ok.
    {
        batch::TFrmLote lote{wb.form()};
        fillThree(lote);
        int step = 0;
        bool asked = false;
        const Script script([&] {
            const HWND dialog = frontDialog();
            if (dialog == nullptr) return false;
            if (step == 0) {
                click(in(dialog, "Button3"));
                ++step;
                return false;
            }
            if (step == 1) {
                if (in(dialog, "eTexto") == nullptr) return false;  // the text query
                asked = true;
                typeKeys(L"semana", {VK_RETURN});
                ++step;
                return false;
            }
            if (in(dialog, "DBGrid1") == nullptr || wb.boxes().seen().empty()) return false;
            PostMessageW(dialog, WM_CLOSE, 0, 0);
            return true;
        });
        wb.workbench().interaction().showModal(lote.w);
        EXPECT_TRUE(script.done());
        EXPECT_TRUE(asked);
    }
    const fs::path saved = wb.listFolder() / "semana.xml";
    ASSERT_TRUE(fs::exists(saved)) << "no list written at " << saved.string();
    ASSERT_FALSE(wb.boxes().seen().empty());
    EXPECT_EQ(win::utf8(wb.boxes().seen().front().text), "Lista Salva");
    // "Abrir" in an empty list window: the file choice gets the saved list.
    wb.boxes().clear();
    wb.boxes().chooseNext(saved.wstring());
    batch::TFrmLote lote{wb.form()};
    lote.BatchStore = "VARENS";
    int rows = 0;
    int step = 0;
    const Script script([&] {
        const HWND dialog = frontDialog();
        if (dialog == nullptr) return false;
        const ListGridWindow grid{in(dialog, "DBGrid1")};
        if (step++ == 0) {
            click(in(dialog, "Button4"));
            return false;
        }
        rows = grid.rows();
        if (rows == 0) return false;
        PostMessageW(dialog, WM_CLOSE, 0, 0);
        return true;
    });
    wb.workbench().interaction().showModal(lote.w);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(rows, 3);
    ASSERT_EQ(lote.csDados.size(), 3u);
    EXPECT_EQ(lote.csDados.text(2, batch::Field::Codigo), "1010035");
    ASSERT_FALSE(wb.boxes().seen().empty()) << "no file choice came";
}

}  // namespace
}  // namespace valtriq::test
