// The column-layout dialog: the sheet's header line, worksheet and letters on the left,
// the purchase notes under them, and the grid of price groups on the right, one column per
// group left to right "Normal", "70.000", "50.000", "60.000", "80.000", "90.000".

#include <string>

#include "ui/batch/BatchLayouts.h"

namespace valtriq::ui {

namespace {

constexpr int kRow = 26;
constexpr int kField = 22;
// These become part of the control names, as in e70Preco1, and their order is the order of the
// columns on screen.
constexpr const char* kSuffixes[] = {"Nr", "70", "50", "60", "80", "90"};

// Swaps the field's leading letter for "lbl" to name its caption: eCodigo pairs with lblCodigo.
// The caption ends 6 pixels before the field, so the defaults give it 124 - 8 - 6 = 110 pixels.
void captionedField(FormLayout& l, const std::string& field, int y, int labelX = 8,
                    int fieldX = 124) {
    l.place("lbl" + field.substr(1), Placement(labelX, y + 3, fieldX - labelX - 6, 0));
    l.place(field, Placement(fieldX, y, 60, kField));
}

}  // namespace

FormLayout columnDialogLayout() {
    FormLayout l;
    l.width = 980;
    l.height = 520;
    l.place("lblBanner", Placement(8, 8, 964, 24).boldFont());
    int y = 44;
    for (const char* f : {"eCabecalho", "eAba", "eCodigo", "eEmpresa", "eOrigem", "eFlag1",
                          "eFlag2", "eFlag3", "eFlag4", "eFlag5", "eFlag6", "eFlagAbc"}) {
        captionedField(l, f, y);
        y += kRow;
    }
    // After twelve rows y is 44 + 12 * 26 = 356, so the box starts at 360 and, 134 high, ends at
    // 494, inside the dialog's 520.
    l.place("GroupBox1", Placement(8, y + 4, 200, 30 + 4 * kRow));
    int gy = 24;
    for (const char* f : {"eCompras1", "eCompras2", "eCompras3", "eObs"}) {
        captionedField(l, f, gy, 8, 116);
        gy += kRow;
    }

    // The grid of price groups.
    constexpr int kLabels = 270;
    constexpr int kFirst = 376;
    // The sixth column starts at 376 + 5 * 100 = 876 and ends at 970, so another column would need
    // a wider dialog.
    constexpr int kStride = 100;
    constexpr int kWidth = 94;
    const int heading = 44;
    const int rule = heading + kRow;
    // Each row is derived from the one above: rule 70, prices from 100, quantity 256, mark 282,
    // clear button 314. A row inserted in this chain shifts those below it.
    const int price1 = rule + kRow + 4;
    const int quantity = price1 + 6 * kRow;
    const int mark = quantity + kRow;
    const int clear = mark + kRow + 6;
    l.place("lblRegra", Placement(kLabels, rule + 3, 100, 0));
    for (int i = 1; i <= 6; ++i)
        l.place("lblPreco" + std::to_string(i),
                Placement(kLabels, price1 + (i - 1) * kRow + 3, 100, 0));
    l.place("lblQuantidade", Placement(kLabels, quantity + 3, 100, 0));
    l.place("lblTabela", Placement(kLabels, mark + 3, 100, 0));
    for (int c = 0; c < 6; ++c) {
        const std::string s = kSuffixes[c];
        const int x = kFirst + c * kStride;
        l.place("lblColuna" + s, Placement(x, heading + 3, kWidth, 0).boldFont());
        l.place("eRegra" + s, Placement(x, rule, kWidth, kField + 2));
        for (int i = 1; i <= 6; ++i)
            l.place("e" + s + "Preco" + std::to_string(i),
                    Placement(x, price1 + (i - 1) * kRow, kWidth, kField));
        // The first and last groups have no quantity field, and the first has no in/out mark
        // either, so those cells of the grid stay empty.
        if (s != "Nr" && s != "90")
            l.place("eQuantidade" + s, Placement(x, quantity, kWidth, kField));
        if (s != "Nr") {
            l.place("eEntraSaiTabela" + s, Placement(x, mark, kWidth - 26, kField));
            // The field is 68 wide and this control starts at 74, so the pair fills exactly the
            // column's 94 pixels.
            l.place("eEntraTabela" + s, Placement(x + kWidth - 20, mark + 2, 20, 18));
        }
        l.place("btLimpar" + s, Placement(x, clear, kWidth, 26));
    }
    l.place("btOk", Placement(l.width - 200, l.height - 40, 92, 28));
    l.place("Button2", Placement(l.width - 100, l.height - 40, 92, 28));
    return l;
}

}  // namespace valtriq::ui
