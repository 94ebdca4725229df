// "Tirar Tabela": the listed products leave the promotional tables of the selected store,
// all of them or one table, one statement per row in a transaction of its own.

#include <array>
#include <string>

#include "batch/forms/TFrmLote.h"
#include "controls/Lote.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

using namespace controls::lote;

namespace {

// One menu choice: `entry` serves as the menu text and as the table's name in the messages,
// `condition` as the tail of the DELETE, so it has to start with AND.
struct TableChoice {
    const char* entry;
    const char* condition;
};
// TODAS takes the rows whose CODREF is the product's code except the one whose own CODIGO equals
// it; the others take a range of CODIGO, both ends included.
constexpr std::array<TableChoice, 6> kChoices{{
    {"TODAS", "AND CODIGO <> CODREF"},
    {"50.000", "AND CODIGO BETWEEN 5000000 AND 5999999"},
    {"60.000", "AND CODIGO BETWEEN 6000000 AND 6999999"},
    {"70.000", "AND CODIGO BETWEEN 7000000 AND 7999999"},
    {"80.000", "AND CODIGO BETWEEN 8000000 AND 8999999"},
    {"90.000", "AND CODIGO BETWEEN 9000000 AND 9999999"},
}};

}  // namespace

void TFrmLote::TirarTabela() {
    PopupMenu menu{std::string(btnPromo.name()), {}};
    // The menu lists the choices in array order, so the picked index finds its own condition: 1 is
    // "50.000", codes 5000000 to 5999999. Without a pick nothing is asked or deleted.
    for (const TableChoice& c : kChoices) menu.items.emplace_back(c.entry);
    const std::optional<int> picked = form.io.popupMenu(menu);
    if (!picked) return;
    const TableChoice& choice = kChoices[static_cast<std::size_t>(*picked)];
    const std::string table = choice.entry;
    // Every listed family leaves the table at once: a careless Enter says no.
    Message question{"Deseja remover estes produtos da tabela " + table + " na empresa " +
                         form.state.CurrentStore + "?",
                     "Confirmação", MessageIcon::Question, MessageButtons::YesNo, Answer::No};
    if (form.io.showMessage(question) != Answer::Yes) return;

    const std::string sql =
        std::string("DELETE FROM TABELA WHERE CODREF = :Codigo\n") + choice.condition;
    // Counts the list's rows as they are taken up, whatever each DELETE matched, so it stays 0
    // only for an empty list.
    std::size_t processed = 0;
    try {
        for (std::size_t row = 0; row < csDados.size(); ++row) {
            ++processed;
            // Each row is committed before the next starts: a failure at the fourth row leaves the
            // first three done, and the rollback below concerns the fourth alone.
            traLote.start();
            qryLote.close();
            qryLote.setSql(sql);
            qryLote.param("Codigo").setInteger(csDados.integer(row, Field::Codigo));
            qryLote.execute();
            traLote.commit();
        }
    } catch (const std::exception&) {
        traLote.rollback();
        form.io.showMessage({"Ocorreu algum erro ao tenter remover os produtos da tabela " + table,
                             "", MessageIcon::Error, MessageButtons::Ok});
        return;
    }
    const std::string report =
        processed > 0 ? std::to_string(processed) + " produtos foram removidos da tabela " + table
                      : "Nenhum produto para ser removido da tabela " + table;
    form.io.showMessage({report, "", MessageIcon::Information, MessageButtons::Ok});
}

}  // namespace valtriq::batch
