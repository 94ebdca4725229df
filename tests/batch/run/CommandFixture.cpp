/*
 * Drives the batch price command from end to end with a scripted user and keeps what each result
 * window showed. The constructor seeds the database and installs default window callbacks; a test
 * then adjusts the rows, flags or callbacks and calls run(). There the first modal window is taken
 * as the list window and loaded with rows, and every later one is recorded in results before its
 * callback acts on it. The marks, table and store helpers turn outcomes into plain strings that
 * are easy to compare.
 */
#include "tests/batch/run/CommandFixture.h"

#include <cstdlib>

#include "batch/files/ListFile.h"
#include "batch/files/ListFolder.h"
#include "batch/forms/ListGrid.h"
#include "tests/batch/apply/TableText.h"

namespace valtriq::test {

using namespace valtriq::batch;

// Each product gets two PRODUTOS rows and one CALCULO row. With products = 2 the NR rows are
// 1000001 and 1000002, and the table 50 rows 5000001 and 5000002 point back to them through
// CODIGO_REFERENCIA. Zero products leaves the tables as they were.
BatchCommand::BatchCommand(int products) {
    ::setenv("VALTRIQ_LIST_DIR", listFolder().c_str(), 1);
    for (int i = 1; i <= products; ++i) {
        const std::string code = std::to_string(1000000 + i);
        const std::string code50 = std::to_string(5000000 + i);
        wb.db.exec(
            "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, CLASSE, FILO, CAT, "
            "TABELA, VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, VARENS6, CALC_AUTO) "
            "VALUES (" +
            code + ", " + code + ", 'PRODUTO " + code +
            "', 'ELETRICA', 'N', 100, 'NR', 40, 45, 50, 55, 60, 65, 'NAO')");
        wb.db.exec("INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, CAT, TABELA) VALUES (" +
                   code50 + ", " + code + ", 100, '50')");
        wb.db.exec(
            "INSERT INTO CALCULO (CODIGO, NOTA_FISCAL, PEDIDO, ICM_ENTRADA, ICM_SAIDA, "
            "VALOR_FABRICA) VALUES (" +
            code + ", 20, 20, 12, 18, 20)");
    }
    // Replaces the whole list. It contains every price seeded above, 40 to 65, and also the 70
    // that addImportedRow offers as a new price.
    wb.f().tbPrecosPadrao.assign(
        {1, 39, 40, 45, 49, 50, 55, 59, 60, 65, 69, 70, 75, 79, 80, 90, 100, 110, 200});
    wb.w().modify("chPrecoPadrao", [](Control& c) { c.checked = true; });
    wb.state.LastSpreadsheet = "/planilhas/fornecedor.xlsx";
    inListWindow = [](Window& lote) { lote.userClick("btCalcular"); };
    inResultWindow = [](Window& result, std::size_t) { result.userClick("btFechar"); };
}

// The variable is process-wide and is removed rather than restored, so fixtures must not overlap
// in lifetime.
BatchCommand::~BatchCommand() {
    ::unsetenv("VALTRIQ_LIST_DIR");
}

std::size_t addImportedRow(BatchList& rows, long long code) {
    const std::size_t r = rows.append();
    rows.set(r, Field::Codigo, code);
    rows.set(r, Field::CodRef, code);
    rows.set(r, Field::Produto, "PRODUTO " + std::to_string(code));
    rows.set(r, Field::Empresa, std::string("VARENS"));
    rows.set(r, Field::Perc, 0LL);
    rows.set(r, Field::RegraPrecoCalculo, static_cast<long long>(RuleIndividual));
    // These equal the prices the constructor seeds. Of the four new ones only the fourth differs,
    // 70 against 55; new prices 5 and 6 stay unset.
    const double current[] = {40, 45, 50, 55, 60, 65};
    const double given[] = {40, 45, 50, 70};
    for (int k = 1; k <= 6; ++k) rows.set(r, preco(k), current[k - 1]);
    for (int k = 1; k <= 4; ++k) rows.set(r, novoPreco(k), given[k - 1]);
    rows.set(r, Field::Flag3, std::string("7"));
    rows.set(r, Field::ABC, std::string("-"));
    rows.set(r, Field::Obs, std::string("-"));
    return r;
}

// An unmarked row becomes "-", so position still tells the row: an empty mark followed by X gives
// "- X".
std::string BatchCommand::marks(const BatchList& list) {
    std::string s;
    for (std::size_t r = 0; r < list.size(); ++r) {
        const std::string m = list.text(r, Field::Calculado);
        if (!s.empty()) s += ' ';
        s += m.empty() ? std::string("-") : m;
    }
    return s;
}

std::string BatchCommand::marks(const ResultSeen& seen) {
    std::string s;
    for (const std::string& m : seen.marks) {
        if (!s.empty()) s += ' ';
        s += m.empty() ? std::string("-") : m;
    }
    return s;
}

// Appends after rows already in the grid; a grid of another type makes the cast throw
// std::bad_cast.
void putRows(Window& lote, const BatchList& rows) {
    auto& grid = dynamic_cast<ListGrid&>(lote.grid("DBGrid1"));
    for (std::size_t r = 0; r < rows.size(); ++r) grid.append(rows.row(r));
}

void openRows(Window& lote, ScriptedInteraction& io, const BatchList& rows,
              const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "entrada.xml";
    writeListFile(rows, file);
    // Queued before the click, so the path is waiting when the button's handler asks for a file.
    io.queueFile(file.string());
    lote.userClick("Button4");
}

void BatchCommand::run() {
    // The handler below holds this local by reference, so it is usable only until run() returns;
    // each run() installs a new one and counts from zero.
    std::size_t modal = 0;
    wb.io.onModal = [this, &modal](Window& w) {
        if (modal++ == 0) {
            // Rows with new prices opened from a file run with their prices; put into the
            // grid, as a list opened without prices, they write only their other values.
            if (calculatePrices)
                openRows(w, wb.io, rows, listFolder());
            else
                putRows(w, rows);
            // Enabled by hand on both paths, so inListWindow can click either button however the
            // rows arrived.
            w.setEnabled("btCalcular", true);
            w.setEnabled("btSimular", true);
            inListWindow(w);
            return Answer::None;
        }
        ResultSeen seen;
        // As the run saved it; a list folder that cannot be written has none.
        try {
            seen.list = readListFile(workingListFile());
        } catch (const ListFileError&) {
        }
        auto& grid = dynamic_cast<ListGrid&>(w.grid("DBGrid1"));
        const Figure written[] = {Figure::Written1, Figure::Written2, Figure::Written3,
                                  Figure::Written4, Figure::Written5, Figure::Written6};
        for (std::size_t r = 0; r < static_cast<std::size_t>(grid.rowCount()); ++r) {
            seen.marks.push_back(
                grid.cellText(static_cast<int>(r), grid.columnOf(Field::Calculado)));
            seen.outcomes.push_back(grid.outcomeText(r));
            WrittenPrices prices;
            for (std::size_t k = 0; k < 6; ++k) prices[k] = grid.figure(r, written[k]);
            seen.written.push_back(prices);
        }
        // Read from the main window, unlike the caption and buttons, which come from the result
        // window.
        seen.status = wb.w().text("StatusBar1");
        seen.caption = w.caption;
        seen.runEnabled = w["btCalcular"].enabled || w["btSimular"].enabled;
        seen.exportShown = w["btExportar"].visible;
        seen.continueShown = w["btContinuar"].visible;
        seen.percShown = w.grid("DBGrid1").columnVisible(spec(Field::Perc).gridPosition);
        seen.batchRunning = wb.state.BatchRunning;
        seen.batchSaving = wb.state.BatchSaving;
        // Stored before the callback, which can then look up its own entry by index; whatever it
        // clicks is not reflected in that entry.
        results.push_back(std::move(seen));
        inResultWindow(w, results.size() - 1);
        return Answer::None;
    };
    wb.io.onQuestion = [this](const Message& m) {
        // Only this exact caption gets the test's chosen answer; any other question is declined.
        return m.caption == "Confirmação" ? confirmation : Answer::No;
    };
    wb.w().dispatch([this] { command = ApplyBatch(wb.f(), session); });
}

// Reads the file afresh on each call and, unlike run(), lets a ListFileError reach the caller.
BatchList BatchCommand::workingList() const {
    return readListFile(workingListFile());
}

std::string BatchCommand::table(const std::string& sql) {
    return tableText(wb.db, sql);
}

// Sorting by the first column keeps the text comparable between a dump taken before a run and one
// taken after.
std::string BatchCommand::store() {
    return everyRow(wb.db) + table("SELECT * FROM N_PROMOCAO ORDER BY 1") + "\n" +
           table("SELECT * FROM N_COMPRAS ORDER BY 1") + "\n" +
           table("SELECT * FROM PRECO_ANTERIOR ORDER BY 1");
}

}  // namespace valtriq::test
