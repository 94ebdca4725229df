// The panels that appear over the form: the status message, the summary of the main
// stores ("Rodapé Geral"), and the package and stock limits.

#include "layout/MainLayout.h"

namespace valtriq::layout::principal {

using namespace controls::principal;

namespace {

constexpr int kBlockTop = 30;
constexpr int kBlockStep = 170;

void addSummary(FormLayout& l) {
    l.place(panCompras, Placement(7, 2, 1010, 744));
    l.place(ScrollBox1, Placement(4, 4, 1000, 700));
    l.place(Edit1, Placement(4, 4, 80, 20));
    int y = kBlockTop;
    for (const Store store : kSummaryBlockStores) {
        l.place(blockPanel(store), Placement(4, y, 970, 164));
        addBlockSales(l, store, 16);
        addBlockStrip(l, store, 8, 112);
        y += kBlockStep;
    }
    l.place(Edit2, Placement(4, y, 80, 20));
    l.place(Edit3, Placement(4, 712, 80, 22));
    l.place(Edit4, Placement(90, 712, 80, 22));
}

void addPackage(FormLayout& l) {
    l.place(panEmbalagem, Placement(300, 250, 280, 136));
    field(l, eEmbalagem, 140, 12, 100, "Embalagem", CaptionSide::Left, 120);
    field(l, eEstoqueMinimo, 140, 40, 100, "Estoque Mínimo", CaptionSide::Left, 120);
    field(l, eEstoqueMaximo, 140, 68, 100, "Estoque Máximo", CaptionSide::Left, 120);
    l.place(Button6, Placement(140, 98, 100, 26));
}

}  // namespace

void addPanels(FormLayout& l) {
    // The status message stands over the top bar while a long operation runs, short of the
    // bar's right column: a batch run's progress and "Parar" stay in view and within reach.
    l.place(Panel1,
            Placement(5, 24, kBatchColumnLeft - 10, kTopBarHeight).boldFont(13).coloured(0x99FFFF));
    addSummary(l);
    addPackage(l);
    // The window's status line, at the foot of the form.
    l.place(StatusBar1, Placement(0, kFormHeight, kFormWidth, kStatusLineHeight));
}

}  // namespace valtriq::layout::principal
