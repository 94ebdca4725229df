#pragma once
// The layout tables of the windows built from window models, for every view.

#include <string>

#include "layout/Placement.h"

namespace valtriq::layout {

// The workbench window TFormPrincipal.
FormLayout mainWindowLayout();
// The batch list window TFrmLote and the column-layout dialog TFormConfig.
FormLayout listWindowLayout();
FormLayout columnDialogLayout();
// The release notes TFrmLog and the flags dialog TFormFlags.
FormLayout frmLogLayout();
FormLayout flagsLayout();

// The layout of a dialog built from a window model, by the window's name, made once;
// nullptr when the dialog has none and its controls are stacked one under the other.
const FormLayout* dialogLayout(const std::string& windowName);

}  // namespace valtriq::layout
