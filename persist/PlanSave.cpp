/*
 * Decides whether a save may go ahead and, if so, lists what it has to write; the list is only
 * built here, not carried out. PlanSave asks SaveRefusal first and returns a plan holding just the
 * refusal when there is one. Otherwise PlanWrites collects the values shared by the rows, then
 * appends the CAT update, the writes of CodeWrites and the table removal to one vector whose order
 * matters. Planning reads the live form and also locks eDespesas through the expense rate, so it
 * is not free of side effects.
 */
#include "persist/PlanSave.h"

#include <cmath>
#include <string>

#include "controls/Principal.h"
#include "model/NumberText.h"
#include "persist/Costs.h"
#include "persist/DerivedPrices.h"
#include "persist/FormValues.h"
#include "persist/PricingCalls.h"
#include "persist/TableName.h"
#include "pricing/ProfitMargin.h"
#include "stores/Stores.h"
#include "workbench/form/FormContext.h"

namespace valtriq::persist {

using namespace controls::principal;

namespace {

const char* const kNoRightFor50000 = "Usuário não tem permissão para calcular essa tabela";
const char* const kNoRightForLoss =
    "Usuário não tem permissão para gravar cálculo com lucro negativo.";
const char* const kRetiredTables =
    "Código de tabela inexistentes....\rTabelas promocionais 70000 e 90000 não existem mais";

// The six prices of the grid, in its order, with the captions the buyer reads.
struct PriceField {
    id::Number field;
    const char* caption;
};
constexpr PriceField kPriceFields[6] = {
    {VlCalculado1, "A Vista"},       {VlCalculado2, "30 dias"}, {VlCalculado3, "30 60 dias"},
    {VlCalculado4, "30 60 90 dias"}, {VlBalcao5, "Balcão I"},   {VlBalcao6, "Balcão I I"},
};

// The first of the form's own prices that is no sale price, if any. A field whose text is
// no number counts as 0, as it would be written.
const PriceField* priceNotAboveZero(const FormContext& f) {
    // The test is a negated "greater than", so a value that is not a number is caught along with 0
    // and negative ones.
    for (const PriceField& p : kPriceFields)
        if (!(f.w.number(p.field) > 0)) return &p;
    return nullptr;
}

hostdb::Param doubleParam(double v) {
    hostdb::Param p;
    p.setDouble(v);
    return p;
}

hostdb::Param integerParam(long long v) {
    hostdb::Param p;
    p.setInteger(v);
    return p;
}

hostdb::Param textParam(std::string v) {
    hostdb::Param p;
    p.setText(std::move(v));
    return p;
}

// A date field; a text that is no date binds null.
hostdb::Param dateParam(const std::string& text) {
    hostdb::Param p;
    if (auto d = parseDate(text))
        p.setDate(*d);
    else
        p.setNull();
    return p;
}

// Rounds to four decimals on the magnitude, so a negative amount keeps its size.
double roundCofins(double value) {
    // Example: -1.23456 has the magnitude 12345.6 steps of 0.0001, plus 0.5 and floored 12346,
    // which gives -1.2346. Working on the magnitude makes halves round away from zero on both
    // sides.
    const double magnitude = std::floor(std::fabs(value) / 0.0001 + 0.5) * 0.0001;
    return value < 0 ? -magnitude : magnitude;
}

CopiedValues productRowValues(const FormContext& f) {
    const Window& w = f.w;
    CopiedValues v;
    v.reserve(14);
    for (std::size_t i = 0; i < kOutOfStatePrices.size(); ++i) {
        // Parameter names count from 1 while the arrays count from 0. The out-of-state and the
        // current price of one term share the index, so both arrays must keep the same order.
        const std::string n = std::to_string(i + 1);
        v.emplace_back("Voltamire" + n, doubleParam(w.number(kOutOfStatePrices[i])));
        v.emplace_back("VarensAnt" + n, doubleParam(w.number(kCurrentPrices[i])));
    }
    v.emplace_back("Cat", integerParam(wholeValue(w, eCAT)));
    v.emplace_back("Custo_Filial", doubleParam(w.number(eFilial)));
    v.emplace_back("Preco_Fabrica", doubleParam(w.number(eValorFabrica)));
    v.emplace_back("Dolar_Entrada", doubleParam(w.number(eDolarEntrada)));
    v.emplace_back("Dolar_Entrada_Calculado", doubleParam(w.number(eDolarEntradaCalculado)));
    v.emplace_back("Site", textParam(w.checked(eECommerce) ? "S" : "N"));
    return v;
}

CopiedValues recordValues(const FormContext& f) {
    const Window& w = f.w;
    const WorkbenchState& s = f.state;
    // Parameter and the form field it copies.
    const std::pair<const char*, id::Number> numbers[] = {
        {"Nota_Fiscal", eNF},        {"IPI", eIPI_Entrada},
        {"Frete", eFrete},           {"Pedido", ePedido},
        {"ICM_Saida", eICMS_Saida},  {"ICM_Entrada", eICMS_Entrada},
        {"Despesa", eDespesas},      {"Vlr_IPI", vIPI_Entrada},
        {"Vlr_ICME", vICMS_Entrada}, {"Substituicao", eSubstituicao},
        {"Cofins", eCofins_Entrada}, {"Valor_Fabrica", eValorFabrica},
        {"Vlr_Frete", vFrete},       {"Vlr_Filial", eFilial},
        {"Pis", ePIS_Entrada},       {"Vlr_ICMS", vICMS_Saida},
        {"Vlr_PIS", vPIS_Entrada},   {"Vlr_Cofins", vCofins_Entrada},
        {"Pis_Saida", vPIS_Saida},   {"Vlr_Financeiro", vSubstituicao},
        {"IPI_Saida", eIPI_Saida},   {"Vlr_IPI_Saida", vIPI_Saida}};
    CopiedValues v;
    v.reserve(38);
    v.emplace_back("Usuario", textParam(s.UserName));
    v.emplace_back("Dt_Entrada", dateParam(w.text(eDataEntrada)));
    // These amounts go out as the form holds them; only vCofins_Saida, added separately below, is
    // rounded first.
    for (const auto& [param, field] : numbers) v.emplace_back(param, doubleParam(w.number(field)));
    v.emplace_back("CAT", integerParam(wholeValue(w, eCAT)));
    v.emplace_back("Cofins_Saida", doubleParam(roundCofins(w.number(vCofins_Saida))));
    // Outside a batch both parameters are empty texts, not "N" or null, so a BatchFile left in the
    // state is not recorded with a manual save.
    v.emplace_back("calculo_lote", textParam(s.BatchSaving ? "S" : ""));
    v.emplace_back("arquivo", textParam(s.BatchSaving ? s.BatchFile : ""));

    // The dollar quotes count only while their group is shown (imported products).
    const bool quotes = w[eDolar].visible;
    // Paired by index with kDollarQuotes: its entries must follow this order, and a fifth one
    // would need a name here.
    const char* const quoteNames[4] = {"negociado", "calculado", "pago", "recalculado"};
    for (std::size_t i = 0; i < kDollarQuotes.size(); ++i) {
        // A hidden group writes 0 and the fixed date 01/01/1900, whatever the fields still
        // contain. In a shown group a date text that cannot be read binds null instead.
        v.emplace_back(std::string("dola_") + quoteNames[i],
                       doubleParam(quotes ? w.number(kDollarQuotes[i].value) : 0));
        v.emplace_back(std::string("dola_dt_") + quoteNames[i],
                       dateParam(quotes ? w.text(kDollarQuotes[i].date) : "01/01/1900"));
    }
    return v;
}

Quantities quantities(const FormContext& f, id::Number q1, id::Number q2, id::Number q3,
                      id::Number q4) {
    return {wholeValue(f.w, q1), wholeValue(f.w, q2), wholeValue(f.w, q3), wholeValue(f.w, q4)};
}

Quantities same(long long q) {
    return {q, q, q, q};
}

// The writes of the product itself and of its promotional codes, in the order they are made.
class CodeWrites {
  public:
    // The typed code is read once, so every step judges the same code even though the form stays
    // reachable. writes_ refers to the caller's vector, which must outlive this object.
    CodeWrites(FormContext& f, std::vector<PlannedWrite>& writes)
        : f_(f), code_(f.TypedCode()), writes_(writes) {}

