#pragma once
// A store database, a form connected to it, a column layout and a sheet written cell by
// cell: what an import needs, a few lines per case.
//
//   layout.Origem = "C";
//   product(1000001);
//   put("A2", 1000001.0);  put("B2", "VARENS");  put("C2", 1.0);
//   import();
//
// A table of cases runs each case on a new sheet (newSheet) over the same database.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "batch/import/ImportSheet.h"
#include "batch/list/BatchList.h"
#include "batch/list/ColumnLayout.h"
#include "model/ScriptedInteraction.h"
#include "tests/batch/WrittenWorkbook.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "workbench/TFormPrincipal.h"
#include "workbench/WorkbenchState.h"

namespace valtriq::test {

using CellValue = std::variant<double, std::string, bool, WrittenFormula, WrittenDate>;

class ImportScene {
  public:
    ImportScene();
    virtual ~ImportScene() = default;

    // A row of Produtos; varens are prices 1 to 6.
    void product(long long code, long long reference, const std::string& tabela = "NR",
                 std::array<double, 6> varens = {}, const std::string& nome = "PNEU",
                 const std::string& tipo = "90/90-18", const std::string& cor = "PRETO");
    // A reference product with a code in each of the given tables ("50" ... "90").
    void family(long long code, const std::vector<int>& tables);
    void previousPrices(long long code, std::array<double, 6> prices);

    // Price letters and rule of a group; HasPrices follows the letters.
    void prices(batch::PriceGroup group, std::array<std::string, 6> letters, int rule);

    // A cell of the sheet by its address ("C7").
    void put(const std::string& address, CellValue value);
    // The address of a column's cell in a row: 'D' and 7 give "D7".
    static std::string at(char column, long long row);
    // A sheet row of the batch store's: the code in A and the store in B.
    void codeRow(long long row, CellValue code, const std::string& store = "VARENS");

    // Starts a case afresh on the same database: no cells, an empty list, nothing shown.
    void newSheet();

    std::string sheetFile() const { return dir.file("fornecedor.xlsx"); }
    void writeSheet() const;
    // Writes the sheet, opens it as the import opens it, and imports into `list`.
    batch::ImportResult import(const std::string& store = "VARENS", int percent = 0,
                               const batch::ImportProgress& progress = {});
    // The message of the error that ended the import, or "" when none did.
    std::string importError(const std::string& store = "VARENS");
    // A kept sheet file imported as it stands, into `list`; the message of the error that
    // ended the import, or "" when none did.
    std::string importFile(const std::filesystem::path& file, const std::string& store = "VARENS");

    // List rows by code, in list order.
    std::vector<long long> listCodes() const;
    // The list row of a code (fails the test when there is none).
    std::size_t rowOf(long long code) const;

    TempDir dir;
    FixtureDatabase db{Schema::Store};
    WorkbenchState state;
    ScriptedInteraction io;
    TFormPrincipal form{state, io};
    batch::ColumnLayout layout;
    batch::BatchList list;

  private:
    std::vector<WrittenCell> cells_;
};

// The scene as a test fixture.
template <class Scene = ImportScene>
class ImportTest : public ::testing::Test, public Scene {};

}  // namespace valtriq::test
