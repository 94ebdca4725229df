// The batch list window: the commands and options across the top, the grid filling the
// window under them, the list's buttons along the bottom, the insert panel over the grid.
// The grid grows with the window; the bottom row follows its bottom edge.

#include "controls/Lote.h"
#include "layout/Layouts.h"

namespace valtriq::layout {

FormLayout listWindowLayout() {
    using namespace controls::lote;
    FormLayout l;
    l.width = 1200;  // the result's "Gravado" column in view beside cost and margin
    l.height = 620;
    l.resizable = true;
    constexpr int kTop = 8;
    constexpr int kButton = 28;
    l.place(Button1, Placement(8, kTop, 120, kButton));
    l.place(btnPromo, Placement(134, kTop, 110, kButton));
    l.place(eNaoCalcular, Placement(260, kTop, 120, 22));
    l.place(eLucroNegativo, Placement(384, kTop, 190, 22));
    l.place(eSalvarPrecos, Placement(260, kTop + 24, 190, 22));
    l.place(eMaiorValor, Placement(454, kTop + 24, 250, 22));
    l.place(eTodasEmpresas, Placement(580, kTop, 160, 22));
    l.place(lblAumentar, Placement(760, kTop + 4, 70, 0));
    l.place(eValor, Placement(832, kTop, 70, 24));
    l.place(lblPercentual, Placement(906, kTop + 4, 16, 0));
    l.place(Button1111, Placement(930, kTop, 80, kButton));
    // How far an import is, right of the options' second line, while it runs.
    l.place(lblProgresso, Placement(720, kTop + 28, l.width - 728, 0).anchored(GrowWidth));

    constexpr int kGridTop = 62;
    constexpr int kBottom = 44;  // room of the bottom row
    l.place(DBGrid1, Placement(8, kGridTop, l.width - 16, l.height - kGridTop - kBottom - 8)
                         .anchored(GrowWidth | GrowHeight));
    const int y = l.height - kBottom + 4;
    const int bottom = FollowBottom;
    l.place(Button2, Placement(8, y, 100, kButton).anchored(bottom));
    l.place(Button3, Placement(114, y, 80, kButton).anchored(bottom));
    l.place(Button4, Placement(200, y, 80, kButton).anchored(bottom));
    l.place(Button6, Placement(286, y, 100, kButton).anchored(bottom));
    l.place(Button8, Placement(392, y, 100, kButton).anchored(bottom));
    l.place(eQtd, Placement(510, y + 6, 120, 0).anchored(bottom));
    const int right = bottom | FollowRight;
    // The result of a run exports the list and may run the rows it left.
    l.place(btExportar, Placement(l.width - 520, y, 120, kButton).anchored(right));
    l.place(btContinuar, Placement(l.width - 396, y, 90, kButton).anchored(right));
    l.place(btParar, Placement(l.width - 396, y, 90, kButton).anchored(right));
    l.place(btFechar, Placement(l.width - 300, y, 90, kButton).anchored(right));
    l.place(btSimular, Placement(l.width - 200, y, 90, kButton).anchored(right));
    l.place(btCalcular, Placement(l.width - 100, y, 90, kButton).anchored(right));

    // The insert panel stands over the top of the grid.
    // Its caption stands in the middle of its upper half; the field and button under it.
    l.place(Panel2, Placement(300, kGridTop + 40, 420, 100));
    l.place(lblCodigo, Placement(40, 66, 60, 0));
    l.place(eCodigo, Placement(104, 62, 120, 24));
    l.place(Button9, Placement(240, 60, 120, kButton));
    return l;
}

}  // namespace valtriq::layout