    // Table 60 000 has to come before 70 000, because it leaves its derived cash price in cash60_
    // for that step.
    void plan() {
        normal();
        table50000();
        table60000();
        table70000();
        table90000();
    }

  private:
    bool runs(const std::string& cod, PriceTable table) const {
        // A normal code spreads to each promotional table whose loaded code has seven characters,
        // while a typed promotional code runs only the step of its own table. In that second case
        // cod is not checked for length; target and the test in code still stop a text that is no
        // positive number.
        return (isNormalCode(code_) && usableCode(cod)) || inTable(code_, table);
    }

    // A code text that is no number names no row: the table step writes nothing.
    static long long target(const std::string& cod) { return parseInteger(cod).value_or(0); }

    // Adds two writes for one code: the prices on the product, then the calculation record with
    // the margin of the same cash price and cost. The expense rate follows the table of the target
    // itself, whichever table p.cost was computed for.
    void code(long long target, const Quantities& q, const TablePrices& p) {
        if (target <= 0) return;
        const LoadedProduct& l = f_.loaded;
        writes_.push_back(ProductPrices{target, q, p.price, p.cost,
                                        ExpenseRate(f_, tableOf(target)),
                                        commissionRate(f_, target, l.LoadedNome, l.LoadedClasse)});
        writes_.push_back(
            CalculationRecord{target, p.price, p.cost, pricing::ProfitMargin(p.price[0], p.cost)});
    }

