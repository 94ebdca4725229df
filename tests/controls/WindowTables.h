#pragma once
// Every window built from a control table, with its layout table (or none: its controls
// stacked) and the header that declares its handles: what the tests of the tables walk.

#include <string>
#include <vector>

#include "controls/Config.h"
#include "controls/Flags.h"
#include "controls/FrmLog.h"
#include "controls/Lote.h"
#include "controls/Principal.h"
#include "controls/TextQuery.h"
#include "layout/Layouts.h"

namespace valtriq::test {

struct WindowTables {
    const ControlTable& controls;
    layout::FormLayout layout;
    std::string header;  // declares the handles, from the source root
};

inline std::vector<WindowTables> windowTables() {
    std::vector<WindowTables> windows;
    windows.push_back(
        {controls::principal::table(), layout::mainWindowLayout(), "controls/Principal.h"});
    windows.push_back({controls::lote::table(), layout::listWindowLayout(), "controls/Lote.h"});
    windows.push_back(
        {controls::config::table(), layout::columnDialogLayout(), "controls/Config.h"});
    windows.push_back({controls::flags::table(), layout::flagsLayout(), "controls/Flags.h"});
    windows.push_back({controls::frmlog::table(), layout::frmLogLayout(), "controls/FrmLog.h"});
    return windows;
}

// A control table and the header that declares its handles.
struct DeclaredTable {
    const ControlTable& controls;
    std::string header;
};

// The windows without a layout table, whose controls a view stacks one under the other.
inline std::vector<DeclaredTable> stackedWindowTables() {
    return {{controls::textquery::table(), "controls/TextQuery.h"}};
}

// Every control table with the header that declares its handles.
inline std::vector<DeclaredTable> everyControlTable() {
    std::vector<DeclaredTable> all;
    for (const WindowTables& t : windowTables()) all.push_back({t.controls, t.header});
    for (const DeclaredTable& t : stackedWindowTables()) all.push_back(t);
    return all;
}

}  // namespace valtriq::test
