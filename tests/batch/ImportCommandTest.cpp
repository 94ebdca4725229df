// "Importar Excel" in the list window: the layout dialog, the question, the file choice,
// the sheet read into the list while "Parar" shows, and what stays when something fails.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "batch/forms/ImportProgress.h"
#include "batch/forms/TFrmLote.h"
#include "tests/batch/ListWindowFixture.h"
#include "tests/batch/WrittenWorkbook.h"

namespace valtriq::batch {
namespace {

using test::listRow;

// The window is built from the fixture's form, so it is declared after the fixture and destroyed
// before it.
struct ImportCommand : ::testing::Test {
    test::ListWindowFixture fx;
    std::unique_ptr<TFrmLote> lote;
    Window* w = nullptr;
    std::string sheet;
    int layoutDialogs = 0;

    void SetUp() override {
        // 5000001 refers to 1000001 and is its row in table 50, so a sheet row for 1000001 marked
        // for that table can bring both into the list. 1000002 has no such second row.
        fx.store.exec(
            "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, TABELA, NOME, TIPO, COR, VARENS2) "
            "VALUES (1000001, 1000001, 'NR', 'GUIDAO', 'ARO 26', 'PRETO', 80);"
            "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, TABELA, NOME, VARENS2) "
            "VALUES (5000001, 1000001, '50', 'GUIDAO', 78);"
            "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, TABELA, NOME, VARENS2) "
            "VALUES (1000002, 1000002, 'NR', 'SELIM', 40)");
        ColumnLayout layout;
        layout.Cabecalho = layout.Aba = 1;
        layout.Codigo = 'A';
        layout.Empresa = 'B';
        layout.group(PriceGroup::Normal).Preco[0] = 'C';
        layout.group(PriceGroup::T50000).EntraSaiTabela = 'D';
        fx.writeLayout(layout);
        sheet = (fx.host.path() / "fornecedor.xlsx").string();
        // One row for each outcome: a product of the batch's store, marked for table 50; a code
        // the store does not know; a known product in a row of another store, which is passed
        // over.
        writeSheet({{1000001.0, "VARENS", 99.9, "s"},
                    {1234567.0, "VARENS", 5.0, ""},
                    {1000002.0, "DORVALE", 45.0, ""}});
        lote = std::make_unique<TFrmLote>(*fx.form);
        lote->BatchStore = "VARENS";
        w = &lote->w;
        // The layout dialog confirmed as it stands, by its Ok.
        fx.io.onModal = [this](Window& dialog) {
            ++layoutDialogs;
            dialog.userClick("btOk");
            return Answer::Ok;
        };
    }

    struct SheetRow {
        double code;
        std::string store;
        double price;
        std::string mark;
    };
    void writeSheet(const std::vector<SheetRow>& rows) {
        test::WrittenSheet s{"Lista", {{0, 0, std::string("Código")}}};
        int r = 1;
        for (const SheetRow& row : rows) {
            s.cells.push_back({r, 0, row.code});
            s.cells.push_back({r, 1, row.store});
            s.cells.push_back({r, 2, row.price});
            if (!row.mark.empty()) s.cells.push_back({r, 3, row.mark});
            ++r;
        }
        test::writeWorkbook(sheet, {s});
    }
    // The click returns only when the whole import has ended, so answers and files must be queued
    // before it.
    void importIt() { w->userClick("Button1"); }
    std::vector<long long> codes() const {
        std::vector<long long> c;
        for (std::size_t r = 0; r < lote->csDados.size(); ++r)
            c.push_back(lote->csDados.integer(r, Field::Codigo));
        return c;
    }
};

TEST_F(ImportCommand, TheStepsOfAnImportInOrder) {
    lote->AppendRow(listRow(4000001));  // an earlier list: replaced
    w->setChecked("eSalvarPrecos", true);
    w->userText("eValor", "3");
    fx.state.LastSpreadsheet = "/planilhas/anterior.xlsx";
    // Answered Yes against the default, No, so that the ticked box at the end can only come from
    // this answer.
    fx.io.queueAnswer(Answer::Yes);
    fx.io.queueFile(sheet);
    importIt();

    // The order is part of the check: the question comes before the file is chosen, and the
    // unknown code is told last.
    EXPECT_EQ(fx.io.sequence,
              (std::vector<std::string>{
                  "modal:TFormConfig", "message:Gostaria de salvar os preços anteriores?",
                  "open:Importar Excel", "message:Código 1234567 não encontrado"}));
    const Message& question = fx.io.shown[0].message;
    EXPECT_EQ(question.caption, "Confirmação");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.defaultAnswer, Answer::No);
    const FileChoice& choice = fx.io.filesAsked[0].choice;
    EXPECT_EQ(choice.proposedName, "/planilhas/anterior.xlsx");
    EXPECT_EQ(choice.filters.front(), "Planilhas (*.xlsx *.xls *.ods *.csv)");
    EXPECT_EQ(choice.folder, fx.listFolder().string());

