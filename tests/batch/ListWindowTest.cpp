// The batch list window without a screen: its controls, the grid over the list, which
// columns show, and the commands around the grid, on a real store database.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "batch/files/ListFile.h"
#include "batch/forms/StopButton.h"
#include "tests/batch/ListWindowFixture.h"

namespace valtriq::batch {
namespace {

using test::listRow;

// Plays a user at the batch list window by control name, with answers scripted beforehand in place
// of dialogs, then checks the grid, the list behind it and the saved files. SetUp opens a window
// for each test, and a test may call open() again for a new one over the same fixture, so files
// and state held by the fixture carry over while rows do not. The window pointer aims inside the
// current form, so a pointer or grid reference taken before open() must not be used after it.
// Answers have to be queued before the click that asks for them.
struct ListWindow : ::testing::Test {
    test::ListWindowFixture fx;
    std::unique_ptr<TFrmLote> lote;
    Window* w = nullptr;

    void SetUp() override { open(); }
    // The new form is built before the assignment destroys the old one, so for a moment both exist
    // over the same fixture. The window pointer is reset last, because the old one would point
    // into the destroyed form.
    void open() {
        lote = std::make_unique<TFrmLote>(*fx.form);
        lote->BatchStore = "VARENS";
        w = &lote->w;
    }
    // Codes run upward from 1000001, so row i holds 1000001 + i and a test can tell which row
    // moved or went. Rows go in through the form's own AppendRow rather than straight into
    // csDados.
    void addRows(int n, double price2 = 80) {
        for (int i = 0; i < n; ++i) lote->AppendRow(listRow(1000001 + i, price2));
    }
    int column(Field f) const { return lote->grid.columnOf(f); }
    std::string cell(int row, Field f) const { return lote->grid.cellText(row, column(f)); }
    // Gathers list fields only. The grid's computed figures are not of type Field, so the
    // variation column has to be checked through its column number instead.
    std::set<Field> shownFields() const {
        std::set<Field> r;
        for (Field f : gridColumns())
            if (lote->grid.visible(f)) r.insert(f);
        return r;
    }
};

TEST_F(ListWindow, ItOpensWithTheSpecsControlsAndWithNothingToRun) {
    EXPECT_EQ(w->caption, "Calculo em Lote");
    struct Shown {
        const char* name;
        ControlKind kind;
        const char* caption;
    };
    // Texts are compared exactly, trailing blanks included, as in "Qtd.: " and "Código ". A spin
    // edit or edit has its value as its text, hence the "0" of eValor and eCodigo.
    const Shown controls[] = {
        {"Button1", ControlKind::Button, "Importar Excel"},
        {"btnPromo", ControlKind::Button, "Tirar Tabela"},
        {"eNaoCalcular", ControlKind::CheckBox, "Não calcular"},
        {"eLucroNegativo", ControlKind::CheckBox, "Permitir Lucro Negavito"},
        {"eSalvarPrecos", ControlKind::CheckBox, "Guardar Preço Anterior"},
        {"eMaiorValor", ControlKind::CheckBox, "Considerar o maior valor (P3 / P4)"},
        {"eTodasEmpresas", ControlKind::CheckBox, "Todas as empresas"},
        {"lblAumentar", ControlKind::Label, "Aumentar"},
        {"eValor", ControlKind::SpinEdit, "0"},
        {"lblPercentual", ControlKind::Label, "%"},
        {"Button1111", ControlKind::Button, "Todos"},
        {"DBGrid1", ControlKind::Grid, ""},
        {"Button2", ControlKind::Button, "Limpar Lista"},
        {"Button3", ControlKind::Button, "Salvar"},
        {"Button4", ControlKind::Button, "Abrir"},
        {"Button6", ControlKind::Button, "Deletar Item"},
        {"Button8", ControlKind::Button, "Inserir Item"},
        {"eQtd", ControlKind::Label, "Qtd.: "},
        {"btFechar", ControlKind::Button, "Fechar"},
        {"btCalcular", ControlKind::Button, "Executar"},
        {"btParar", ControlKind::Button, "Parar"},
        {"Panel2", ControlKind::Panel, "Digite o código e tecle ENTER   "},
        {"lblCodigo", ControlKind::Label, "Código "},
        {"eCodigo", ControlKind::Edit, "0"},
        {"Button9", ControlKind::Button, "Fechar (esc)"},
    };
    for (const Shown& c : controls) {
        EXPECT_EQ((*w)[c.name].kind, c.kind) << c.name;
        EXPECT_EQ((*w)[c.name].text, c.caption) << c.name;
    }
    // Starts disabled because an empty list has no new prices to leave uncalculated; opening a
    // saved list that has some enables it.
    EXPECT_FALSE((*w)["eNaoCalcular"].enabled);
    EXPECT_FALSE((*w)["btParar"].visible);
    EXPECT_FALSE((*w)["Panel2"].visible);
    EXPECT_TRUE((*w)["eCodigo"].rightToLeft);
    EXPECT_EQ(lote->Percentage(), 0);
}

TEST_F(ListWindow, TheGridShowsTheListFieldsInItsOrderWithTheirTitles) {
    const GridSource& g = lote->grid;
    // The list's fields, and the grid's own figures: the variation beside the margin, what a
    // run made of the row beside its mark, the prices a run wrote after the new ones.
    ASSERT_EQ(g.columnCount(), 42);
    const std::vector<std::string> expected = {"Código",        "Cod Ref",       "Produto",
                                               "Empresa",       "Perc",          "Custo",
                                               "Lucro",         "Variação %",    "Origem",
                                               "Flag 1",        "Flag 2",        "Flag 3",
                                               "Flag 4",        "Flag 5",        "Flag 6",
                                               "ABC",           "Gravado",       "Resultado",
                                               "Tabela",        "Preco1",        "Preco2",
                                               "Preco3",        "Preco4",        "Preco5",
                                               "Preco6",        "NovoPreco1",    "NovoPreco2",
                                               "NovoPreco3",    "NovoPreco4",    "NovoPreco5",
                                               "NovoPreco6",    "PrecoGravado1", "PrecoGravado2",
                                               "PrecoGravado3", "PrecoGravado4", "PrecoGravado5",
                                               "PrecoGravado6", "Qtd.",          "Compras 1",
                                               "Compras 2",     "Compras 3",     "Obs"};
    // Titles are collected in grid order and compared as a whole, so a column that moves fails the
    // test just as a renamed one does.
    std::vector<std::string> titles;
    for (int c = 0; c < g.columnCount(); ++c) titles.push_back(g.columnTitle(c));
    EXPECT_EQ(titles, expected);
    addRows(2);
    EXPECT_EQ(g.rowCount(), 2);
    // Grid rows count from zero, so row 1 is the second row added: 1000001 + 1.
    EXPECT_EQ(cell(1, Field::Codigo), "1000002");
    EXPECT_EQ(cell(0, Field::Preco2), "80,00");
    EXPECT_EQ(cell(0, Field::Calculado), "");
}

// The cases share one row and run in order, so a refused entry is checked against what an earlier
// case left: "doze" must leave the 12,50 that "12,5" produced, and "3,5" must leave the 3 in
// Flag6. Reordering the cases changes what they expect.
TEST_F(ListWindow, AnEditedCellConvertsAsTheListDoesOrIsRefusedAndKeepsItsValue) {
    addRows(1);
    struct Case {
        Field field;
        const char* typed;
        const char* shown;  // what the cell shows afterwards
        bool refused;
    };
    const Case cases[] = {
        {Field::NovoPreco1, "12,5", "12,50", false},
        {Field::NovoPreco1, "doze", "12,50", true},
        {Field::NovoPreco1, "12.5", "12,50", true},  // a full stop is no decimal comma
        {Field::Preco3, "", "", false},              // an empty numeric cell holds nothing
        {Field::Flag6, "3", "3", false},
        {Field::Flag6, "3,5", "3", true},
        {Field::Origem, "x", "", true},
        {Field::Tabela, "SN", "S", false},  // cut to the field's width
        // Typed as the import reads them from a sheet: trimmed, in upper case.
        {Field::Tabela, " n ", "N", false},
        {Field::ABC, "b", "B", false},
        {Field::Compras2, "s", "S", false},
        {Field::Obs, "sem nota ", "SEM NOTA", false},
        {Field::Obs, "ação", "AÇÃO", false},
        {Field::Flag1, "a", "a", false},  // flags are taken as they are
        // Read-only cells take nothing, and say nothing.
        {Field::Codigo, "9", "1000001", false},
        {Field::Produto, "OUTRO", "PRODUTO 1000001", false},
        {Field::Perc, "5", "", false},
        {Field::CustoSaida, "1", "40,00", false},
        {Field::Lucro, "1", "12,00", false},
        {Field::Calculado, "SIM", "", false},
    };
    for (const Case& c : cases) {
        // Messages pile up in the fixture, so they are cleared before each edit; the count below
        // then belongs to this case alone: one for a refusal, none otherwise.
        fx.io.clear();
        w->userCellText("DBGrid1", 0, column(c.field), c.typed);
        EXPECT_EQ(cell(0, c.field), c.shown) << spec(c.field).name << " " << c.typed;
        EXPECT_EQ(fx.io.shown.size(), c.refused ? 1u : 0u) << spec(c.field).name << " " << c.typed;
    }
    fx.io.clear();
    w->userCellText("DBGrid1", 0, column(Field::NovoPreco2), "abc");
    EXPECT_EQ(fx.io.texts(), std::vector<std::string>{"'abc' is not a valid floating point value"});
}

TEST_F(ListWindow, ColumnsShowByTheLayoutAndWhetherPricesAreInvolved) {
    const std::set<Field> always = {Field::Codigo, Field::CodRef, Field::Produto, Field::Empresa,
                                    Field::Calculado};
    const std::set<Field> prices = {Field::Perc,       Field::CustoSaida, Field::Lucro,
                                    Field::Preco1,     Field::Preco2,     Field::Preco3,
                                    Field::Preco4,     Field::Preco5,     Field::Preco6,
                                    Field::NovoPreco1, Field::NovoPreco2, Field::NovoPreco3,
                                    Field::NovoPreco4, Field::NovoPreco5, Field::NovoPreco6};
    // The first set is taken by value, so adding to it leaves the shared sets above unchanged for
    // the next case.
    const auto with = [](std::set<Field> a, const std::set<Field>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    ColumnLayout none;
    // Flag and Compras count from zero while the fields count from one: Flag[1] brings up Flag2,
    // Flag[5] Flag6 and Compras[2] Compras3.
    ColumnLayout letters;
    letters.Origem = "C";
    letters.Flag[1] = "F";
    letters.Flag[5] = "J";
    letters.Compras[2] = "M";
    ColumnLayout t50mark;
    t50mark.group(PriceGroup::T50000).EntraSaiTabela = "S";
    // Prices in the 70 000 table bring up the Tabela column even without an in/out mark. The price
    // columns stay hidden here, since they follow the argument of ShowColumnsFor and not the
    // letters in the layout.
    ColumnLayout t70prices;
    t70prices.group(PriceGroup::T70000).Preco[0] = "E";
    t70prices.group(PriceGroup::T70000).HasPrices = true;
    ColumnLayout otherTables;  // the tables 60 000 to 90 000 do not count
    for (PriceGroup g : {PriceGroup::T60000, PriceGroup::T80000, PriceGroup::T90000}) {
        otherTables.group(g).EntraSaiTabela = "S";
        otherTables.group(g).Quantidade = "Q";
        otherTables.group(g).Preco[0] = "E";
        otherTables.group(g).HasPrices = true;
    }
    ColumnLayout quantity;
    quantity.group(PriceGroup::T70000).Quantidade = "Q";
    struct Case {
        const char* why;
        const ColumnLayout* layout;
        bool prices;
        std::set<Field> shown;
    };
    const Case cases[] = {
        {"nothing in the sheet", &none, false, always},
        {"prices only", &none, true, with(always, prices)},
        {"letters of their own", &letters, false,
         with(always, {Field::Origem, Field::Flag2, Field::Flag6, Field::Compras3})},
        {"a 50 000 in/out mark", &t50mark, false, with(always, {Field::Tabela})},
        {"70 000 prices", &t70prices, false, with(always, {Field::Tabela})},
        {"other tables", &otherTables, false, always},
        {"a 70 000 quantity", &quantity, false, with(always, {Field::Quantidade})},
    };
    // One window goes through all the cases, so each call must also hide what the case before it
    // showed. After "prices only", for instance, the fifteen price fields have to disappear again.
    for (const Case& c : cases) {
        lote->layout = *c.layout;
        lote->ShowColumnsFor(c.prices);
        EXPECT_EQ(shownFields(), c.shown) << c.why;
    }
}

// "Variação %": how far each row's new cash price moves from its current one, beside the
// margin, standing out beyond the limit config_columns.ini gives (kept when the layout
// dialog rewrites the file), which the main window's figure then follows too.
TEST_F(ListWindow, TheVariationOfEachNewCashPriceStandsOutBeyondTheFilesLimit) {
    ColumnLayout layout;
    layout.Codigo = "A";
    // The file is written, given its limit section by hand, and then saved again from a layout
    // that knows nothing of that section. The limit can be read back only if saving keeps what it
    // does not itself write.
    fx.writeLayout(layout);
    { std::ofstream(fx.layoutFile(), std::ios::app) << "[VARIACAO]\r\nLimite=25\r\n"; }
    SaveColumnLayout(fx.layoutFile(), layout);  // as the dialog's Ok rewrites it
    // SetUp opened its window before the file had a limit, so a second one is needed for the value
    // to reach the shared state.
    open();
    EXPECT_DOUBLE_EQ(fx.state.VariationLimit, 25);

    struct Case {
        double current, given;  // cash prices; 0: none
        const char* shown;
        bool standsOut;
    };
    // The figure is (new - current) / current in percent with one decimal: (5.00 - 57.65) / 57.65
    // gives -91,3. Size counts, not sign, so that fall stands out against a limit of 25. Exactly
    // +25,0 does not, while +25,5 does. A zero on either side leaves the cell empty and
    // uncoloured.
    const Case cases[] = {
        {57.65, 5.00, "-91,3", true},  // the mistyped price
        {100, 110, "+10,0", false},   {100, 125, "+25,0", false},
        {100, 125.5, "+25,5", true},  {100, 0, "", false},  // no new cash price
        {0, 50, "", false},                                 // nothing to compare with
    };
    for (const Case& c : cases) {
        // Rows are appended in case order, so case i is checked on grid row i further down. Both
        // prices are overwritten, because the row from listRow brings a new cash price of its own.
        BatchList::Row r = listRow(1000001);
        r[index(Field::Preco1)] = c.current;
        r[index(Field::NovoPreco1)] = c.given;
        lote->AppendRow(std::move(r));
    }
    lote->ShowColumnsFor(true);
    const int variation = lote->grid.columnOf(Figure::Variation);
    EXPECT_EQ(variation, column(Field::Lucro) + 1);
    EXPECT_TRUE(lote->grid.columnVisible(variation));
    EXPECT_FALSE(lote->grid.cellReadOnly(0, column(Field::NovoPreco1)));
    // The figure is worked out from the two prices, so the cell cannot be edited, while the new
    // cash price beside which it is judged can.
    EXPECT_TRUE(lote->grid.cellReadOnly(0, variation));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const int row = static_cast<int>(i);
        EXPECT_EQ(lote->grid.cellText(row, variation), cases[i].shown);
        EXPECT_EQ(lote->grid.cellColour(row, variation) == colour::Highlight, cases[i].standsOut);
        // Only the variation cell is coloured; the price it is measured from keeps the default
        // colour even on a row beyond the limit.
        EXPECT_EQ(lote->grid.cellColour(row, column(Field::Preco1)), colour::Default);
    }
    // A new cash price typed into the grid moves the figure with it.
    w->userCellText("DBGrid1", 1, column(Field::NovoPreco1), "150");
    // Row 1 has a current price of 100, so 150 turns its +10,0 into +50,0 without the list being
    // reloaded.
    EXPECT_EQ(lote->grid.cellText(1, variation), "+50,0");
    lote->ShowColumnsFor(false);
    EXPECT_FALSE(lote->grid.columnVisible(variation));
}

TEST_F(ListWindow, TodosSetsThePercentageOnEveryRowFromItsCurrentSecondPrice) {
    addRows(3, 80);
    lote->grid.setCurrentRow(2);
    w->setEnabled("btCalcular", false);
    w->userText("eValor", "10");
    w->userClick("Button1111");
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(cell(row, Field::NovoPreco2), "88,00");
        EXPECT_EQ(cell(row, Field::Perc), "10");
        EXPECT_EQ(cell(row, Field::NovoPreco1), "7,50");  // only price 2 changes
        // Profit and cost are emptied, not recalculated: they belonged to the earlier price. The
        // list is asked for null directly, since a blank cell alone would not prove it.
        EXPECT_TRUE(lote->csDados.isNull(static_cast<std::size_t>(row), Field::Lucro));
        EXPECT_TRUE(lote->csDados.isNull(static_cast<std::size_t>(row), Field::CustoSaida));
    }
    EXPECT_TRUE((*w)["btCalcular"].enabled);
    EXPECT_TRUE(lote->grid.visible(Field::Perc));
    EXPECT_EQ(lote->grid.currentRow(), 0);

