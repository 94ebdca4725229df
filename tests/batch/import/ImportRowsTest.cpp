// The import over many rows: the codes the store lacks told in sheet order, a database error
// naming its row, stopping, the store read as the rows come, and the sheet the layout names.
// The import's cases that fit a table are folders under cases/ (ImportCasesTest).

#include <gtest/gtest.h>

#include <cstdio>

#include "batch/files/SheetError.h"
#include "tests/batch/import/ImportFixture.h"

namespace valtriq::test {
namespace {

using namespace valtriq::batch;

// Column C stays empty unless a test fills it, so the class in D is what makes a row worth
// listing. A row from codeRow alone sets nothing and gets no list row.
struct RowsScene : ImportScene {
    RowsScene() { layout.Origem = "C", layout.ABC = 'D'; }
    // A sheet row that gives its product a list row: an ABC class.
    void classRow(long long row, long long code, const std::string& store = "VARENS") {
        codeRow(row, static_cast<double>(code), store);
        put(at('D', row), "a");
    }
};

using ImportRows = ImportTest<RowsScene>;

TEST_F(ImportRows, CodesNotInTheStoreAreReportedInSheetOrder) {
    // More rows than one statement reads, with gaps, repeats and other stores' rows.
    std::vector<std::string> expectedMessages;
    std::vector<long long> expectedCodes;
    long long row = 2;
    for (long long n = 0; n < 700; ++n) {
        // Rows 650 to 699 use codes 1000000 to 1000049 again. A repeat counts each time: 1000002,
        // missing from the store, is reported for n = 2 and again for n = 652.
        const long long code = 1000000 + n % 650;  // the last 50 come again
        // 1000000 leaves 1 when divided by 7, so the first missing code is 1000002.
        const bool inStore = code % 7 != 3;
        // A repeated code must not be inserted twice.
        if (n < 650 && inStore) family(code, {});
        // The steps of 7 and 11 share no factor, so each mix of known or missing code and own or
        // other store occurs. At n = 16 the code is missing and the row is another store's, which
        // must stay silent.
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

TEST_F(ImportRows, ADatabaseErrorNamesTheRow) {
    family(1000001, {});
    // Another store's row needs no previous prices, so the error must name row 3 and not this one.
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
        // Code 1000001 goes to row 2 and 1000005 to row 6.
        classRow(code - 999999, code);
    }
    long long seen = 0;
    // The second callback asks whether to stop. It turns true once progress has reported the third
    // row, so that row is kept and the last two are not read.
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
        // The last product is left out here and is saved from the progress callback instead.
        if (n != rows) family(1000000 + n, {});
        classRow(n + 1, 1000000 + n);
    }
    bool saved = false;
    const ImportResult result = import("VARENS", 0, {[&](long long handled, long long) {
                                           // Runs after the first row, when the first stretch has
                                           // been read but the second has not. Had the whole sheet
                                           // been looked up beforehand, the last code would be
                                           // reported as not found.
                                           if (handled == 1 && !saved) family(last, {});
                                           saved = true;
                                       }});
    // The blank row after the last product is counted too.
    EXPECT_EQ(result.rowsHandled, rows + 1);
    // The streamed text is evaluated only on failure, when shown is not empty and front() is
    // valid.
    EXPECT_TRUE(io.shown.empty()) << io.texts().front();
    // Fatal, because back() on an empty list below would be undefined.
    ASSERT_EQ(list.size(), static_cast<std::size_t>(rows));
    EXPECT_EQ(listCodes().back(), last);
}

TEST_F(ImportRows, TheSheetIsOpenedByTheLayoutsWorksheetNumber) {
    family(1000001, {});
    classRow(2, 1000001);
    // No import runs in this test, so the workbook has to be written explicitly. It has a single
    // worksheet.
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
        // The block closes the file before it is opened again, so the bytes are on disk. The
        // extension and the first four bytes are those of a real xlsx, which leaves only the
        // content to give it away.
        std::FILE* out = std::fopen(file.c_str(), "wb");
        std::fputs("PK\x03\x04 not really a zip", out);
        std::fclose(out);
    }
    EXPECT_THROW(openImportSheet(file, layout), SheetError);
    // A missing file raises the same error type as an unreadable one, so callers need one handler
    // for both.
    EXPECT_THROW(openImportSheet(dir.file("missing.xlsx"), layout), SheetError);
}

}  // namespace
}  // namespace valtriq::test
