/*
 * Builds the dialog's control table once and hands out the same constant table ever after. Rows
 * are added from top to bottom: banner, header and sheet fields, column letters, the purchase
 * group, then the price grid and the two buttons. The captions and handles come partly from the
 * arrays in the header, so a change there changes the rows here.
 */
#include "controls/Config.h"

#include <string>

#include "controls/Builder.h"

namespace valtriq::controls::config {

namespace {

// A letter field: upper case, at most this many letters (0: no limit).
Control& letters(Builder& b, id::Edit field, int maxLength) {
    Control& c = b.edit(field);
    c.upperCase = true;
    c.maxLength = maxLength;
    return c;
}

void addColumn(Builder& b, const Column& col) {
    b.label(col.headingLabel, col.heading);
    Control& rule = b.combo(col.rule, {kRuleNames[0], kRuleNames[1], kRuleNames[2]});
    // Index -1 leaves the rule box with no entry chosen.
    rule.itemIndex = -1;
    for (const id::Edit p : col.prices) letters(b, p, 4);
    if (col.quantity) letters(b, *col.quantity, 4);
    // tableCheck is read below without a test of its own, so a column must have both the mark and
    // the box or neither, as kColumns does.
    if (col.tableMark) {
        letters(b, *col.tableMark, 4);
        Control& mark = b.check(*col.tableCheck, "");
        mark.fontColour = colour::Red;
        mark.tabStop = false;
    }
    b.button(col.clear, "Limpar");
}

}  // namespace

const ControlTable& table() {
    // The lambda runs on the first call only; the language makes that initialisation safe across
    // threads.
    static const ControlTable t = [] {
        ControlTable rows("TFormConfig");
        Builder b(rows);
        b.label(lblBanner, "[  Informar as letras das colunas  ]");
        b.label(lblCabecalho, kHeaderCaption);
        letters(b, eCabecalho, 0);
        b.label(lblAba, kSheetCaption);
        letters(b, eAba, 0);
        const struct {
            id::Label caption;
            const char* text;
        } columnCaptions[] = {{lblCodigo, "Código"}, {lblEmpresa, "Empresa"}, {lblOrigem, "Origem"},
                              {lblFlag1, "Flag 1"},  {lblFlag2, "Flag 2"},    {lblFlag3, "Flag 3"},
                              {lblFlag4, "Flag 4"},  {lblFlag5, "Flag 5"},    {lblFlag6, "Flag 6"},
                              {lblFlagAbc, "ABC"}};
        // Captions and letters are paired by position, so both lists need the same order and
        // length: i = 9 puts "ABC" beside eFlagAbc.
        for (std::size_t i = 0; i < kColumnLetters.size(); ++i) {
            b.label(columnCaptions[i].caption, columnCaptions[i].text);
            letters(b, kColumnLetters[i], 4);
        }
        b.group(GroupBox1, " Flags Compras ");
        b.in(GroupBox1);
        const struct {
            id::Label caption;
            const char* text;
        } purchaseCaptions[] = {{lblCompras1, "Ref. Qtd. Chd."},
                                {lblCompras2, "Ref. Vlr. Chd."},
                                {lblCompras3, "S/N"},
                                {lblObs, "Obs.:"}};
        for (std::size_t i = 0; i < kPurchaseLetters.size(); ++i) {
            b.label(purchaseCaptions[i].caption, purchaseCaptions[i].text);
            letters(b, kPurchaseLetters[i], 4);
        }
        // Without this the whole price grid and the buttons would become children of GroupBox1.
        b.atTop();
        b.label(lblRegra, "Regra de Preços");
        for (std::size_t i = 0; i < kPriceCaptions.size(); ++i)
            b.label(kPriceCaptions[i], "Preço " + std::to_string(i + 1));
        b.label(lblQuantidade, "Quantidade");
        b.label(lblTabela, "Tabela S/N");
        // Each column goes in whole, so Tab runs down one price group before it enters the next.
        for (const Column& col : kColumns) addColumn(b, col);
        b.button(btOk, "Ok");
        b.button(Button2, "Cancelar");
        return rows;
    }();
    return t;
}

}  // namespace valtriq::controls::config
