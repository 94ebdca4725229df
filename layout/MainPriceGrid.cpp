// The price grid (calculated, current, VARENS and out-of-state prices per payment term),
// the promotion fields, the result labels, the option boxes and the buttons.

#include <array>

#include "layout/MainLayout.h"

namespace valtriq::layout::principal {

using namespace controls::principal;

namespace {

// Left edges of the four price columns, 80 apart: a 76-wide cell and a gap of 4.
constexpr int kColumn[] = {614, 694, 774, 854};
constexpr int kCellWidth = 76;
constexpr int kRow = 26;
constexpr int kFirstRow = 34;

// One payment term across the four columns. The last cell changes meaning by row: an out-of-state
// price in the first four, a margin in the two counter rows.
struct PriceRow {
    const char* caption;
    id::Number calculated;
    id::Number current;
    id::Number varens;
    id::Number fourth;  // out-of-state price, or the counter margin
};

constexpr std::array<PriceRow, 6> kRows{{
    {"A Vista", VlCalculado1, vlAtual1, vlVarens1, vlrFora1},
    {"30 dias", VlCalculado2, vlAtual2, vlVarens2, vlrFora2},
    {"30 60 dias", VlCalculado3, vlAtual3, vlVarens3, vlrFora3},
    {"30 60 90 dias", VlCalculado4, vlAtual4, vlVarens4, vlrFora4},
    {"Balcão I", VlBalcao5, VlAtual5, VlVarens5, eDifBalcao1},
    {"Balcão I I", VlBalcao6, VlAtual6, VlVarens6, eDifBalcao2},
}};

void addGrid(FormLayout& l) {
    const char* headings[] = {"Calculado", "Atual", "Varens", "Valor p/ fora"};
    for (int i = 0; i < 4; ++i)
        l.decorate(Decoration(Grupo, kColumn[i] - 1, 16, headings[i], kCellWidth + 2, 16));
    int y = kFirstRow;
    for (const PriceRow& r : kRows) {
        field(l, r.calculated, kColumn[0], y, kCellWidth, r.caption, CaptionSide::Left, 86);
        field(l, r.current, kColumn[1], y, kCellWidth);
        field(l, r.varens, kColumn[2], y, kCellWidth);
        field(l, r.fourth, kColumn[3], y, kCellWidth);
        y += kRow;
    }
    // The top of the fifth row, 34 + 4 * 26 = 138, where the counter rows begin. The two texts
    // name the margins in the last column, whose heading does not fit them; a term added above
    // needs the 4 raised.
    const int b1 = kFirstRow + 4 * kRow;
    l.decorate(Decoration(Grupo, 934, b1 + 3, "%. Lucro B1"));
    l.decorate(Decoration(Grupo, 934, b1 + kRow + 3, "% Lucro B2:"));
}

void addPromotionFields(FormLayout& l) {
    // Eight pixels below the six price rows: 34 + 156 + 8 = 198. The second promotion row then
    // ends at 246, above the result labels, which start at a fixed 256.
    const int y = kFirstRow + 6 * kRow + 8;
    field(l, ePromoNumerica, kColumn[0], y, kCellWidth, "Promoção", CaptionSide::Left, 86);
    // The caption takes 76 pixels left of 774, from 698, and so clears the promotion field that
    // ends at 690.
    field(l, ePromoComissao, kColumn[2], y, kCellWidth, "Comissão", CaptionSide::Left, 76);
    field(l, eQuantMaxima, kColumn[0], y + kRow, kCellWidth, "Quant. Máxima", CaptionSide::Left,
          94);
}

void addResultLabels(FormLayout& l) {
    constexpr int x = 530;
    l.place(Label57, Placement(x, 256, 470, 16));
    l.place(Label1, Placement(x, 272, 470, 16));
    l.place(Label8, Placement(x, 288, 470, 16));
    l.place(LabelLucroVarens, Placement(x, 304, 300, 16).boldFont());
    l.place(Label61, Placement(834, 304, 170, 16));
    // No background is set, only the font colour; in 0x00BBGGRR order 0x0000C0 is a dark red.
    l.place(Label30, Placement(x, 322, 470, 18).boldFont().coloured(std::nullopt, 0x0000C0));
}

void addOptions(FormLayout& l) {
    constexpr int x = 530;
    l.place(chFora, Placement(x, 344, 290, 20));
    l.place(chPrecoPadrao, Placement(x, 366, 140, 20));
    l.place(eECommerce, Placement(x + 150, 366, 130, 20));
    l.place(eRodape, Placement(x, 388, 140, 20));
    l.place(chCalculado, Placement(x + 150, 388, 140, 20));
    l.place(lblAutomatico, Placement(834, 348, 170, 16));
    l.place(eAutomatico, Placement(834, 366, 90, 24));
}

// The row is packed from 530 to 1004 with 2 pixels between buttons, so widening one means shifting
// those to its right: btGravar ends at 620 and btRepetir starts at 622.
void addButtons(FormLayout& l) {
    constexpr int y = 416;
    constexpr int h = 28;
    l.place(btGravar, Placement(530, y, 90, h).boldFont());
    l.place(btRepetir, Placement(622, y, 90, h));
    l.place(Button5, Placement(714, y, 80, h));
    l.place(btFlags, Placement(796, y, 50, h));
    l.place(btCalcular, Placement(848, y, 66, h));
    l.place(Button7, Placement(916, y, 88, h));
    l.place(Button1, Placement(916, 386, 88, 26));
}

}  // namespace

// Each part uses fixed positions and a set of controls of its own, so the calls depend on no
// order, but a part that grows in height does not push the next one down.
void addPriceGrid(FormLayout& l) {
    addGrid(l);
    addPromotionFields(l);
    addResultLabels(l);
    addOptions(l);
    addButtons(l);
}

}  // namespace valtriq::layout::principal
