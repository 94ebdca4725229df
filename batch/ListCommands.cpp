// The list window's commands over the list: the percentage for every row, emptying,
// deleting a row, saving under a name, opening a saved list, and closing.

#include <string>

#include "batch/TFrmLote.h"
#include "batch/files/ListFile.h"
#include "batch/files/ListFolder.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

namespace {

void tell(TFrmLote& l, const std::string& text, MessageIcon icon = MessageIcon::Information) {
    l.form.io.showMessage({text, "", icon, MessageButtons::Ok});
}

// A typed list name names a file of the list folder and nothing else: no folder of its
// own, no way up.
bool namesAListFile(const std::string& name) {
    if (name.find_first_not_of(' ') == std::string::npos) return false;
    if (name.find_first_of("/\\") != std::string::npos || name.find('\0') != std::string::npos)
        return false;
    // Two dots in a row are refused anywhere, so "a..b" is turned down too.
    return name.find("..") == std::string::npos;
}

}  // namespace

void TFrmLote::Todos() {
    SetRunEnabled(true);
    const long long perc = Percentage();
    ShowPercColumn(perc != 0);
    for (std::size_t row = 0; row < csDados.size(); ++row) {
        csDados.set(row, Field::Perc, perc);
        const double price2 = csDados.number(row, Field::Preco2);
        // The base is the row's Preco2, not Valor: 10 percent on 50 gives 10 * 50 * 0.01 + 50 =
        // 55.
        csDados.set(row, Field::NovoPreco2, static_cast<double>(perc) * price2 * 0.01 + price2);
        // Emptied so that no cost or profit from before the new price stays in the row.
        csDados.setNull(row, Field::CustoSaida);
        csDados.setNull(row, Field::Lucro);
        grid.rowStored(row);
    }
    grid.setCurrentRow(0);
}

void TFrmLote::LimparLista() {
    // Emptying cannot be undone: a careless Enter says no.
    const Message question{"Confirma limpar lista ativa?", "Confirmação", MessageIcon::Question,
                           MessageButtons::YesNo, Answer::No};
    if (form.io.showMessage(question) == Answer::Yes) grid.clear();
    EnableRunWhenRows();
}

void TFrmLote::DeletarItem() {
    // A negative number means no current row; the test has to precede the cast, which would turn
    // -1 into a huge index.
    if (grid.currentRow() >= 0) grid.remove(static_cast<std::size_t>(grid.currentRow()));
    EnableRunWhenRows();
}

void TFrmLote::Salvar() {
    ensureListFolder();
    const std::optional<std::string> name =
        form.io.askText({"Salvar Arquivo", "Digite o nome do arquivo a ser salvo", ""});
    if (!name) return;
    if (!namesAListFile(*name)) {
        tell(*this, "Nome de arquivo inválido: " + *name, MessageIcon::Error);
        return;
    }
    writeListFile(csDados, namedListFile(*name));
    // Told only once the write has returned, so a write that throws reports no success.
    tell(*this, "Lista Salva");
}

void TFrmLote::Abrir() {
    const FileChoice choice{
        "Abrir", listFolder().string(), {"Listas (*.xml)", "Todos os arquivos (*)"}, "", "xml"};
    const std::optional<std::string> path = form.io.chooseFileToOpen(choice);
    if (!path) return;
    try {
        loadListFile(csDados, *path);
    } catch (const ListFileError& e) {
        tell(*this, e.what(), MessageIcon::Error);
        return;
    }
    grid.replaced();
    EnableRunWhenRows();
}

void TFrmLote::Fechar() {
    // Both flags are cleared before the window closes, so a run requested earlier does not stay
    // on.
    session.RunBatch = false;
    session.ContinueRun = false;
    w.closeModal(Answer::Cancel);
}

void TFrmLote::Executar() {
    session.RunBatch = true;
    // Set here as well as in Simular, so a value left by an earlier simulation does not carry over
    // into a real run.
    session.DryRun = false;
    w.closeModal(Answer::Ok);
}

void TFrmLote::Simular() {
    session.RunBatch = true;
    session.DryRun = true;
    w.closeModal(Answer::Ok);
}

void TFrmLote::SaveWorkingList() {
    ensureListFolder();
    writeListFile(csDados, workingListFile());
}

}  // namespace valtriq::batch