    void tableRow(long long target, const TablePrices& p, const Quantities& q,
                  const char* promocao) {
        // The row is also left out for the one code held in BatchOutOfTable; its price and record
        // writes from code are not affected.
        if (target <= 0 || target == f_.state.BatchOutOfTable) return;
        const LoadedProduct& l = f_.loaded;
        // referenceCode throws a ConvertError when the caption of lblCodigo is no number, which
        // ends the planning before this row is added.
        TableRow row{target,         p.price,      q,           promocao, referenceCode(f_),
                     l.LoadedClasse, l.LoadedNome, l.LoadedFilo};
        writes_.emplace_back(std::in_place_type<TableRow>, std::move(row));
    }

    void normal() {
        if (!isNormalCode(code_)) return;
        // The product's own prices are taken from the form unchanged, and one maximum quantity
        // fills all four quantity slots.
        code(code_, same(wholeValue(f_.w, eQuantMaxima)), formPrices(f_));
    }

    void table50000() {
        const LoadedProduct& l = f_.loaded;
        if (!runs(l.Cod50, PriceTable::T50000)) return;
        // When the user typed the 50 000 code itself, the form already shows that table's prices
        // and they are saved as they stand. Deriving them again would take the discount off a
        // second time.
        const TablePrices p = inTable(code_, PriceTable::T50000) ? formPrices(f_) : derive50000(f_);
        const long long t = target(l.Cod50);
        const Quantities q = quantities(f_, eQde501, eQde502, eQde503, eQde503);
        code(t, q, p);
        if (f_.state.BatchAutomatico) tableRow(t, p, q, "50000");

        // Table 80 000 takes the same prices, costed at the 70 000 expense rate.
        TablePrices p80 = p;
        // Only the cost is replaced; the prices and their rounding stay those of table 50 000. As
        // this belongs to the 50 000 step, Cod80 is written only when that step runs, and a Cod80
        // that is no positive number is skipped by code.
        p80.cost = TableCost(f_, PriceTable::T70000, p.price[0]);
        code(target(l.Cod80), same(wholeValue(f_.w, eQde80)), p80);
    }

    void table60000() {
        if (!runs(f_.loaded.Cod60, PriceTable::T60000)) return;
        TablePrices p;
        if (inTable(code_, PriceTable::T60000)) {
            p = formPrices(f_);
        } else {
            p = derive60000(f_);
            // Kept only for derived prices. With a typed 60 000 code the value stays 0, and the 70
            // 000 step does not run from a normal code then.
            cash60_ = p.price[0];
        }
        code(target(f_.loaded.Cod60), same(wholeValue(f_.w, eQde60)), p);
    }

    void table70000() {
        if (!runs(f_.loaded.Cod70, PriceTable::T70000)) return;
        const TablePrices p =
            inTable(code_, PriceTable::T70000) ? formPrices(f_) : derive70000(f_, cash60_);
        const long long t = target(f_.loaded.Cod70);
        const Quantities q = quantities(f_, eQde701, eQde702, eQde703, eQde704);
        code(t, q, p);
        // Two ways lead to a table row here: an automatic batch, or the eAutomatico field reading
        // exactly "SIM". The 50 000 step knows only the first.
        if (f_.state.BatchAutomatico || f_.w.text(eAutomatico) == "SIM") tableRow(t, p, q, "70000");
    }

