// The list window's commands over the list: the percentage for every row, emptying,
// deleting a row, saving under a name, opening a saved list, and closing.

#include <string>

#include "batch/files/ListFile.h"
#include "batch/files/ListFolder.h"
#include "batch/forms/TFrmLote.h"
#include "controls/Lote.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

using namespace controls::lote;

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
        csDados.set(row, Field::NovoPreco2, static_cast<double>(perc) * price2 * 0.01 + price2);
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
    // A list whose rows hold new prices is run with them, as the import that made it left it.
    bool newPrices = false, marked = false, unmarked = false;
    for (std::size_t row = 0; row < csDados.size(); ++row) {
        for (int k = 1; k <= 6; ++k) newPrices = newPrices || csDados.number(row, novoPreco(k)) > 0;
        (csDados.text(row, Field::Calculado).empty() ? unmarked : marked) = true;
    }
    if (newPrices) {
        CalculatePrices = true;
        w.setEnabled(eNaoCalcular, true);
        ShowColumnsFor(true);
    }
    // A list a run left part-way (stopped, failed, or its program killed) is finished by
    // running the rows it has not marked.
    w.setVisible(btContinuar, marked && unmarked);
    EnableRunWhenRows();
}

void TFrmLote::Fechar() {
    ClosedBy = ListWindowClose::Fechar;
    w.closeModal(Answer::Cancel);
}

void TFrmLote::Executar() {
    ClosedBy = ListWindowClose::Executar;
    w.closeModal(Answer::Ok);
}

void TFrmLote::Simular() {
    ClosedBy = ListWindowClose::Simular;
    w.closeModal(Answer::Ok);
}

void TFrmLote::SaveWorkingList() {
    // A list folder that cannot be written (read-only, full) costs the working copy only:
    // said in a box of its own, and the window closes as asked.
    try {
        ensureListFolder();
        writeListFile(csDados, workingListFile());
    } catch (const std::exception& e) {
        tell(*this,
             "A lista de trabalho não pôde ser guardada (" + workingListFile().string() +
                 "): " + e.what(),
             MessageIcon::Warning);
    }
}

}  // namespace valtriq::batch
