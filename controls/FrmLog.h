#pragma once
// The control table of TFrmLog, the window of the release notes ("Histórico de").

#include "model/ControlId.h"
#include "model/ControlTable.h"

namespace valtriq::controls::frmlog {

const ControlTable& table();

VALTRIQ_CONTROL(Scroll, ScrollBox1);
VALTRIQ_CONTROL(Label, lblNotas);
VALTRIQ_CONTROL(Button, btOk);

}  // namespace valtriq::controls::frmlog
