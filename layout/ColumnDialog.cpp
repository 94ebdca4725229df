// The column-layout dialog: the sheet's header line, worksheet and letters on the left,
// the purchase notes under them, and the grid of price groups on the right, one column per
// group left to right "Normal", "70.000", "50.000", "60.000", "80.000", "90.000".

#include "controls/Config.h"
#include "layout/Layouts.h"

namespace valtriq::layout {

namespace {

using namespace controls::config;

constexpr int kRow = 26;
constexpr int kField = 22;

void captionedField(FormLayout& l, id::Label caption, id::Edit field, int y, int labelX = 8,
                    int fieldX = 124) {
    l.place(caption, Placement(labelX, y + 3, fieldX - labelX - 6, 0));
    l.place(field, Placement(fieldX, y, 60, kField));
}

}  // namespace

FormLayout columnDialogLayout() {
    FormLayout l;
    l.width = 980;
    l.height = 520;
    l.place(lblBanner, Placement(8, 8, 964, 24).boldFont());
    int y = 44;
    const struct {
        id::Label caption;
        id::Edit field;
    } letters[] = {{lblCabecalho, eCabecalho}, {lblAba, eAba},       {lblCodigo, eCodigo},
                   {lblEmpresa, eEmpresa},     {lblOrigem, eOrigem}, {lblFlag1, eFlag1},
                   {lblFlag2, eFlag2},         {lblFlag3, eFlag3},   {lblFlag4, eFlag4},
                   {lblFlag5, eFlag5},         {lblFlag6, eFlag6},   {lblFlagAbc, eFlagAbc}};
    for (const auto& f : letters) {
        captionedField(l, f.caption, f.field, y);
        y += kRow;
    }
    l.place(GroupBox1, Placement(8, y + 4, 200, 30 + 4 * kRow));
    int gy = 24;
    const struct {
        id::Label caption;
        id::Edit field;
    } purchases[] = {{lblCompras1, eCompras1},
                     {lblCompras2, eCompras2},
                     {lblCompras3, eCompras3},
                     {lblObs, eObs}};
    for (const auto& f : purchases) {
        captionedField(l, f.caption, f.field, gy, 8, 116);
        gy += kRow;
    }

    // The grid of price groups.
    constexpr int kLabels = 270;
    constexpr int kFirst = 376;
    constexpr int kStride = 100;
    constexpr int kWidth = 94;
    const int heading = 44;
    const int rule = heading + kRow;
    const int price1 = rule + kRow + 4;
    const int quantity = price1 + 6 * kRow;
    const int mark = quantity + kRow;
    const int clear = mark + kRow + 6;
    l.place(lblRegra, Placement(kLabels, rule + 3, 100, 0));
    for (std::size_t i = 0; i < kPriceCaptions.size(); ++i)
        l.place(kPriceCaptions[i],
                Placement(kLabels, price1 + static_cast<int>(i) * kRow + 3, 100, 0));
    l.place(lblQuantidade, Placement(kLabels, quantity + 3, 100, 0));
    l.place(lblTabela, Placement(kLabels, mark + 3, 100, 0));
    int x = kFirst;
    for (const Column& c : kColumns) {
        l.place(c.headingLabel, Placement(x, heading + 3, kWidth, 0).boldFont());
        l.place(c.rule, Placement(x, rule, kWidth, kField + 2));
        for (std::size_t i = 0; i < c.prices.size(); ++i)
            l.place(c.prices[i], Placement(x, price1 + static_cast<int>(i) * kRow, kWidth, kField));
        if (c.quantity) l.place(*c.quantity, Placement(x, quantity, kWidth, kField));
        if (c.tableMark) {
            l.place(*c.tableMark, Placement(x, mark, kWidth - 26, kField));
            l.place(*c.tableCheck, Placement(x + kWidth - 20, mark + 2, 20, 18));
        }
        l.place(c.clear, Placement(x, clear, kWidth, 26));
        x += kStride;
    }
    l.place(btOk, Placement(l.width - 200, l.height - 40, 92, 28));
    l.place(Button2, Placement(l.width - 100, l.height - 40, 92, 28));
    return l;
}

}  // namespace valtriq::layout
