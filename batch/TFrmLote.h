#pragma once
// The batch list window: the list csDados in the grid DBGrid1, the options the run reads
// when the window closes, and the commands around the grid (import, percentage, table
// removal, save and open, delete and insert). Closing it in any way writes the list to the
// working list file. A window model; the screen shows it as a resizable dialog.

#include <filesystem>
#include <string>

#include "batch/BatchList.h"
#include "batch/BatchSession.h"
#include "batch/ColumnLayout.h"
#include "batch/ListGrid.h"
#include "hostdb/Database.h"
#include "model/Window.h"

namespace valtriq {
class FormContext;
class TFormPrincipal;
}  // namespace valtriq

namespace valtriq::batch {

class TFrmLote {
  public:
    // Reads the column layout beside the form's dbconfig.ini.
    TFrmLote(TFormPrincipal& form, BatchSession& session);
    ~TFrmLote();
    TFrmLote(const TFrmLote&) = delete;
    TFrmLote& operator=(const TFrmLote&) = delete;

    Window w;
    TFormPrincipal& form;  // its interaction, its store connection, the selected store
    BatchSession& session;
    BatchList csDados;
    ListGrid grid{csDados};  // the rows of DBGrid1; change csDados through it
    ColumnLayout layout;
    std::string BatchStore;  // set before the window is shown
    bool StopAsked = false;  // "Parar" was pressed

    // config_columns.ini beside the form's dbconfig.ini (or the file the form names in its
    // place), read into `layout`.
    std::filesystem::path layoutFile() const;
    void LoadLayout();

    // Which grid columns show, prices or not, by the column layout.
    void ShowColumnsFor(bool prices);
    void ShowPercColumn(bool shown);
    // The percentage of the spin box eValor.
    long long Percentage() const;
    // "Executar" (and "Simular" beside it) is enabled exactly when the list has rows.
    void EnableRunWhenRows();
    void SetRunEnabled(bool enabled);
    // The window shows a run's result: "Executar" and "Simular" disabled, the export
    // offered, and "Continuar" when rows were left unmarked by a stop or an error.
    void ShowAsResult(bool canContinue);

    // A row at the end of the list, shown and current; returns its index.
    std::size_t AppendRow(BatchList::Row values);

    // The commands.
    void Todos();
    void LimparLista();
    void DeletarItem();
    void Salvar();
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
    void build();
    void bind();
    void showCount();
    bool insertCode();

    // Statements on the store connection, each in a transaction of its own.
    hostdb::Transaction traLote;
    hostdb::Query qryLote;
};

}  // namespace valtriq::batch