    w->userText("eValor", "-5");
    w->userClick("Button1111");
    // Each click starts again from the current price 2, not from the last result: 80 less 5% is
    // 76,00, whereas 5% off the 88,00 of the first click would be 83,60.
    EXPECT_EQ(cell(0, Field::NovoPreco2), "76,00");
    // Zero is applied like any other percentage, so the new price goes back to 80,00, and the
    // percentage column is hidden as it has nothing to show.
    w->userText("eValor", "0");
    w->userClick("Button1111");
    EXPECT_FALSE(lote->grid.visible(Field::Perc));
    EXPECT_EQ(cell(0, Field::NovoPreco2), "80,00");
}

TEST_F(ListWindow, TheOptionBoxesShowThePercentageAndLockTheNegativeProfit) {
    // The box is disabled in a newly opened window, so it is enabled by hand before it can be
    // clicked.
    w->setEnabled("eNaoCalcular", true);
    w->userClick("eNaoCalcular");
    EXPECT_FALSE((*w)["eLucroNegativo"].enabled);
    w->userClick("eNaoCalcular");
    EXPECT_TRUE((*w)["eLucroNegativo"].enabled);
    // The column is hidden first, so that its appearance can only come from ticking the box.
    // Unticking hides it again, the percentage being zero here.
    lote->ShowPercColumn(false);
    w->userClick("eTodasEmpresas");
    EXPECT_TRUE(lote->grid.visible(Field::Perc));
    w->userClick("eTodasEmpresas");
    EXPECT_FALSE(lote->grid.visible(Field::Perc));
}

TEST_F(ListWindow, ClearingAndDeletingKeepTheCountAndExecutarInStep) {
    addRows(3);
    EXPECT_EQ(w->text("eQtd"), "Qtd.: 3");
    lote->grid.setCurrentRow(1);
    w->userClick("Button6");
    // With row 1 of three deleted, 1000003 moves up into its place and the current row stays at 1,
    // now on that row.
    EXPECT_EQ(cell(1, Field::Codigo), "1000003");
    EXPECT_EQ(lote->grid.currentRow(), 1);
    EXPECT_EQ(w->text("eQtd"), "Qtd.: 2");
    EXPECT_TRUE((*w)["btCalcular"].enabled);

    // Refusing first shows that the list survives a No; the second click then clears it. No is
    // also the default answer, so a stray Enter does not empty the list.
    fx.io.queueAnswer(Answer::No);
    w->userClick("Button2");
    EXPECT_EQ(lote->csDados.size(), 2u);
    fx.io.queueAnswer(Answer::Yes);
    w->userClick("Button2");
    EXPECT_TRUE(lote->csDados.empty());
    EXPECT_EQ(w->text("eQtd"), "Qtd.: 0");
    EXPECT_FALSE((*w)["btCalcular"].enabled);
    EXPECT_EQ(fx.io.shown.back().message.text, "Confirma limpar lista ativa?");
    EXPECT_EQ(fx.io.shown.back().message.buttons, MessageButtons::YesNo);
    EXPECT_EQ(fx.io.shown.back().message.defaultAnswer, Answer::No);

    // On an empty list the click must do nothing harmful, and above all must not enable Executar.
    w->userClick("Button6");  // nothing to delete
    EXPECT_FALSE((*w)["btCalcular"].enabled);
}

TEST_F(ListWindow, SalvarWritesTheListUnderTheTypedNameInTheListFolderOnly) {
    addRows(2);
    fx.io.queueText("abril");
    w->userClick("Button3");
    // The typed name has no extension; saving adds .xml.
    const auto file = fx.listFolder() / "abril.xml";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(readListFile(file), lote->csDados);
    EXPECT_EQ(fx.io.texts().back(), "Lista Salva");
    EXPECT_EQ(fx.io.textsAsked.back().query.caption, "Salvar Arquivo");
    EXPECT_EQ(fx.io.textsAsked.back().query.prompt, "Digite o nome do arquivo a ser salvo");

    // Both kinds of slash are refused on every platform, as are a bare "..", an empty name and one
    // of blanks only. The message repeats the name exactly as typed, so the blanks show up in it
    // too.
    for (const char* name : {"../fora", "sub/lista", "sub\\lista", "..", "", "   "}) {
        fx.io.clear();
        fx.io.queueText(std::string(name));
        w->userClick("Button3");
        EXPECT_EQ(fx.io.texts(),
                  std::vector<std::string>{"Nome de arquivo inválido: " + std::string(name)});
    }
    // The listing starts one level above the list folder, where "../fora" would have landed, so a
    // file that escaped would be found as well as one left in a subfolder.
    std::set<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(fx.lists.path()))
        files.insert(std::filesystem::relative(e.path(), fx.lists.path()).string());
    EXPECT_EQ(files, (std::set<std::string>{"ListaCalculo", "ListaCalculo/abril.xml"}));

