#pragma once
// The layouts of the batch's windows: the column-layout dialog and the batch list window.

#include "ui/view/Placement.h"

namespace valtriq::ui {

FormLayout columnDialogLayout();
FormLayout listWindowLayout();

}  // namespace valtriq::ui
