/*
 * Turns the planned writes of a save into fields or text that can be looked at without a database.
 * A single write goes through std::visit with one lambda for each alternative of PlannedWrite, so
 * a new kind of write does not compile until summarize and describe both handle it. The
 * description of a whole plan is built from the descriptions of its writes, in plan order, unless
 * the plan is refused. The functions keep no state and change nothing in the plan.
 */
#include "persist/SavePlan.h"

#include "model/NumberText.h"

namespace valtriq::persist {

namespace {

// Inherits from several lambdas and joins their call operators into one overload set. Without the
// using line, a call would be ambiguous between the bases.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Lets Overloaded{...} deduce its lambda types, which C++17 does not do for an aggregate by
// itself.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Reads n values from the pointer, so n may not exceed the array behind it; n of 0 gives an empty
// text.
std::string joined(const double* values, std::size_t n, int decimals) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        if (i) s += ' ';
        s += formatFixed(values[i], decimals);
    }
    return s;
}

std::string quantities(const Quantities& q) {
    std::string s;
    for (std::size_t i = 0; i < q.size(); ++i) {
        if (i) s += ' ';
        s += std::to_string(q[i]);
    }
    return s;
}

// The optional argument counts prices, not decimals, which stay at two.
std::string prices(const Prices& p, std::size_t n = 6) {
    return joined(p.data(), n, 2);
}

}  // namespace

WriteSummary summarize(const PlannedWrite& write) {
    return std::visit(
        Overloaded{[](const CatUpdate& w) {
                       // Here the code is the family's reference code, not the code of one row. An
                       // empty {} leaves that optional unset, which differs from a price or cost
                       // of 0.
                       return WriteSummary{"Produtos", w.codigoReferencia, {}, {}, {}};
                   },
                   [](const ProductPrices& w) {
                       return WriteSummary{"Produtos", w.codigo, w.price, w.cost, w.quant};
                   },
                   [](const SixPrices& w) {
                       return WriteSummary{"Produtos", w.codigo, w.price, {}, {}};
                   },
                   [](const CalculationRecord& w) {
                       return WriteSummary{"Calculo", w.codigo, w.price, w.cost, {}};
                   },
                   [](const TableRow& w) {
                       // All six prices go into the summary, although the text from describe shows
                       // four.
                       return WriteSummary{"Tabela", w.codigo, w.price, {}, w.quant};
                   },
                   [](const TableRemoval&) {
                       return WriteSummary{"Tabela", 0, {}, {}, {}};
                   }},
        write);
}

std::string describe(const PlannedWrite& write) {
    return std::visit(
        Overloaded{[](const CatUpdate& w) {
                       return "Produtos family " + std::to_string(w.codigoReferencia) + ": cat " +
                              formatFixed(w.cat, 2);
                   },
                   [](const ProductPrices& w) {
                       return "Produtos " + std::to_string(w.codigo) + ": " + prices(w.price) +
                              "; cost " + formatFixed(w.cost, 4) + "; quant " + quantities(w.quant);
                   },
                   [](const SixPrices& w) {
                       return "Produtos " + std::to_string(w.codigo) + ": " + prices(w.price) +
                              "; prices only";
                   },
                   [](const CalculationRecord& w) {
                       return "Calculo " + std::to_string(w.codigo) + ": " + prices(w.price) +
                              "; cost " + formatFixed(w.cost, 4) + "; margin " +
                              formatFixed(w.margin, 2);
                   },
                   [](const TableRow& w) {
                       // The 4 drops the two counter prices, which have no column in Tabela.
                       return "Tabela " + std::to_string(w.codigo) + " (" + w.promocao +
                              "): " + prices(w.price, 4) + "; quant " + quantities(w.quant);
                   },
                   [](const TableRemoval& w) {
                       // Made a std::string explicitly because std::visit needs the same return
                       // type from every lambda.
                       return std::string(w.keeps90000 ? "Tabela: rows of NULO removed"
                                                       : "Tabela: rows of 90000 and NULO removed");
                   }},
        write);
}

std::string describe(const SavePlan& plan) {
    // A refusal hides any writes the plan may hold. One without a message, as when the button is
    // disabled, gets the fixed text.
    if (plan.refusal) {
        const Refusal& r = *plan.refusal;
        return "Refused: " + (r.message ? r.message->text : std::string("saving is disabled")) +
               "\n";
    }
    // A plan with no refusal and no writes gives an empty text.
    std::string s;
    for (const PlannedWrite& w : plan.writes) s += describe(w) + "\n";
    return s;
}

}  // namespace valtriq::persist