    // No text at all means the question was cancelled. Unlike an empty name, which is refused with
    // a message, this ends quietly.
    fx.io.clear();
    fx.io.queueText(std::nullopt);
    w->userClick("Button3");
    EXPECT_TRUE(fx.io.shown.empty());
}

TEST_F(ListWindow, AbrirReplacesTheListAndABrokenFileLeavesItAsItWas) {
    BatchList saved;
    saved.append(listRow(2000001));
    std::filesystem::create_directories(fx.listFolder());
    writeListFile(saved, fx.listFolder() / "maio.xml");
    std::ofstream(fx.listFolder() / "quebrado.xml") << "<DATAPACKET><METADATA>";
    addRows(3);
    // Disabled by hand so that the later check shows that opening a list enables it.
    w->setEnabled("btCalcular", false);

    fx.io.queueFile((fx.listFolder() / "quebrado.xml").string());
    w->userClick("Button4");
    EXPECT_EQ(lote->csDados.size(), 3u);
    ASSERT_EQ(fx.io.shown.size(), 1u);
    // The message must name the file, and the three rows stay because a failed read does not touch
    // the list.
    EXPECT_NE(fx.io.shown[0].message.text.find("quebrado.xml"), std::string::npos);

    fx.io.queueFile(std::nullopt);
    w->userClick("Button4");
    EXPECT_EQ(lote->csDados.size(), 3u);

    fx.io.queueFile((fx.listFolder() / "maio.xml").string());
    w->userClick("Button4");
    EXPECT_EQ(lote->csDados, saved);
    EXPECT_EQ(w->text("eQtd"), "Qtd.: 1");
    EXPECT_EQ(cell(0, Field::Codigo), "2000001");
    // A list opened with rows can be run and simulated at once; one without rows cannot.
    EXPECT_TRUE((*w)["btCalcular"].enabled);
    EXPECT_TRUE((*w)["btSimular"].enabled);
    // The count covers the broken file, the cancelled choice and the good one. Each question
    // starts in the list folder.
    ASSERT_EQ(fx.io.filesAsked.size(), 3u);
    EXPECT_EQ(fx.io.filesAsked[0].choice.folder, fx.listFolder().string());

    writeListFile(BatchList{}, fx.listFolder() / "vazia.xml");
    fx.io.queueFile((fx.listFolder() / "vazia.xml").string());
    w->userClick("Button4");
    EXPECT_TRUE(lote->csDados.empty());
    EXPECT_FALSE((*w)["btCalcular"].enabled);
    EXPECT_FALSE((*w)["btSimular"].enabled);
}

