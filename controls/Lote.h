#pragma once
// The control table of the batch list window TFrmLote (which also shows a run's result):
// the commands and options across the top, the grid, the list's buttons along the bottom,
// the insert panel over the grid.

#include "model/ControlId.h"
#include "model/ControlTable.h"

namespace valtriq::controls::lote {

const ControlTable& table();

// The commands and options across the top.
VALTRIQ_CONTROL(Button, Button1);
VALTRIQ_CONTROL(Button, btnPromo);
VALTRIQ_CONTROL(Check, eNaoCalcular);
VALTRIQ_CONTROL(Check, eLucroNegativo);
VALTRIQ_CONTROL(Check, eSalvarPrecos);
VALTRIQ_CONTROL(Check, eMaiorValor);
VALTRIQ_CONTROL(Check, eTodasEmpresas);
VALTRIQ_CONTROL(Label, lblAumentar);
VALTRIQ_CONTROL(Spin, eValor);
VALTRIQ_CONTROL(Label, lblPercentual);
VALTRIQ_CONTROL(Button, Button1111);

// The list.
VALTRIQ_CONTROL(Grid, DBGrid1);

// The buttons along the bottom; the result's export and "Continuar".
VALTRIQ_CONTROL(Button, Button2);
VALTRIQ_CONTROL(Button, Button3);
VALTRIQ_CONTROL(Button, Button4);
VALTRIQ_CONTROL(Button, Button6);
VALTRIQ_CONTROL(Button, Button8);
VALTRIQ_CONTROL(Label, eQtd);
VALTRIQ_CONTROL(Label, lblProgresso);
VALTRIQ_CONTROL(Button, btParar);
VALTRIQ_CONTROL(Button, btFechar);
VALTRIQ_CONTROL(Button, btSimular);
VALTRIQ_CONTROL(Button, btCalcular);
VALTRIQ_CONTROL(Button, btExportar);
VALTRIQ_CONTROL(Button, btContinuar);

// The insert panel.
VALTRIQ_CONTROL(Panel, Panel2);
VALTRIQ_CONTROL(Label, lblCodigo);
VALTRIQ_CONTROL(Edit, eCodigo);
VALTRIQ_CONTROL(Button, Button9);

}  // namespace valtriq::controls::lote
