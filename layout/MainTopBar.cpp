// The heading and the top bar: store, product code, the loaded product, the batch bar.

#include "layout/MainLayout.h"

namespace valtriq::layout::principal {

using namespace controls::principal;

void addTopBar(FormLayout& l) {
    l.place(FCaption,
            Placement(0, 0, kFormWidth, 24).boldFont(11).coloured(0x6B3A1F, colour::White));
    l.place(AdvPanel1, Placement(0, 24, kFormWidth, kTopBarHeight));
    field(l, eLojas, 8, 24, 120, "Loja", CaptionSide::Above);
    field(l, eCodigo, 136, 24, 90, "Código", CaptionSide::Above);
    l.place(lblCodigo, Placement(236, 4, 120, 16));
    // A name and manufacturer as long as their columns hold take two lines; the items line
    // (stock, package, colour, ..., tax codes) with a long colour and type takes two too.
    l.place(lblProduto, Placement(236, 20, 548, 36).boldFont(11).wrappedLines());
    l.place(lblItens, Placement(236, 56, 774, 26).smallFont().wrappedLines());
    l.place(eBikeUsada, Placement(kBatchColumnLeft, 2, 220, 16).boldFont());
    l.place(ePromocoes, Placement(kBatchColumnLeft, 18, 220, 20));
    // "Parar" stops a batch run after its row, beside the run's progress.
    l.place(eProgressBar, Placement(kBatchColumnLeft, 38, 150, 14));
    l.place(btParar, Placement(944, 34, 66, 20));
}

}  // namespace valtriq::layout::principal