// What the window offers is worked out from the rows of the opened file. One new price is enough
// for a run with prices, as in the first case, where the second row has none. Continuing needs
// both a row with a mark and a row without one; "NÃO" counts as a mark just as "SIM" does, so the
// last case has nothing left to continue.
TEST_F(ListWindow, AListOpenedWithNewPricesRunsWithThemAndOneLeftPartWayCanBeContinued) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, const char*>> rows;  // new price 1, mark
        bool prices;                                       // the run calculates prices
        bool continuar;
    };
    const Case cases[] = {
        {"new prices, none run", {{31.5, ""}, {0, ""}}, true, false},
        {"no new prices: flags only", {{0, ""}, {0, ""}}, false, false},
        {"run part-way", {{31.5, "SIM"}, {40, "NÃO"}, {29.9, ""}}, true, true},
        {"run to its end", {{31.5, "SIM"}, {40, "NÃO"}}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case keeps the options set by the previous file from passing for
        // those of this one.
        open();
        BatchList saved;
        for (const auto& [price, mark] : c.rows) {
            BatchList::Row r = listRow(1000001 + static_cast<long long>(saved.size()), 80);
            // Written even when it is zero, because the row from listRow already has a new cash
            // price, which would turn the flags-only case into one with prices.
            r[index(Field::NovoPreco1)] = price;
            if (*mark) r[index(Field::Calculado)] = std::string(mark);
            saved.append(r);
        }
        std::filesystem::create_directories(fx.listFolder());
        writeListFile(saved, fx.listFolder() / "lista.xml");
        fx.io.queueFile((fx.listFolder() / "lista.xml").string());
        w->userClick("Button4");
        ASSERT_EQ(lote->csDados.size(), c.rows.size());
        EXPECT_EQ(lote->CalculatePrices, c.prices);
        EXPECT_EQ(lote->Result().options.calculatePrices, c.prices);
        EXPECT_EQ((*w)["eNaoCalcular"].enabled, c.prices);
        EXPECT_EQ(w->isShowing("btContinuar"), c.continuar);
        if (c.continuar) {
            // The script runs while the window is modal, which is when the click can close it and
            // leave its mark in the result.
            fx.io.onModal = [&](Window& shown) {
                shown.userClick("btContinuar");
                return Answer::Ok;
            };
            fx.io.showModal(*w);
            EXPECT_EQ(lote->Result().closedBy, ListWindowClose::Continuar);
        }
    }
}

