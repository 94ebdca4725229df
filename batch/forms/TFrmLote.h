#pragma once
// The batch list window: the list csDados in the grid DBGrid1, the options the run reads
// when the window closes, and the commands around the grid (import, percentage, table
// removal, save and open, delete and insert). Closing it in any way writes the list to the
// working list file. A window model; the screen shows it as a resizable dialog.

#include <filesystem>
#include <string>

#include "batch/apply/ApplyOptions.h"
#include "batch/forms/ListGrid.h"
#include "batch/list/BatchList.h"
#include "batch/list/ColumnLayout.h"
#include "hostdb/Database.h"
#include "model/Window.h"

namespace valtriq {
class FormContext;
class TFormPrincipal;
}  // namespace valtriq

namespace valtriq::batch {

// How the window was closed.
enum class ListWindowClose {
    Fechar,     // "Fechar" or the close box: nothing runs
    Executar,   // the list is run
    Simular,    // the list is run and every write undone
    Continuar,  // a result window: its unmarked rows are run
};

// What the window hands back when it closes: how, its rows, and the options of a run as its
// boxes left them.
struct ListWindowResult {
    ListWindowClose closedBy = ListWindowClose::Fechar;
    BatchList rows;
    RunOptions options;
};

class TFrmLote {
  public:
    // Reads the column layout beside the form's dbconfig.ini.
    explicit TFrmLote(TFormPrincipal& form);
    ~TFrmLote();
    TFrmLote(const TFrmLote&) = delete;
    TFrmLote& operator=(const TFrmLote&) = delete;

    Window w;
    TFormPrincipal& form;  // its interaction, its store connection, the selected store
    BatchList csDados;
    ListGrid grid{csDados};  // the rows of DBGrid1; change csDados through it
    ColumnLayout layout;
    std::string BatchStore;  // set before the window is shown
    bool StopAsked = false;  // "Parar" was pressed
    // Without a screen each row's message is shown as it comes; on one, the codes an import
    // finds the store lacks are told together at its end.
    bool ShowRowMessages = false;
    // The run calculates prices: an import with prices, rows typed in, or a list opened
    // whose rows hold new prices.
    bool CalculatePrices = false;
    ListWindowClose ClosedBy = ListWindowClose::Fechar;

    // The window's result, as it stands (read once it has closed).
    ListWindowResult Result() const;
    // The same, the rows moved out of the window: once it has closed, for good.
    ListWindowResult TakeResult();

    // config_columns.ini beside the form's dbconfig.ini (or the file the form names in its
    // place), read into `layout`, with the limit of the price variation.
    std::filesystem::path layoutFile() const;
    void LoadLayout();

    // Which grid columns show, prices or not, by the column layout.
    void ShowColumnsFor(bool prices);
    void ShowPercColumn(bool shown);
    // The percentage of the spin box eValor.
    long long Percentage() const;
    // "Executar" (and "Simular" beside it) is enabled exactly when the list has rows; never
    // in a window that shows a result.
    void EnableRunWhenRows();
    void SetRunEnabled(bool enabled);
    // The window shows a run's result: "Executar" and "Simular" disabled, and so are the
    // commands that would change the list or the store's tables ("Importar Excel", "Inserir
    // Item", "Tirar Tabela", "Limpar Lista"); the export offered, and "Continuar" when rows
    // were left unmarked by a stop or an error.
    void ShowAsResult(bool canContinue);
    // What the run made of each row, shown and exported with the list: its mark and in words
    // what was written for its code, and (when the run set prices) the prices it wrote beside
    // the list's; the variation then compares what was written.
    void ShowResults(std::vector<ShownResult> results, bool prices);

    // A row at the end of the list, shown and current; returns its index.
    std::size_t AppendRow(BatchList::Row values);

    // The commands.
    void Todos();
    void LimparLista();
    void DeletarItem();
    void Salvar();
    // A saved list replaces the list; it can be run when it has rows.
    void Abrir();
    void Fechar();
    void Executar();
    // Runs the list as "Executar" would and undoes every write at the end.
    void Simular();
    // In a result window: the rows not yet marked are run with the same options.
    void Continuar();
    // The list, with the grid's visible columns and titles, as an .xlsx workbook.
    void ExportarExcel();
    void TirarTabela();
    void InserirItem();
    void InsertKey(Key& key);
    void HideInsertPanel();
    // Writes the list to the working list file (its folder made when missing).
    void SaveWorkingList();

  private:
    ListWindowResult optionsResult() const;
    void bind();
    void showCount();
    bool insertCode();

    bool showsResult_ = false;
    // Statements on the store connection, each in a transaction of its own.
    hostdb::Transaction traLote;
    hostdb::Query qryLote;
};

}  // namespace valtriq::batch
