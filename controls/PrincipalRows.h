#pragma once
// The parts of the workbench window's table, in the order they are added.

#include "controls/Builder.h"

namespace valtriq::controls::principal {

// The top bar, the group with the inputs, the price grid, the options and buttons.
void addTopRows(Builder& b);
// The strip, the footer, the status panel, the summary of the main stores, the package
// limits and the status line.
void addPanelRows(Builder& b);

}  // namespace valtriq::controls::principal
