// The heading and the top bar: store, product code, the loaded product, the batch bar.

#include "model/Control.h"
#include "ui/layout/MainLayout.h"

namespace valtriq::ui::layout {

void addTopBar(FormLayout& l) {
    l.place("FCaption",
            Placement(0, 0, kFormWidth, 24).boldFont(11).coloured(0x6B3A1F, colour::White));
    l.place("AdvPanel1", Placement(0, 24, kFormWidth, kTopBarHeight));
    field(l, "eLojas", 8, 24, 120, "Loja", CaptionSide::Above);
    field(l, "eCodigo", 136, 24, 90, "Código", CaptionSide::Above);
    l.place("lblCodigo", Placement(236, 4, 120, 16));
    l.place("lblProduto", Placement(236, 20, 470, 20).boldFont(11));
    // The items line (stock, package, colour, ..., tax codes) is long: a row of its own.
    l.place("lblItens", Placement(236, 56, 774, 14).smallFont());
    l.place("eBikeUsada", Placement(720, 2, 290, 16).boldFont());
    l.place("ePromocoes", Placement(720, 18, 290, 20));
    l.place("eProgressBar", Placement(720, 38, 290, 14));
}

}  // namespace valtriq::ui::layout