// Executar and Simular both end the modal window with Ok, so a caller has to look at closedBy to
// tell a real run from a simulation. Every case, the close box included, must hand back the rows
// and save them to CalcTemp.xml.
TEST_F(ListWindow, ClosingInAnyWaySavesTheWorkingListAndOnlyExecutarAsksForARun) {
    struct Case {
        const char* how;
        const char* button;  // nullptr: the close box
        Answer answer;
        ListWindowClose closedBy;
    };
    const Case cases[] = {
        {"Executar", "btCalcular", Answer::Ok, ListWindowClose::Executar},
        {"Simular", "btSimular", Answer::Ok, ListWindowClose::Simular},
        {"Fechar", "btFechar", Answer::Cancel, ListWindowClose::Fechar},
        {"the close box leaves it", nullptr, Answer::Cancel, ListWindowClose::Fechar},
    };
    for (const Case& c : cases) {
        // The folder is removed before each case; otherwise the working list saved by the case
        // before would satisfy the check.
        std::filesystem::remove_all(fx.listFolder());
        open();
        addRows(2);
        fx.io.onModal = [&](Window& shown) {
            // With no button the script clicks nothing, which plays the close box. The Ok it
            // returns does not become the window's answer: Cancel is expected there.
            if (c.button) shown.userClick(c.button);
            return Answer::Ok;
        };
        EXPECT_EQ(fx.io.showModal(*w), c.answer) << c.how;
        EXPECT_EQ(lote->Result().closedBy, c.closedBy) << c.how;
        EXPECT_EQ(lote->Result().rows, lote->csDados) << c.how;
        const auto working = fx.listFolder() / "CalcTemp.xml";
        ASSERT_TRUE(std::filesystem::exists(working)) << c.how;
        EXPECT_EQ(readListFile(working), lote->csDados) << c.how;
    }
}

