#include "workbench/TFormPrincipal.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "model/Errors.h"
#include "model/NumberText.h"
#include "workbench/CalculationRight.h"
#include "workbench/ErrorLog.h"
#include "workbench/FrmLog.h"
#include "workbench/HostFolder.h"
#include "workbench/form/ControlTable.h"
#include "workbench/form/StripControls.h"

namespace valtriq {

using controls::kStripBoxes;
using controls::kStripCodeLabels;
using controls::kStripFields;

TFormPrincipal::TFormPrincipal(WorkbenchState& s, Interaction& i)
    : w("TFormPrincipal"), state(s), io(i) {
    buildControls();
    w.onClick("eLojas", [this] { eLojasClick(); });
    w.onClick("Button1", [this] { showFrmLog(io); });
    // Esc returns to the product code; the save's key preview, bound after this one,
    // handles the other keys.
    w.onKeyPreview([this](Key& key) {
        if (key.code == Key::Esc) w.setFocus("eCodigo");
    });
}

TFormPrincipal::~TFormPrincipal() = default;

void TFormPrincipal::buildControls() {
    controls::addMainControls(w);
    controls::addPanelControls(w);
}

void TFormPrincipal::FormCreate() {
    w.setErrorHandler([this](const std::exception& e) { HandleException(e); });
    for (const char* l : {"lblProduto", "lblItens", "lblCodigo"}) w.setText(l, "");
    w.modify("eCodigo", [](Control& c) { c.rightToLeft = true; });
    DisablePromoTables();
}

std::filesystem::path TFormPrincipal::logFolder() const {
    return HostFolderPath.empty() ? hostFolder() : HostFolderPath;
}

std::filesystem::path TFormPrincipal::dbConfigFile() const {
    return DbConfigPath.empty() ? hostFolder() / "dbconfig.ini" : DbConfigPath;
}

void TFormPrincipal::FormClose() {
    // Every database the workbench kept attached goes with it.
    AIBQZV.detachAll();
}

void TFormPrincipal::Repoint(const std::string& databaseName) {
    AIBQZV.close();
    AIBQZV.setDatabaseName(databaseName);
    AIBQZV.open();
}

std::string TFormPrincipal::SelectedStore() const {
    const Control& lojas = w["eLojas"];
    return lojas.itemIndex >= 0 ? lojas.text.str() : std::string();
}

long long TFormPrincipal::TypedCode() const {
    // Digits beyond what the databases' code column holds name no product: they count as no
    // code, like any other text that is no code.
    const long long code = integerOr0(w.text("eCodigo"));
    constexpr long long kLargestCode = std::numeric_limits<std::int32_t>::max();
    return code > kLargestCode || code < -kLargestCode ? 0 : code;
}

void TFormPrincipal::eLojasClick() {
    const std::string entry = SelectedStore();
    if (entry != state.CurrentStore) {
        // A store whose database does not open is not picked: the list and the connection
        // go back to the store the workbench was on (the bike flag never left it).
        const std::string database = AIBQZV.databaseName();
        const bool wasConnected = AIBQZV.connected();
        const auto backToCurrentStore = [&] {
            const auto& items = w["eLojas"].items;
            const auto it = std::find(items.begin(), items.end(), state.CurrentStore);
            w.setItemIndex("eLojas", it == items.end() ? -1 : static_cast<int>(it - items.begin()));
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
    w.setFocus("eCodigo");
}

void TFormPrincipal::ConnectStore() {
    const std::string store = SelectedStore();
    if (store.empty()) return;
    AIBQZV.close();
    if (storeIndex(store)) AIBQZV.setDatabaseName(state.storeDatabase(store));
    AIBQZV.open();
    state.IsBikeStore = isBikeStoreCode(store);
}

void TFormPrincipal::ShowStatus(const std::string& text) {
    w.modify("Panel1", [&](Control& c) {
        c.visible = true;
        c.left = 5;
        c.text = text;
    });
    // Written even when it says the same again: each write starts its while on screen anew.
    w.modify("StatusBar1", [&](Control& c) { c.text = text; });
    io.processPendingMessages();
}

void TFormPrincipal::HidePanel1() {
    // The panel's last message stays in the status line for a while after the panel goes,
    // so that the end of a piece of work ("Final de Gravação") is seen.
    if (w["Panel1"].visible) {
        const std::string last = w["Panel1"].text;
        w.modify("StatusBar1", [&](Control& c) { c.text = last; });
    }
    w.setVisible("Panel1", false);
}

void TFormPrincipal::DisablePromoTables() {
    for (const char* box : kStripBoxes) {
        // Unticked quietly, then its click runs once: it removes the table's code only
        // while PromoTablesReady is set.
        w.modify(box, [](Control& c) { c.checked = false; });
        if (const auto& click = w.on(box).click) click();
        w.setEnabled(box, false);
    }
    for (const char* l : kStripCodeLabels) w.setEnabled(l, false);
    for (const char* f : kStripFields) w.setEnabled(f, false);
}

void TFormPrincipal::EnablePromoTables() {
    for (const char* f : kStripFields) w.setEnabled(f, true);
    for (const char* l : kStripCodeLabels) w.setEnabled(l, true);
    for (const char* box : {"cb50000", "cb60000", "cb70000", "cb90000"}) w.setEnabled(box, true);
    flags.PromoTablesReady = false;
    ApplyCalculationRight(*this);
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
    w.setVisible("Panel1", false);
    w.modify("StatusBar1", [](Control& c) { c.text.clear(); });
    io.showMessage(
        Message{message + "\r\rPara mais informações fale com o Administrador do Sistema",
                {},
                MessageIcon::Information,
                MessageButtons::Ok});
}

}  // namespace valtriq
