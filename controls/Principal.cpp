/*
 * Assembles the workbench table once from two row builders and finds summary block copies in it by
 * name.
 */
#include "controls/Principal.h"

#include <stdexcept>
#include <string>

#include "controls/Builder.h"
#include "controls/PrincipalRows.h"

namespace valtriq::controls::principal {

const ControlTable& table() {
    static const ControlTable t = [] {
        ControlTable rows("TFormPrincipal");
        Builder b(rows);
        addTopRows(b);
        addPanelRows(b);
        return rows;
    }();
    return t;
}

id::Group blockPanel(Store store) {
    return id::Group::member(blockCellName(store, "Block"));
}

// VARENS with Label32 gives "pcVARENS_Label32".
std::string blockCopyName(std::string_view storeCode, std::string_view cell) {
    return "pc" + std::string(storeCode) + "_" + std::string(cell);
}

// Matches only a prefix: rfind from position 0 cannot find "pc" further in.
bool inSummaryBlock(std::string_view name) {
    return name.rfind("pc", 0) == 0;
}

// Returns the table's own name, which outlives the local string. It calls table(), so row builders
// must use blockCopyName instead.
std::string_view blockCellName(Store store, std::string_view cell) {
    const std::string name = blockCopyName(storeInfo(store).code, cell);
    const Control* row = table().find(name);
    if (!row) throw std::logic_error("no control named " + name + " in TFormPrincipal");
    return row->name;
}

}  // namespace valtriq::controls::principal