TEST_F(ListWindow, EscAndEnterOutsideTheInsertPanelDoNotCloseTheWindow) {
    fx.io.onModal = [](Window& shown) {
        shown.userKey("eValor", Key::of(Key::Esc));
        shown.userKey("DBGrid1", Key::of(Key::Enter));
        return Answer::None;
    };
    fx.io.showModal(*w);
    EXPECT_EQ(w->modalResult(), Answer::Cancel);  // only the script's end closed it
    // A single entry shows that neither key opened another modal window, such as a message or a
    // dialog.
    EXPECT_EQ(fx.io.modalsShown, std::vector<std::string>{"TFrmLote"});
}

TEST_F(ListWindow, TheStopButtonShowsWhileALongOperationRunsAndHearsParar) {
    {
        // The object shows Parar for as long as it lives and hides it when destroyed, so the inner
        // block stands for one long operation and the button must be gone right after it.
        StopButtonShown parar(*lote);
        EXPECT_TRUE((*w)["btParar"].visible);
        EXPECT_FALSE(parar.stopRequested());
        w->userClick("btParar");
        EXPECT_TRUE(parar.stopRequested());
    }
    EXPECT_FALSE((*w)["btParar"].visible);
    StopButtonShown again(*lote);  // a new operation starts unstopped
    EXPECT_FALSE(again.stopRequested());
    // Besides the button, a stop can come from the poll of the interface. Removing the poll
    // afterwards must not undo the request, or an operation that asks several times could carry on
    // after being told to stop.
    fx.io.onStopPoll = [] { return true; };
    EXPECT_TRUE(again.stopRequested());
    fx.io.onStopPoll = nullptr;
    EXPECT_TRUE(again.stopRequested());  // once pressed, it stays pressed
}

}  // namespace
}  // namespace valtriq::batch