    void table90000() {
        if (!runs(f_.loaded.Cod90, PriceTable::T90000)) return;
        const TablePrices p = inTable(code_, PriceTable::T90000) ? formPrices(f_) : derive90000(f_);
        // This table has no quantity field of its own in the plan; each of the four quantities is
        // 1.
        code(target(f_.loaded.Cod90), same(1), p);
    }

    FormContext& f_;
    long long code_;
    std::vector<PlannedWrite>& writes_;
    double cash60_ = 0;  // the cash price of table 60 000 derived in this save
};

}  // namespace

// The first check that fails decides, so the order settles which message the user gets: the table
// right, the disabled button, the retired codes, the prices, then the loss. It changes nothing on
// the form and can be asked without planning a save.
std::optional<Refusal> SaveRefusal(const FormContext& f) {
    const long long code = f.TypedCode();
    if (!f.state.PermissaoCalculo50000 && inTable(code, PriceTable::T50000))
        return Refusal{SaveStop::NoTableRight,
                       Message{kNoRightFor50000, {}, MessageIcon::Information, MessageButtons::Ok},
                       eCodigo};
    // The one refusal without a message or a control: the save simply does not happen.
    if (!f.w[btGravar].enabled) return Refusal{SaveStop::SaveDisabled, std::nullopt, std::nullopt};
    // Only these two exact numbers are stopped; other codes of seven digits go on to the price
    // checks.
    if (code == 7000000 || code == 9000000)
        return Refusal{
            SaveStop::RetiredTable,
            Message{kRetiredTables, "Erro...... ", MessageIcon::None, MessageButtons::Ok}, eCodigo};
    // No right lets a price of 0 through: it would be sold for nothing, and every
    // promotional code would follow it.
    if (const PriceField* p = priceNotAboveZero(f))
        return Refusal{SaveStop::PriceNotAboveZero,
                       Message{std::string("O preço ") + p->caption + " deve ser maior que zero.",
                               {},
                               MessageIcon::Information,
                               MessageButtons::Ok},
                       p->field};
    // The margin of the cash price and cost that are written, not the one eLucro shows: a
    // calculation that stopped early leaves the margin of the prices before it.
    const TablePrices own = formPrices(f);
    // A margin of exactly 0 is refused like a loss unless the user holds PermissaoCalculoNegativo.
    // The check above has already made sure that the cash price is above zero.
    if (!(pricing::ProfitMargin(own.price[0], own.cost) > 0) && !f.state.PermissaoCalculoNegativo)
        return Refusal{SaveStop::LossWithoutRight,
                       Message{kNoRightForLoss, {}, MessageIcon::Information, MessageButtons::Ok},
                       VlCalculado2};
    return std::nullopt;
}

// Makes no check of its own, so a caller that skips PlanSave has to ask SaveRefusal first. A
// ConvertError from a reference code passes through and no plan is returned.
SavePlan PlanWrites(FormContext& f) {
    SavePlan plan;
    plan.productRow = productRowValues(f);
    plan.record = recordValues(f);

    const double cat = f.w.number(eCAT);
    // The reference code is converted only when the CAT differs from the loaded one, so an
    // unreadable caption does not disturb a save that leaves it alone. A CAT of 0 is sent as 100
    // in this update: loaded 80 and now 0 gives 100, while the product row and the record keep the
    // 0.
    if (cat != f.loaded.LoadedCat) {
        const long long reference = referenceCode(f);
        if (isNormalCode(reference))
            plan.writes.push_back(CatUpdate{reference, cat == 0 ? 100 : cat});
    }
    // Appends behind the CAT update, in the order set by plan.
    CodeWrites(f, plan.writes).plan();
    // Added for every plan and last, after the table rows of this save; the flag only tells
    // whether the chosen store is Ltm1.
    plan.writes.push_back(TableRemoval{storeOf(f.w.text(eLojas)) == Store::Ltm1});
    return plan;
}

SavePlan PlanSave(FormContext& f) {
    // A refused plan carries no writes and no row values, so a caller must look at refusal before
    // using the rest.
    if (auto refusal = SaveRefusal(f)) {
        SavePlan plan;
        plan.refusal = std::move(refusal);
        return plan;
    }
    return PlanWrites(f);
}

}  // namespace valtriq::persist
