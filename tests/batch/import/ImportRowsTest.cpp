// Which sheet rows the import goes through, which it skips, what it reports and where an
// error stops it.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "batch/files/SheetError.h"
#include "tests/batch/import/ImportFixture.h"

namespace valtriq::test {
namespace {

using namespace valtriq::batch;

struct RowsScene : ImportScene {
    RowsScene() { layout.Origem = "C", layout.ABC = 'D'; }
    // A sheet row that gives its product a list row: an ABC class.
    void classRow(long long row, long long code, const std::string& store = "VARENS") {
        codeRow(row, static_cast<double>(code), store);
        put(at('D', row), "a");
    }
};

using ImportRows = ImportTest<RowsScene>;

TEST_F(ImportRows, TheFirstRowWithABlankCodeIsTheLastHandled) {
    for (long long code : {1000001, 1000002, 1000003}) family(code, {});
    for (long long row = 2; row <= 4; ++row) classRow(row, 1000000 + row - 1);
    // Row 5 has a store but no code: handled (code 0 is not in the store), then the loop ends.
    put("B5", "VARENS");
    classRow(6, 1000001);

    std::vector<std::pair<long long, long long>> progress;
    const ImportResult result = import(
        "VARENS", 0, {[&](long long n, long long total) { progress.emplace_back(n, total); }});
    EXPECT_EQ(result.rowsHandled, 4);
    EXPECT_EQ(listCodes(), (std::vector<long long>{1000001, 1000002, 1000003}));
    EXPECT_EQ(io.texts(), (std::vector<std::string>{"Código 0 não encontrado"}));
    EXPECT_EQ(progress,
              (std::vector<std::pair<long long, long long>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
}

TEST_F(ImportRows, AZeroCodeDoesNotEndTheLoop) {
    family(1000001, {});
    codeRow(2, 0.0);
    classRow(3, 1000001);
    EXPECT_EQ(import().rowsHandled, 3);
    EXPECT_EQ(listCodes(), (std::vector<long long>{1000001}));
    EXPECT_EQ(io.texts(), (std::vector<std::string>{"Código 0 não encontrado"}));
}

TEST_F(ImportRows, TheHeaderLineSetsTheFirstRow) {
    family(1000001, {});
    family(1000002, {});
    layout.Cabecalho = 3;
    classRow(3, 1000001);  // the header line itself
    classRow(4, 1000002);
    import();
    EXPECT_EQ(listCodes(), (std::vector<long long>{1000002}));
}

TEST_F(ImportRows, CodeCellsReadAsTheStoreKeepsCodes) {
    struct Case {
        CellValue cell;
        long long code;
    };
    const Case cases[] = {
        {1234567.5, 1234568},  {1234566.5, 1234566},
        {1234567.49, 1234567}, {std::string(" 1234569 "), 1234569},
        {1234570.0, 1234570},
    };
    for (const Case& c : cases) family(c.code, {});
    long long row = 2;
    for (const Case& c : cases) {
        codeRow(row, c.cell);
        put(at('D', row++), "b");
    }
    import();
    std::vector<long long> expected;
    for (const Case& c : cases) expected.push_back(c.code);
    EXPECT_EQ(listCodes(), expected);
    for (std::size_t r = 0; r < list.size(); ++r)
        EXPECT_EQ(list.integer(r, Field::CodRef), expected[r]);
}

TEST_F(ImportRows, RowsOfOtherStoresAreSkippedSilently) {
    family(1000001, {});
    family(1000002, {});
    family(1000003, {});
    classRow(2, 1000001, " varens ");  // trimmed and upper-cased, it is the batch store
    classRow(3, 1000002, "DORVALEX");
    classRow(4, 1000003, "");
    classRow(5, 9999999, "DORVALEX");  // not in the store, but not the batch's either
    import();
    EXPECT_EQ(listCodes(), (std::vector<long long>{1000001}));
    EXPECT_TRUE(io.shown.empty());
}

TEST_F(ImportRows, WithoutAStoreColumnEveryRowIsTheBatchStores) {
    layout.Empresa.clear();
    family(1000001, {});
    family(1000002, {});
    classRow(2, 1000001, "DORVALEX");
    classRow(3, 1000002, "");
    EXPECT_EQ(import().rowsHandled, 3);
    EXPECT_EQ(listCodes(), (std::vector<long long>{1000001, 1000002}));
    // The blank row that ends the sheet is the batch store's as well: code 0, handled as it
    // is under a store column naming the store.
    EXPECT_EQ(io.texts(), (std::vector<std::string>{"Código 0 não encontrado"}));
}

TEST_F(ImportRows, CodesNotInTheStoreAreReportedInSheetOrder) {
    // More rows than one statement reads, with gaps, repeats and other stores' rows.
    std::vector<std::string> expectedMessages;
    std::vector<long long> expectedCodes;
    long long row = 2;
    for (long long n = 0; n < 700; ++n) {
        const long long code = 1000000 + n % 650;  // the last 50 come again
        const bool inStore = code % 7 != 3;
        if (n < 650 && inStore) family(code, {});
        const bool ours = n % 11 != 5;
        classRow(row++, code, ours ? "VARENS" : "QUILMETA");
        if (!ours) continue;
        if (inStore)
            expectedCodes.push_back(code);
        else
            expectedMessages.push_back("Código " + std::to_string(code) + " não encontrado");
    }
    import();
    EXPECT_EQ(io.texts(), expectedMessages);
    EXPECT_EQ(listCodes(), expectedCodes);
    for (const auto& shown : io.shown) {
        EXPECT_EQ(shown.message.icon, MessageIcon::Error);
        EXPECT_EQ(shown.message.buttons, MessageButtons::Ok);
    }
}

TEST_F(ImportRows, AnErrorEndsTheImportAndTheRowsBeforeItStay) {
    struct Case {
        const char* what;
        std::function<void(RowsScene&)> arrange;  // the failing row is row 3
        std::string message;
    };
    const Case cases[] = {
        {"a code that is no number", [](RowsScene& t) { t.codeRow(3, std::string("12A")); },
         "Erro: célula A3: '12A' is not a valid integer value"},
        {"another store's row whose code is text",
         [](RowsScene& t) { t.codeRow(3, std::string("x"), "DORVALEX"); },
         "Erro: célula A3: 'x' is not a valid integer value"},
        {"an origin that is no integer",
         [](RowsScene& t) {
             t.classRow(3, 1000002);
             t.put("C3", 2.5);
         },
         "Erro: célula C3: '2,5' is not a valid integer value"},
        {"a flag 6 that is no integer",
         [](RowsScene& t) {
             t.layout.Flag[5] = 'E';
             t.classRow(3, 1000002);
             t.put("E3", std::string("sim"));
         },
         "Erro: célula E3: 'sim' is not a valid integer value"},
        {"a flag 2 given as a letter (flags are whole numbers)",
         [](RowsScene& t) {
             t.layout.Flag[1] = 'E';
             t.classRow(3, 1000002);
             t.put("E3", std::string("N"));
         },
         "Erro: célula E3: 'N' is not a valid integer value"},
        {"a price with a full stop",
         [](RowsScene& t) {
             t.prices(PriceGroup::Normal, {"F", "G"}, RuleIndividual);
             t.codeRow(3, 1000002.0);
             t.put("F3", 12.0);
             t.put("G3", std::string("12.50"));
         },
         "Erro: célula G3: '12.50' is not a valid floating point value"},
    };
    family(1000001, {});
    family(1000002, {});
    const ColumnLayout base = layout;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newSheet();
        layout = base;
        classRow(2, 1000001);
        c.arrange(*this);
        classRow(4, 1000001);
        EXPECT_EQ(importError(), c.message);
        EXPECT_EQ(listCodes(), (std::vector<long long>{1000001}));
    }
}

// A character the store's code page does not hold is told, naming the cell and the
// character, and the row is taken: the buyer decides (the run refuses such a row alone).
TEST_F(ImportRows, ACharacterTheStoreCannotHoldIsToldWithItsCell) {
    layout.Obs = "F";
    family(1000001, {});
    codeRow(2, 1000001.0);
    put("F2", std::string("REVER \xE2\x98\x83 PRECO"));  // a snowman
    codeRow(3, 1000001.0);
    put("F3", std::string("AÇÃO € JÁ"));  // all of it in the code page
    EXPECT_EQ(importError(), "");
    EXPECT_EQ(listCodes(), (std::vector<long long>{1000001, 1000001}));
    EXPECT_EQ(io.texts(),
              std::vector<std::string>{"Célula F2: o caractere \"\xE2\x98\x83\" não existe no "
                                       "código de página da loja; a linha será recusada na "
                                       "execução se não for corrigida."});
}

TEST_F(ImportRows, ANonIntegerOriginOfARowThatSetsNothingIsNoError) {
    family(1000001, {});
    codeRow(2, 1000001.0);
    put("C2", std::string("nacional"));
    EXPECT_EQ(importError(), "");
    EXPECT_TRUE(list.empty());
}

TEST_F(ImportRows, ALetterThatIsNoColumnNamesTheRowAndTheLetter) {
    struct Case {
        const char* what;
        std::function<void(ColumnLayout&)> set;
        std::string message;
    };
    const Case cases[] = {
        {"code column A1", [](ColumnLayout& l) { l.Codigo = "A1"; },
         "Erro: linha 2, coluna \"A1\": Endereço de célula inválido: \"A12\""},
        {"store column 4", [](ColumnLayout& l) { l.Empresa = "4"; },
         "Erro: linha 2, coluna \"4\": Endereço de célula inválido: \"42\""},
        {"origin column blank", [](ColumnLayout& l) { l.Origem = " "; },
         "Erro: linha 2, coluna \" \": Endereço de célula inválido: \" 2\""},
        {"no code column", [](ColumnLayout& l) { l.Codigo.clear(); },
         "Erro: linha 2, coluna \"\": Endereço de célula inválido: \"2\""},
        {"price column past the last column",
         [](ColumnLayout& l) {
             l.Tabelas[0].Preco[1] = "XFE";
             l.Tabelas[0].HasPrices = true;
         },
         "Erro: linha 2, coluna \"XFE\": Endereço de célula inválido: \"XFE2\""},
    };
    family(1000001, {});
    const ColumnLayout base = layout;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newSheet();
        layout = base;
        classRow(2, 1000001);
        c.set(layout);
        EXPECT_EQ(importError(), c.message);
    }
}

TEST_F(ImportRows, ADatabaseErrorNamesTheRow) {
    family(1000001, {});
    classRow(2, 1000001, "DORVALEX");
    classRow(3, 1000001);
    // The previous prices are read once a group takes them; their table is gone.
    layout.group(PriceGroup::T90000).RegraPrecoCalculo = RulePrecoAnterior;
    db.exec("DROP TABLE PRECO_ANTERIOR");
    const std::string message = importError();
    EXPECT_EQ(message.rfind("Erro: linha 3: ", 0), 0u) << message;
    EXPECT_NE(message.find("PRECO_ANTERIOR"), std::string::npos) << message;
}

TEST_F(ImportRows, StoppingKeepsTheRowsReadSoFar) {
    for (long long code = 1000001; code <= 1000005; ++code) {
        family(code, {});
        classRow(code - 999999, code);
    }
    long long seen = 0;
    const ImportResult result =
        import("VARENS", 0, {[&](long long n, long long) { seen = n; }, [&] { return seen == 3; }});
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.rowsHandled, 3);
    EXPECT_EQ(listCodes(), (std::vector<long long>{1000001, 1000002, 1000003}));
}

TEST_F(ImportRows, TheStoreIsReadAsTheImportReachesTheRows) {
    // A product saved while the sheet is read counts when its row comes up: the families are
    // read a stretch of rows at a time, not all before the first row, so the window can tell
    // how far the import is while it reads the store.
    const long long rows = kRowsReadTogether + 1;
    const long long last = 1000000 + rows;
    for (long long n = 1; n <= rows; ++n) {
        if (n != rows) family(1000000 + n, {});
        classRow(n + 1, 1000000 + n);
    }
    bool saved = false;
    const ImportResult result = import("VARENS", 0, {[&](long long handled, long long) {
                                           if (handled == 1 && !saved) family(last, {});
                                           saved = true;
                                       }});
    EXPECT_EQ(result.rowsHandled, rows + 1);
    EXPECT_TRUE(io.shown.empty()) << io.texts().front();
    ASSERT_EQ(list.size(), static_cast<std::size_t>(rows));
    EXPECT_EQ(listCodes().back(), last);
}

TEST_F(ImportRows, TheSheetIsOpenedByTheLayoutsWorksheetNumber) {
    family(1000001, {});
    classRow(2, 1000001);
    writeSheet();
    layout.Aba = 2;
    try {
        openImportSheet(sheetFile(), layout);
        ADD_FAILURE() << "a worksheet past the last one opened";
    } catch (const SheetError& e) {
        EXPECT_EQ(std::string(e.what()), "A planilha fornecedor.xlsx não tem a aba 2 (tem 1 aba)");
    }
    layout.Aba = 1;
    EXPECT_EQ(openImportSheet(sheetFile(), layout).name(), "Lista");
}

TEST_F(ImportRows, AFileThatIsNoSpreadsheetIsRefused) {
    const std::string file = dir.file("lista.xlsx");
    {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        std::fputs("PK\x03\x04 not really a zip", out);
        std::fclose(out);
    }
    EXPECT_THROW(openImportSheet(file, layout), SheetError);
    EXPECT_THROW(openImportSheet(dir.file("missing.xlsx"), layout), SheetError);
}

}  // namespace
}  // namespace valtriq::test
