// The purchase inputs with their tax amounts, the dollar quotes, and the sale taxes and
// margins, in two columns on the left of the group.

#include <array>

#include "layout/MainLayout.h"

namespace valtriq::layout::principal {

using namespace controls::principal;

namespace {

// The 22 pixels of a field plus a gap of 4, so stacked rows do not touch.
constexpr int kRow = 26;

struct TaxRow {
    id::Number rate;
    id::Number amount;
    const char* caption;
};

// Listed in screen order, top to bottom. The size must match the rows: a handle has no default
// constructor, so a missing row does not compile.
constexpr std::array<TaxRow, 6> kPurchaseTaxes{{
    {eIPI_Entrada, vIPI_Entrada, "IPI"},
    {eSubstituicao, vSubstituicao, "Subst. Tributária"},
    {ePIS_Entrada, vPIS_Entrada, "PIS"},
    {eCofins_Entrada, vCofins_Entrada, "Cofins"},
    {eFrete, vFrete, "Frete"},
    {eICMS_Entrada, vICMS_Entrada, "ICMS"},
}};

constexpr std::array<TaxRow, 9> kSaleTaxes{{
    {eIPI_Saida, vIPI_Saida, "IPI"},
    {eICMS_Saida, vICMS_Saida, "ICMS"},
    {ePIS_Saida, vPIS_Saida, "PIS"},
    {eCofins_Saida, vCofins_Saida, "Cofins"},
    {eIRPJ, vIRPJ, "IRPJ"},
    {eCSLL, vCSLL, "Cont. Social (CSLL)"},
    {eDespesas, vDespesas, "Despesas"},
    {ePREVIDENCIA, vPrevidencia, "Previdência"},
    {eCartaoCredito, vCartaoCredito, "Cartão Crédito"},
}};

// The six rows above the headings end at 16 + 5 * 26 + 22 = 168. The headings at 172 and the tax
// rows from 188 are fixed numbers, so one more row up here means moving both.
void addPurchase(FormLayout& l) {
    constexpr int x = 112;
    field(l, eData, x, 16, 100, "Data", CaptionSide::Left, 104);
    field(l, eDataEntrada, x, 16 + kRow, 100, "Data Entrada", CaptionSide::Left, 104);
    field(l, eNF, x, 16 + 2 * kRow, 100, "&Nota Fiscal", CaptionSide::Left, 104);
    field(l, ePedido, x, 16 + 3 * kRow, 100, "Pedido", CaptionSide::Left, 104);
    field(l, eDolarEntrada, x, 16 + 4 * kRow, 100, "Dólar Entrada", CaptionSide::Left, 104);
    field(l, eDolarEntradaCalculado, x, 16 + 5 * kRow, 100, "Dólar Calculado", CaptionSide::Left,
          104);
    l.decorate(Decoration(Grupo, x, 172, "%", 50, 14));
    l.decorate(Decoration(Grupo, x + 54, 172, "Valor", 84, 14));
    int y = 188;
    for (const TaxRow& t : kPurchaseTaxes) {
        field(l, t.rate, x, y, 50, t.caption, CaptionSide::Left, 104);
        // Without a caption argument field() draws none. Rate, gap and amount add up to 50 + 4 +
        // 84 = 138, the width of eValorFabrica below.
        field(l, t.amount, x + 54, y, 84);
        y += kRow;
    }
    // Six tax rows leave y at 188 + 6 * 26 = 344, so this field spans 350 to 372, and eDolar
    // starts at 378. A seventh tax row would run into it.
    field(l, eValorFabrica, x, y + 6, 138, "Valor de Fábrica", CaptionSide::Left, 104);
}

void addDollarQuotes(FormLayout& l) {
    l.place(eDolar, Placement(8, 378, 516, 72));
    // Each value and date pair is 68 + 96 = 164 wide: the right one ends at 506 and the lower row
    // at 46 + 22 = 68, within the 516 by 72 of eDolar.
    const struct {
        id::Number value;
        id::Date date;
        const char* caption;
        int x;
        int y;
    } quotes[] = {{eDolarNegociado, eDtDolarNegociado, "Negociado", 88, 20},
                  {eDolarCalculado, eDtDolarCalculado, "Calculado", 342, 20},
                  {eDolarPago, eDtDolarPago, "Pago", 88, 46},
                  {eDolarRecalculado, eDtDolarRecalculado, "Recalculado", 342, 46}};
    for (const auto& q : quotes) {
        field(l, q.value, q.x, q.y, 64, q.caption, CaptionSide::Left, 78);
        field(l, q.date, q.x + 68, q.y, 96);
    }
}

void addSale(FormLayout& l) {
    constexpr int x = 388;
    field(l, eFilial, x, 16, 126, "Valor Filial", CaptionSide::Left, 120);
    field(l, eCAT, x, 16 + kRow, 50, "CAT", CaptionSide::Left, 120);
    int y = 16 + 2 * kRow;
    for (const TaxRow& t : kSaleTaxes) {
        field(l, t.rate, x, y, 50, t.caption, CaptionSide::Left, 120);
        field(l, t.amount, x + 54, y, 72);
        y += kRow;
    }
    field(l, eCusto, x, y + 6, 126, "Custo de Saída", CaptionSide::Left, 120);
    // Nine tax rows leave y at 302, so eCusto stands at 308 and this is 338. lblVariacao then
    // spans 362 to 378, exactly where eDolar begins, which leaves no room for a tenth tax.
    const int lucro = y + 6 + kRow + 4;
    l.place(
        eLucro,
        Placement(x, lucro, 126, kRowHeight).captioned("Lucro", CaptionSide::Left, 120).boldFont());
    // Under the margin, above the dollar quotes an imported product shows.
    l.place(lblVariacao, Placement(x - 120, lucro + kRowHeight + 2, 246, 16).smallFont());
}

}  // namespace

void addInputs(FormLayout& l) {
    // The heading and the top bar end at 24 + 84 = 108; the group spans 110 to 782 of the form's
    // 788.
    l.place(Grupo, Placement(6, 26 + kTopBarHeight, 1012, 672));
    addPurchase(l);
    addDollarQuotes(l);
    addSale(l);
}

}  // namespace valtriq::layout::principal
