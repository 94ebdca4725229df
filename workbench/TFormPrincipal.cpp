#include "workbench/TFormPrincipal.h"

#include <algorithm>

#include "controls/Principal.h"
#include "stores/Stores.h"
#include "workbench/ErrorLog.h"
#include "workbench/FrmLog.h"

namespace valtriq {

using namespace controls::principal;

TFormPrincipal::TFormPrincipal(WorkbenchState& s, Interaction& i)
    : FormContext(s, i), MainConnection(s) {
    w.onClick(eLojas, [this] { eLojasClick(); });
    w.onClick(Button1, [this] { showFrmLog(io); });
    // Esc returns to the product code; the save's key preview, bound after this one,
    // handles the other keys.
    w.onKeyPreview([this](Key& key) {
        if (key.code == Key::Esc) w.setFocus(eCodigo);
    });
}

TFormPrincipal::~TFormPrincipal() = default;

void TFormPrincipal::FormCreate() {
    w.setErrorHandler([this](const std::exception& e) { HandleException(e); });
    for (const auto l : {lblProduto, lblItens, lblCodigo}) w.setText(l, "");
    w.modify(eCodigo, [](Control& c) { c.rightToLeft = true; });
    DisablePromoTables();
}

void TFormPrincipal::FormClose() {
    // Every database the workbench kept attached goes with it.
    AIBQZV.detachAll();
}

void TFormPrincipal::eLojasClick() {
    const std::string entry = SelectedStore();
    if (entry != state.CurrentStore) {
        // A store whose database does not open is not picked: the list and the connection
        // go back to the store the workbench was on (the bike flag never left it).
        const std::string database = AIBQZV.databaseName();
        const bool wasConnected = AIBQZV.connected();
        const auto backToCurrentStore = [&] {
            const auto& items = w[eLojas].items;
            const auto it = std::find(items.begin(), items.end(), state.CurrentStore);
            w.setItemIndex(eLojas, it == items.end() ? -1 : static_cast<int>(it - items.begin()));
            try {
                AIBQZV.close();
                AIBQZV.setDatabaseName(database);
                if (wasConnected) AIBQZV.open();
            } catch (...) {
                // The store that did not open is the failure to report.
            }
        };
        try {
            ConnectStore();
        } catch (const hostdb::DatabaseError& e) {
            backToCurrentStore();
            throw hostdb::DatabaseError(
                "Não foi possível abrir o banco de dados da loja " + entry + "\n" + e.what(),
                e.sqlCode(), e.gdsCodes());
        } catch (...) {
            backToCurrentStore();
            throw;
        }
    }
    state.CurrentStore = entry;
    w.setFocus(eCodigo);
}

void TFormPrincipal::ConnectStore() {
    const std::string store = SelectedStore();
    if (store.empty()) return;
    AIBQZV.close();
    if (storeIndex(store)) AIBQZV.setDatabaseName(state.storeDatabase(store));
    AIBQZV.open();
    state.IsBikeStore = isBikeStoreCode(store);
}

void TFormPrincipal::HandleException(const std::exception& error) {
    const std::string focused = w.focused();
    const std::string message = error.what();
    const auto* database = dynamic_cast<const hostdb::DatabaseError*>(&error);
    if (database != nullptr && database->lostLock()) {
        // Start afresh on the same database, on an attachment of its own; the user repeats
        // the operation.
        try {
            AIBQZV.detach();
            AIBQZV.open();
        } catch (...) {
        }
    }
    LogError(logFolder(), ErrorRecord{message, errorTypeName(error), focused, Caption});
    // The operation is abandoned: its status message goes with it, from the panel and from
    // the status line, which would otherwise go on naming work that is no longer done.
    w.setVisible(Panel1, false);
    w.modify(StatusBar1, [](Control& c) { c.text.clear(); });
    io.showMessage(
        Message{message + "\r\rPara mais informações fale com o Administrador do Sistema",
                {},
                MessageIcon::Information,
                MessageButtons::Ok});
}

}  // namespace valtriq
