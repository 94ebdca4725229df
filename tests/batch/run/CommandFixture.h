#pragma once
// The batch command run through "Automático" on the whole workbench over a fresh store
// database: products 1000001 .. 100000n, each with a 50 000 code, a last calculation and
// prices 40, 45, 50, 55, 60, 65; standard values to round to; the list folder in a
// temporary folder of its own. The list window gets the fixture's rows as an import would
// leave them and is closed with "Executar" (or what the test does instead); the confirmation
// is answered Yes; each result window is looked at (its list as the run saved it) and closed
// with "Fechar", unless the test does something else there.

#include <functional>
#include <string>
#include <vector>

#include "batch/forms/TFrmLote.h"
#include "batch/list/BatchList.h"
#include "batch/run/ApplyBatch.h"
#include "tests/persist/PersistFixture.h"

namespace valtriq::test {

// A row of the product's code as an import leaves it: rule "Individual", the current prices
// 40, 45, 50, 55, 60, 65, new prices 1 to 4 of 40, 45, 50, 70, flag 3 "7", no ABC class, no
// remark; returns its index.
std::size_t addImportedRow(batch::BatchList& rows, long long code);

// What a result window showed.
struct ResultSeen {
    batch::BatchList list;  // its rows, as loaded from the working list
    // By row, as the grid shows them: the "Gravado" mark, the "Resultado", the prices written.
    std::vector<std::string> marks;
    std::vector<std::string> outcomes;
    std::vector<batch::WrittenPrices> written;
    std::string status;  // the main window's status line
    std::string caption;
    bool runEnabled = true;  // "Executar" or "Simular" enabled
    bool exportShown = false;
    bool continueShown = false;
    bool percShown = false;
    bool batchRunning = true;
    bool batchSaving = false;
};

class BatchCommand {
  public:
    explicit BatchCommand(int products = 5);
    ~BatchCommand();

    TempDir lists;
    Workbench wb{"VARENS", Behaviour::Whole};
    batch::BatchSession session;
    batch::BatchCommandResult command;  // what the command handed back
    batch::BatchList rows;              // put into the list window

    std::size_t addRow(long long code) { return addImportedRow(rows, code); }
    // The marks of the list, "SIM NÃO - ..." with "-" for a row not marked.
    static std::string marks(const batch::BatchList& list);
    // The marks a result window showed, the same way.
    static std::string marks(const ResultSeen& seen);

    // In the list window; the default ticks nothing and presses "Executar".
    std::function<void(Window&)> inListWindow;
    // In each result window after it was seen; the default presses "Fechar".
    std::function<void(Window&, std::size_t index)> inResultWindow;
    Answer confirmation = Answer::Yes;
    // The list sets prices, as an import with price columns leaves it; false: a list opened
    // from a file.
    bool calculatePrices = true;
    std::vector<ResultSeen> results;

    // Presses "Automático" and lets the command run to its end.
    void run();
    // The working list file as the command left it.
    batch::BatchList workingList() const;

    // Everything the rows can change in the store, for comparing before and after.
    std::string store();
    std::string table(const std::string& sql);
    std::filesystem::path listFolder() const { return lists.path() / "ListaCalculo"; }
};

// Puts the rows into the list window's grid as an import does.
void putRows(Window& lote, const batch::BatchList& rows);
// Opens the rows with "Abrir", from a list file written in `folder`.
void openRows(Window& lote, ScriptedInteraction& io, const batch::BatchList& rows,
              const std::filesystem::path& folder);

}  // namespace valtriq::test
