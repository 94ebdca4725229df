#include "workbench/form/FormContext.h"

#include <cstdint>
#include <limits>

#include "controls/Principal.h"
#include "model/NumberText.h"
#include "workbench/CalculationRight.h"
#include "workbench/HostFolder.h"

namespace valtriq {

using namespace controls::principal;

FormContext::FormContext(WorkbenchState& s, Interaction& i)
    : w(controls::principal::table()), state(s), io(i) {}

std::filesystem::path FormContext::logFolder() const {
    return HostFolderPath.empty() ? hostFolder() : HostFolderPath;
}

std::filesystem::path FormContext::dbConfigFile() const {
    return DbConfigPath.empty() ? hostFolder() / "dbconfig.ini" : DbConfigPath;
}

std::string FormContext::SelectedStore() const {
    const Control& lojas = w[eLojas];
    return lojas.itemIndex >= 0 ? lojas.text.str() : std::string();
}

long long FormContext::TypedCode() const {
    // Digits beyond what the databases' code column holds name no product: they count as no
    // code, like any other text that is no code.
    const long long code = integerOr0(w.text(eCodigo));
    constexpr long long kLargestCode = std::numeric_limits<std::int32_t>::max();
    return code > kLargestCode || code < -kLargestCode ? 0 : code;
}

void FormContext::ShowStatus(const std::string& text) {
    w.modify(Panel1, [&](Control& c) {
        c.visible = true;
        c.left = 5;
        c.text = text;
    });
    // Written even when it says the same again: each write starts its while on screen anew.
    w.modify(StatusBar1, [&](Control& c) { c.text = text; });
    io.processPendingMessages();
}

void FormContext::HidePanel1() {
    // The panel's last message stays in the status line for a while after the panel goes,
    // so that the end of a piece of work ("Final de Gravação") is seen.
    if (w[Panel1].visible) {
        const std::string last = w[Panel1].text;
        w.modify(StatusBar1, [&](Control& c) { c.text = last; });
    }
    w.setVisible(Panel1, false);
}

void FormContext::DisablePromoTables() {
    for (const auto box : kStripBoxes) {
        // Unticked quietly, then its click runs once: it removes the table's code only
        // while PromoTablesReady is set.
        w.modify(box, [](Control& c) { c.checked = false; });
        if (const auto& click = w.on(box).click) click();
        w.setEnabled(box, false);
    }
    for (const auto l : kStripCodeLabels) w.setEnabled(l, false);
    for (const auto f : kStripFields) w.setEnabled(f, false);
}

void FormContext::EnablePromoTables() {
    for (const auto f : kStripFields) w.setEnabled(f, true);
    for (const auto l : kStripCodeLabels) w.setEnabled(l, true);
    for (const auto box : {cb50000, cb60000, cb70000, cb90000}) w.setEnabled(box, true);
    flags.PromoTablesReady = false;
    ApplyCalculationRight(*this);
}

}  // namespace valtriq
