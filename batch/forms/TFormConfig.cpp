#include "batch/forms/TFormConfig.h"

#include <algorithm>

#include "batch/list/DecimalText.h"
#include "model/Errors.h"
#include "workbench/form/ControlTable.h"

namespace valtriq::batch {

namespace {

constexpr std::array<ConfigColumn, kPriceGroupCount> kColumns{{
    {PriceGroup::Normal, "Nr", "Normal"},
    {PriceGroup::T70000, "70", "70.000"},
    {PriceGroup::T50000, "50", "50.000"},
    {PriceGroup::T60000, "60", "60.000"},
    {PriceGroup::T80000, "80", "80.000"},
    {PriceGroup::T90000, "90", "90.000"},
}};

// The settings outside the grid: control, caption, where the layout keeps it.
struct LetterField {
    const char* name;
    const char* caption;
};
constexpr LetterField kColumnLetters[] = {
    {"eCodigo", "Código"}, {"eEmpresa", "Empresa"}, {"eOrigem", "Origem"}, {"eFlag1", "Flag 1"},
    {"eFlag2", "Flag 2"},  {"eFlag3", "Flag 3"},    {"eFlag4", "Flag 4"},  {"eFlag5", "Flag 5"},
    {"eFlag6", "Flag 6"},  {"eFlagAbc", "ABC"},
};
constexpr LetterField kPurchaseLetters[] = {
    {"eCompras1", "Ref. Qtd. Chd."},
    {"eCompras2", "Ref. Vlr. Chd."},
    {"eCompras3", "S/N"},
    {"eObs", "Obs.:"},
};

constexpr const char* kHeaderCaption = "Linha Cabeçalho";
constexpr const char* kSheetCaption = "Número da Aba";

// Where each letter of the layout sits; the order of kColumnLetters and kPurchaseLetters.
std::array<std::string*, 10> columnLetters(ColumnLayout& l) {
    return {&l.Codigo,  &l.Empresa, &l.Origem,  &l.Flag[0], &l.Flag[1],
            &l.Flag[2], &l.Flag[3], &l.Flag[4], &l.Flag[5], &l.ABC};
}
std::array<std::string*, 4> purchaseLetters(ColumnLayout& l) {
    return {&l.Compras[0], &l.Compras[1], &l.Compras[2], &l.Obs};
}

std::string caption(const char* field) {
    std::string n = field;
    return "lbl" + n.substr(1);  // the label beside eCodigo is lblCodigo
}

int wholeNumber(const Window& w, const char* field, const char* fieldCaption) {
    try {
        return parseInteger32(w.text(field));
    } catch (const ConvertError& e) {
        throw ConvertError(std::string(fieldCaption) + ": " + e.what());
    }
}

bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

std::string ConfigColumn::price(int i) const {
    return std::string("e") + suffix + "Preco" + std::to_string(i);
}
std::string ConfigColumn::rule() const {
    return std::string("eRegra") + suffix;
}
std::string ConfigColumn::quantity() const {
    return std::string("eQuantidade") + suffix;
}
std::string ConfigColumn::tableMark() const {
    return std::string("eEntraSaiTabela") + suffix;
}
std::string ConfigColumn::tableCheck() const {
    return std::string("eEntraTabela") + suffix;
}
std::string ConfigColumn::clear() const {
    return std::string("btLimpar") + suffix;
}

const std::array<ConfigColumn, kPriceGroupCount>& configColumns() {
    return kColumns;
}

const ConfigColumn& configColumn(PriceGroup group) {
    for (const ConfigColumn& c : kColumns)
        if (c.group == group) return c;
    return kColumns.front();
}

TFormConfig::TFormConfig(Interaction& io, std::filesystem::path file)
    : w("TFormConfig"), io_(io), file_(std::move(file)) {
    // Ok may have to keep the dialog open: it closes itself.
    w.genericButtonRoles = false;
    build();
    bindKeys();
    bindRules();
}

void TFormConfig::build() {
    controls::Builder b(w);
    const auto letters = [&](const std::string& name, int maxLength) -> Control& {
        Control& c = b.edit(name);
        c.upperCase = true;
        c.maxLength = maxLength;
        return c;
    };
    b.label("lblBanner", "[  Informar as letras das colunas  ]");
    b.label(caption("eCabecalho"), kHeaderCaption);
    letters("eCabecalho", 0);
    b.label(caption("eAba"), kSheetCaption);
    letters("eAba", 0);
    for (const LetterField& f : kColumnLetters) {
        b.label(caption(f.name), f.caption);
        letters(f.name, 4);
    }
    b.group("GroupBox1", " Flags Compras ");
    b.in("GroupBox1");
    for (const LetterField& f : kPurchaseLetters) {
        b.label(caption(f.name), f.caption);
        letters(f.name, 4);
    }
    b.in("");
    b.label("lblRegra", "Regra de Preços");
    for (int i = 1; i <= 6; ++i)
        b.label("lblPreco" + std::to_string(i), "Preço " + std::to_string(i));
    b.label("lblQuantidade", "Quantidade");
    b.label("lblTabela", "Tabela S/N");
    for (const ConfigColumn& col : kColumns) {
        b.label(std::string("lblColuna") + col.suffix, col.heading);
        Control& rule = b.combo(col.rule(), {kRuleNames[0], kRuleNames[1], kRuleNames[2]});
        rule.itemIndex = -1;
        for (int i = 1; i <= 6; ++i) letters(col.price(i), 4);
        if (col.hasQuantity()) letters(col.quantity(), 4);
        if (col.hasTableMark()) {
            letters(col.tableMark(), 4);
            Control& mark = b.check(col.tableCheck(), "");
            mark.fontColour = colour::Red;
            mark.tabStop = false;
        }
        b.button(col.clear(), "Limpar");
    }
    b.button("btOk", "Ok");
    b.button("Button2", "Cancelar");
}

void TFormConfig::Fill(const ColumnLayout& source) {
    ColumnLayout l = source;
    w.setText("eCabecalho", std::to_string(l.Cabecalho));
    w.setText("eAba", std::to_string(l.Aba));
    const auto columns = columnLetters(l);
    for (std::size_t i = 0; i < columns.size(); ++i) w.setText(kColumnLetters[i].name, *columns[i]);
    const auto purchases = purchaseLetters(l);
    for (std::size_t i = 0; i < purchases.size(); ++i)
        w.setText(kPurchaseLetters[i].name, *purchases[i]);

    // The normal rule first: it resets every table's rule, which the tables then override.
    const ConfigColumn& normal = configColumn(PriceGroup::Normal);
    const TTabela& nr = l.group(PriceGroup::Normal);
    for (int i = 1; i <= 6; ++i)
        w.setText(normal.price(i), nr.Preco[static_cast<std::size_t>(i - 1)]);
    w.setItemIndex(normal.rule(), nr.RegraPrecoCalculo);
    NormalRuleChanged();

    for (PriceGroup g : {PriceGroup::T50000, PriceGroup::T60000, PriceGroup::T70000,
                         PriceGroup::T80000, PriceGroup::T90000}) {
        const ConfigColumn& col = configColumn(g);
        const TTabela& t = l.group(g);
        for (int i = 1; i <= 6; ++i)
            w.setText(col.price(i), t.Preco[static_cast<std::size_t>(i - 1)]);
        if (col.hasQuantity()) w.setText(col.quantity(), t.Quantidade);
        w.setText(col.tableMark(), t.EntraSaiTabela);
        w.setChecked(col.tableCheck(), t.HasPrices && blank(t.EntraSaiTabela));
        w.setItemIndex(col.rule(), t.RegraPrecoCalculo);
        RuleChanged(col);
    }
}

ColumnLayout TFormConfig::Layout() const {
    ColumnLayout l;
    l.Cabecalho = wholeNumber(w, "eCabecalho", kHeaderCaption);
    l.Aba = wholeNumber(w, "eAba", kSheetCaption);
    const auto columns = columnLetters(l);
    for (std::size_t i = 0; i < columns.size(); ++i) *columns[i] = w.text(kColumnLetters[i].name);
    const auto purchases = purchaseLetters(l);
    for (std::size_t i = 0; i < purchases.size(); ++i)
        *purchases[i] = w.text(kPurchaseLetters[i].name);
    for (const ConfigColumn& col : kColumns) {
        TTabela& t = l.group(col.group);
        for (int i = 1; i <= 6; ++i)
            t.Preco[static_cast<std::size_t>(i - 1)] = w.text(col.price(i));
        if (col.hasQuantity()) t.Quantidade = w.text(col.quantity());
        if (col.hasTableMark()) t.EntraSaiTabela = w.text(col.tableMark());
        t.HasPrices = HasPrices(t);
        t.RegraPrecoCalculo = w[col.rule()].itemIndex;
    }
    return l;
}

void TFormConfig::Confirm() {
    ColumnLayout layout;
    try {
        layout = Layout();
    } catch (const ConvertError& e) {
        io_.showMessage({e.what(), "", MessageIcon::Error, MessageButtons::Ok});
        const std::string what = e.what();
        w.setFocus(what.rfind(kSheetCaption, 0) == 0 ? "eAba" : "eCabecalho");
        return;
    }
    SaveColumnLayout(file_, layout);
    w.closeModal(Answer::Ok);
}

}  // namespace valtriq::batch