    EXPECT_EQ(fx.state.LastSpreadsheet, sheet);
    // The first sheet row gives both entries, the product and its table 50 row. 1234567 is
    // unknown, and the row of 1000002 belongs to DORVALE.
    EXPECT_EQ(codes(), (std::vector<long long>{1000001, 5000001}));
    // The sheet has a small "s"; the list holds it in upper case.
    EXPECT_EQ(lote->csDados.text(1, Field::Tabela), "S");
    // Comes from the 3 typed in eValor before the import, not from the sheet.
    EXPECT_EQ(lote->csDados.integer(0, Field::Perc), 3);
    EXPECT_DOUBLE_EQ(lote->csDados.number(0, Field::NovoPreco1), 99.9);
    EXPECT_TRUE(w->checked("eSalvarPrecos"));  // Yes to the question
    EXPECT_TRUE((*w)["eNaoCalcular"].enabled);
    EXPECT_TRUE((*w)["btCalcular"].enabled);
    EXPECT_TRUE(lote->CalculatePrices);
    EXPECT_EQ(w->text("eQtd"), "Qtd.: 2");
    EXPECT_TRUE(lote->grid.visible(Field::Perc));
    EXPECT_TRUE(lote->grid.visible(Field::Tabela));
    // The stop button and the progress label are for the import alone and go once it ends.
    EXPECT_FALSE((*w)["btParar"].visible);
    EXPECT_FALSE((*w)["lblProgresso"].visible);
}

// The layout has neither price letters nor a store column. Only the table mark can then bring a
// product in, so 5000001 enters the list while 1000001 itself, though found, does not.
TEST_F(ImportCommand, WithoutPricesNothingIsAskedAndNotCalculatingStaysOff) {
    ColumnLayout layout;
    layout.Cabecalho = layout.Aba = 1;
    layout.Codigo = 'A';
    layout.group(PriceGroup::T50000).EntraSaiTabela = 'D';
    fx.writeLayout(layout);
    w->setChecked("eSalvarPrecos", true);
    fx.io.queueFile(sheet);
    importIt();
    // The blank row that ends the sheet is the batch store's too: code 0. On a screen the
    // codes the store lacks come in one box at the end.
    EXPECT_EQ(fx.io.sequence,
              (std::vector<std::string>{"modal:TFormConfig", "open:Importar Excel",
                                        "message:2 códigos não encontrados:\r1234567, 0"}));
    // It was ticked before the import. With no prices in the layout the question is not asked, and
    // the box is cleared.
    EXPECT_FALSE(w->checked("eSalvarPrecos"));
    EXPECT_FALSE((*w)["eNaoCalcular"].enabled);
    EXPECT_FALSE(lote->CalculatePrices);
    // Without a store column the other store's row is the batch store's too.
    EXPECT_EQ(codes(), (std::vector<long long>{5000001}));
}

// A sheet that gives the list no row (a layout on the wrong worksheet or line, rows of other
// stores only) says so, naming the file, the worksheet and the first line read.
TEST_F(ImportCommand, ASheetThatGivesNoRowSaysSo) {
    // The only row is another store's, so the sheet is read without error and still gives nothing.
    writeSheet({{1000002.0, "DORVALE", 45.0, ""}});
    fx.io.queueFile(sheet);
    importIt();
    EXPECT_EQ(fx.io.sequence,
              (std::vector<std::string>{
                  "modal:TFormConfig", "message:Gostaria de salvar os preços anteriores?",
                  "open:Importar Excel",
                  "message:Nenhum item lido da planilha fornecedor.xlsx, aba 1 (Lista), a partir "
                  "da linha 2: confira na planilha a aba e a linha do cabeçalho do leiaute"}));
    EXPECT_EQ(fx.io.shown.back().message.icon, MessageIcon::Warning);
    EXPECT_TRUE(codes().empty());
    EXPECT_FALSE((*w)["btCalcular"].enabled);
}

TEST_F(ImportCommand, CancellingTheDialogOrTheFileLeavesTheListAsItWas) {
    lote->AppendRow(listRow(4000001));
    // Cancelled at the first step, so neither the question nor the file choice may follow.
    fx.io.onModal = [](Window& dialog) {
        dialog.userClick("Button2");  // "Cancelar"
        return Answer::Cancel;
    };
    importIt();
    EXPECT_EQ(fx.io.sequence, std::vector<std::string>{"modal:TFormConfig"});
    EXPECT_EQ(codes(), std::vector<long long>{4000001});

    // Starts a second round that gets past the dialog and stops at the file choice, the last step
    // before the list would be replaced.
    fx.io.clear();
    fx.io.onModal = [](Window& dialog) {
        dialog.userClick("btOk");
        return Answer::Ok;
    };
    fx.state.LastSpreadsheet = "/planilhas/anterior.xlsx";
    importIt();  // the question is answered No, the file choice cancelled
    EXPECT_EQ(fx.io.sequence.back(), "open:Importar Excel");
    EXPECT_EQ(codes(), std::vector<long long>{4000001});
    // The remembered path changes only when a file is chosen.
    EXPECT_EQ(fx.state.LastSpreadsheet, "/planilhas/anterior.xlsx");
    EXPECT_FALSE(w->checked("eSalvarPrecos"));
}

TEST_F(ImportCommand, AFileThatDoesNotOpenLeavesTheListAsItWas) {
    lote->AppendRow(listRow(4000001));
    const std::string notASheet = (fx.host.path() / "lista.xlsx").string();
    std::FILE* out = std::fopen(notASheet.c_str(), "wb");
    // Begins with the signature of a ZIP archive, as a real .xlsx does, but no archive follows.
    // The failure thus comes from opening the content, not from the name.
    std::fputs("PK\x03\x04 não é uma planilha", out);
    std::fclose(out);
    fx.io.queueFile(notASheet);
    importIt();
    EXPECT_EQ(codes(), std::vector<long long>{4000001});
    // The path is remembered as soon as it is chosen, even when the file then fails to open; the
    // list is not touched.
    EXPECT_EQ(fx.state.LastSpreadsheet, notASheet);
    ASSERT_FALSE(fx.io.shown.empty());
    EXPECT_NE(fx.io.shown.back().message.text.find(notASheet), std::string::npos)
        << fx.io.shown.back().message.text;
}

TEST_F(ImportCommand, AnErrorInARowEndsTheImportAndKeepsTheRowsBefore) {
    // Built by hand because SheetRow holds the price as a number, and this case needs one stored
    // as text.
    test::WrittenSheet s{"Lista", {}};
    // Row 3's price is typed with a full stop.
    s.cells = {{1, 0, 1000001.0}, {1, 1, std::string("VARENS")}, {1, 2, 99.9},
               {2, 0, 1000002.0}, {2, 1, std::string("VARENS")}, {2, 2, std::string("4.5")}};
    test::writeWorkbook(sheet, {s});
    fx.io.queueFile(sheet);
    w->setEnabled("btCalcular", false);
    importIt();
    EXPECT_EQ(codes(), std::vector<long long>{1000001});
    // Reported as the window reports an error: the message, then whom to ask.
    EXPECT_EQ(fx.io.texts().back().rfind(
                  "Erro: célula C3: '4.5' is not a valid floating point value\r\r", 0),
              0u)
        << fx.io.texts().back();
    // Leaving through an error has to hide these just as a normal end does.
    EXPECT_FALSE((*w)["btParar"].visible);
    EXPECT_FALSE((*w)["lblProgresso"].visible);
}

// A sheet of several codes the store lacks: on a screen one box once the list is read, with
// every code, each once; without one (valtriq-batch) a box for each, as it comes.
TEST_F(ImportCommand, TheCodesTheStoreLacksAreToldInOneBoxAtTheEnd) {
    // A known product stands first and another last, with the unknown codes between them, so the
    // rows after an unknown code are seen to be read still.
    std::vector<SheetRow> rows{{1000001.0, "VARENS", 99.9, "s"}};
    for (long long code = 1999980; code < 1999992; ++code)
        rows.push_back({static_cast<double>(code), "VARENS", 10.0, ""});
    rows.push_back({1999981.0, "VARENS", 12.0, ""});  // named twice
    rows.push_back({1000002.0, "VARENS", 45.0, ""});
    writeSheet(rows);
    const std::vector<std::string> unknown = {"1999980", "1999981", "1999982", "1999983",
                                              "1999984", "1999985", "1999986", "1999987",
                                              "1999988", "1999989", "1999990", "1999991"};

    // The window's own handler is kept and still called by the one put in its place, so the window
    // goes on doing its usual work during the test.
    const std::function<void()> showCount = lote->grid.afterChange;
    for (const bool screen : {true, false}) {
        SCOPED_TRACE(screen ? "on a screen" : "without a screen");
        fx.io.clear();
        // The switch between the two ways of telling: true gives a box for each row as it is read,
        // false collects the codes for the end.
        lote->ShowRowMessages = !screen;
        fx.io.queueFile(sheet);
        // The text searched for is also part of the plural "não encontrados", so this finds the
        // single boxes and the collected one. The question and other messages are left out.
        const auto notFoundBoxes = [this] {
            std::vector<std::string> boxes;
            for (const std::string& t : fx.io.texts())
                if (t.find("não encontrado") != std::string::npos) boxes.push_back(t);
            return boxes;
        };
        // The boxes shown by the time the last row reached the list.
        std::size_t boxesAtLastRow = 0;
        // Overwritten at each change of the list, so after the import it holds the number of boxes
        // at the last change.
        lote->grid.afterChange = [&] {
            showCount();
            boxesAtLastRow = notFoundBoxes().size();
        };
        importIt();
        // The handler in place refers to variables of this round and must be gone before they are.
        lote->grid.afterChange = showCount;
        EXPECT_EQ(codes(), (std::vector<long long>{1000001, 5000001, 1000002}));
        const std::vector<std::string> boxes = notFoundBoxes();
        if (screen) {
            ASSERT_EQ(boxes.size(), 1u);
            // Ten codes to a line, then a "\r". 1999981 stands twice in the sheet but once here,
            // and the 12 counts different codes.
            EXPECT_EQ(boxes[0],
                      "12 códigos não encontrados:\r1999980, 1999981, 1999982, 1999983, "
                      "1999984, 1999985, 1999986, 1999987, 1999988, 1999989\r1999990, 1999991");
            EXPECT_EQ(boxesAtLastRow, 0u);  // told once the whole sheet was read
        } else {
            std::vector<std::string> each;
            for (const std::string& code : unknown)
                each.push_back("Código " + code + " não encontrado");
            // Without a screen the repeated row is told again, after the twelve codes since it
            // follows them in the sheet: 13 boxes in all.
            each.insert(each.begin() + 12, "Código 1999981 não encontrado");
            EXPECT_EQ(boxes, each);
        }
    }
}

TEST_F(ImportCommand, TheCodesMetBeforeAnErrorAreToldBeforeIt) {
    test::WrittenSheet s{"Lista", {}};
    s.cells = {{1, 0, 1999998.0}, {1, 1, std::string("VARENS")}, {1, 2, 9.9},
               {2, 0, 1999999.0}, {2, 1, std::string("VARENS")}, {2, 2, 9.9},
               {3, 0, 1000002.0}, {3, 1, std::string("VARENS")}, {3, 2, std::string("4.5")}};
    test::writeWorkbook(sheet, {s});
    fx.io.queueFile(sheet);
    importIt();
    const std::vector<std::string> texts = fx.io.texts();
    // The question about the earlier prices is the first text; then the collected codes, then the
    // error. The codes must not be lost because the import broke off.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "2 códigos não encontrados:\r1999998, 1999999");
    EXPECT_EQ(texts[2].rfind("Erro: célula C4: ", 0), 0u) << texts[2];
}

TEST_F(ImportCommand, PararEndsTheImportWithTheRowsReadSoFar) {
    std::vector<SheetRow> rows;
    // The same known code fifty times, with rising prices, so each further row read would show up
    // in the list.
    for (int i = 0; i < 50; ++i) rows.push_back({1000001.0, "VARENS", 10.0 + i, ""});
    writeSheet(rows);
    fx.io.queueFile(sheet);
    std::string progressShown;
    bool pararShown = false;
    // Called while the import is running, the only time the button and the progress text can be
    // seen; they are copied here and checked afterwards.
    fx.io.onStopPoll = [&] {
        progressShown = w->text("lblProgresso");
        pararShown = (*w)["btParar"].visible;
        return true;  // pressed at the first chance
    };
    // Disabled beforehand, so finding it enabled at the end shows that a stopped import still
    // opens the calculation for the rows it has.
    w->setEnabled("btCalcular", false);
    importIt();
    EXPECT_EQ(fx.io.stopPolls, 1);
    EXPECT_TRUE(pararShown);
    // Only the beginning is compared, because the time left depends on how fast the test runs.
    EXPECT_EQ(progressShown.rfind("Linha 1 de 51, faltam ", 0), 0u) << progressShown;
    // The row being handled when the stop came is kept.
    EXPECT_EQ(codes(), std::vector<long long>{1000001});
    EXPECT_TRUE((*w)["btCalcular"].enabled);
    EXPECT_FALSE((*w)["btParar"].visible);
}

TEST(ImportProgressText, TheRowAndTheTimeLeftAtThePaceSoFar) {
    using std::chrono::milliseconds;
    // Time left is the elapsed time times the rows to go, divided by the rows handled. 100 of
    // 20000 rows in 500 ms leave 19900 × 5 ms = 99.5 s, shown as 1:40; 3 of 4 in 200 s leave 66.7
    // s, shown as 1:07. With no row to go it is 0:00.
    const struct {
        long long handled, total;
        milliseconds elapsed;
        const char* text;
    } cases[] = {
        {1, 4, milliseconds(1000), "Linha 1 de 4, faltam 0:03"},
        {100, 20000, milliseconds(500), "Linha 100 de 20000, faltam 1:40"},
        {20000, 20000, milliseconds(9000), "Linha 20000 de 20000, faltam 0:00"},
        {3, 4, milliseconds(200000), "Linha 3 de 4, faltam 1:07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(importProgressText(c.handled, c.total, c.elapsed), c.text);
}

}  // namespace
}  // namespace valtriq::batch
