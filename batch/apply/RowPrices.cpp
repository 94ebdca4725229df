#include "batch/apply/RowPrices.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "batch/apply/DerivePrices.h"
#include "batch/apply/MainWindowLoad.h"
#include "batch/apply/MainWindowPrices.h"
#include "batch/apply/PreviousPrices.h"
#include "batch/apply/RowWriters.h"
#include "batch/list/ColumnLayout.h"
#include "controls/Principal.h"
#include "model/NumberText.h"
#include "persist/PlanSave.h"
#include "persist/SaveCalculation.h"
#include "workbench/CalculationRight.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

using namespace controls::principal;

namespace {

std::string codeText(long long code) {
    return "Código " + std::to_string(code);
}

// The status label, repainted at once.
void tellRow(FormContext& f, const std::string& doing, long long code, std::size_t row,
             std::size_t rows) {
    f.w.setText(Label8, doing + std::to_string(code) + " registro " + std::to_string(row + 1) +
                            "/" + std::to_string(rows));
    f.io.processPendingMessages();
}

// A quantity goes into the window's table fields only as a whole number: anything else
// would be read there as a quantity of 0 and saved over the product's own.
bool isQuantity(const std::string& text) {
    const std::optional<long long> q = parseInteger(text);
    return q && *q >= 0;
}

// Why the gate keeps a recalculated row from the save.
std::string gateRefusal(const TFormPrincipal& f, long long code) {
    return codeText(code) + " não gravado: lucro de " + formatFixed(f.w.number(eLucro), 2) +
           " % não permitido";
}

RowOutcome::Prices windowPrices(const TFormPrincipal& f) {
    RowOutcome::Prices p;
    for (std::size_t i = 0; i < 6; ++i) p[i] = f.w.number(kPriceFields[i]);
    return p;
}

std::string lockedPrices(long long code) {
    return codeText(code) + " não gravado: os preços deste produto estão bloqueados para o usuário";
}

// The numeric promotion of the product's family (its reference product's, as the load reads
// it), "0" without one; none when the store does not have the code.
const char* const kNumericPromotionSql =
    "Select n.flag2 From Produtos p Left Join N_Promocao n on (n.produto = p.codigo_referencia) "
    "Where p.Codigo = :Codigo";

std::optional<std::string> numericPromotionOf(TFormPrincipal& f, long long code) {
    hostdb::Query& q = f.Qry_Geral;
    f.Tra_Geral.start();
    q.close();
    q.setSql(kNumericPromotionSql);
    q.param("Codigo").setInteger(code);
    q.open();
    std::optional<std::string> promotion;
    if (!q.eof())
        promotion = q.field("flag2").isNull() ? "0" : std::to_string(q.field("flag2").asInteger());
    q.close();
    f.Tra_Geral.commit();
    return promotion;
}

bool pricesLockedFor(const WorkbenchState& s, const std::string& promotion) {
    const auto& restricted = s.PromocoesRestritas;
    return !s.PermissaoCalculoPromocoes &&
           std::find(restricted.begin(), restricted.end(), promotion) != restricted.end();
}

// A row that takes its code out of its table ("N") keeps it out through its own save, which
// would otherwise write the code's row of Tabela again (table 70 000 while "Entrar nas
// Promoções" shows "SIM").
class KeptOutOfTable {
  public:
    KeptOutOfTable(TFormPrincipal& f, const BatchList& list, std::size_t row) : state_(f.state) {
        if (list.text(row, Field::Tabela) == "N")
            state_.BatchOutOfTable = list.integer(row, Field::Codigo);
    }
    ~KeptOutOfTable() { state_.BatchOutOfTable = 0; }
    KeptOutOfTable(const KeptOutOfTable&) = delete;
    KeptOutOfTable& operator=(const KeptOutOfTable&) = delete;

  private:
    WorkbenchState& state_;
};

// The codes a save wrote beside `own` (the promotional codes of the product it saved), each
// with the prices and cost of its row in Produtos and the margin of its calculation record.
std::vector<RowOutcome::OtherCode> othersWritten(const persist::SavePlan& plan, long long own) {
    std::vector<RowOutcome::OtherCode> others;
    for (const persist::PlannedWrite& w : plan.writes) {
        if (const auto* p = std::get_if<persist::ProductPrices>(&w)) {
            if (p->codigo == own || p->codigo <= 0) continue;
            RowOutcome::OtherCode other{p->codigo, {}, p->cost, 0};
            for (std::size_t i = 0; i < 6; ++i) other.prices[i] = p->price[i];
            others.push_back(other);
        } else if (const auto* r = std::get_if<persist::CalculationRecord>(&w)) {
            for (RowOutcome::OtherCode& o : others)
                if (o.code == r->codigo) o.margin = r->margin;
        }
    }
    return others;
}

bool keepsPreviousPrices(const BatchList& list, std::size_t row, const ApplyOptions& options) {
    return options.keepPreviousPrices &&
           list.integer(row, Field::Codigo) == list.integer(row, Field::CodRef);
}

}  // namespace

RowOutcome PriceWithRecalculation(TFormPrincipal& f, BatchList& list, std::size_t row,
                                  const ApplyOptions& options) {
    const long long code = list.integer(row, Field::Codigo);
    tellRow(f, "Calculando o código ", code, row, list.size());
    const double given = list.number(row, Field::NovoPreco1);
    const double d = given > 0 ? given : list.number(row, Field::Preco1);

    LoadProductIntoMainWindow(f, code);
    if (!ProductOnWindow(f)) return RowOutcome::refused("Código não encontrado");  // as the load
    const std::string quantity = list.text(row, Field::Quantidade);
    if (isQuantity(quantity)) PutTableQuantities(f, code, quantity);
    try {
        ChoosePricesInMainWindow(f, list, row, options);
    } catch (const FieldFocusError&) {
        // The load locked the prices: a promotion this user may not reprice.
        throw RightRefusal(lockedPrices(code));
    }
    if (list.text(row, Field::Tabela) == "S") AddToTable(f, code, list.integer(row, Field::CodRef));
    if (!(d > 0)) return RowOutcome::refused(codeText(code) + " não gravado: sem preço à vista");
    if (!SaveAllowed(f, d, options)) throw RowRefusal(gateRefusal(f, code));
    f.w.setEnabled(btGravar, true);
    // A save that will refuse still runs, to say why as F5 says it; it writes nothing, and
    // the row goes whole.
    if (const std::optional<persist::Refusal> refusal = persist::SaveRefusal(f)) {
        persist::SaveCalculation(f);
        throw RowRefusal(refusal->message ? refusal->message->text
                                          : codeText(code) + " não gravado");
    }
    if (keepsPreviousPrices(list, row, options)) SavePreviousPrices(f, code);
    const RowOutcome::Prices prices = windowPrices(f);
    const KeptOutOfTable keptOut(f, list, row);
    const persist::SavePlan saved = persist::SaveCalculation(f);
    return RowOutcome::written(prices, othersWritten(saved, code));
}

RowOutcome PriceDirectly(TFormPrincipal& f, const BatchList& list, std::size_t row,
                         const ApplyOptions& options) {
    const long long code = list.integer(row, Field::Codigo);
    // What would be written is known before anything is: a row that writes no price keeps
    // the previous prices an earlier batch saved.
    std::optional<DerivedPrices> derived;
    std::optional<persist::Prices> six;
    if (list.integer(row, Field::RegraPrecoCalculo) == RuleCalculo) {
        const double x = list.number(row, Field::NovoPreco1);
        if (x > 0) derived = DerivePrices(code, x, f.state.IsBikeStore);
    } else {
        persist::Prices p{};
        bool all = true;
        for (int k = 1; k <= 6; ++k) {
            const double given = list.number(row, novoPreco(k));
            p[static_cast<std::size_t>(k - 1)] = given > 0 ? given : list.number(row, preco(k));
            all = all && p[static_cast<std::size_t>(k - 1)] > 0;
        }
        if (priceGroupOfCode(code) == PriceGroup::T60000) {
            // Table 60 000 sells at one price: its cash price on every term.
            p.fill(p[0]);
            all = p[0] > 0;
        }
        if (all) six = p;
    }

    const bool priced = derived || six;
    const std::optional<std::string> promotion =
        priced ? numericPromotionOf(f, code) : std::optional<std::string>();
    const bool onStore = promotion.has_value();
    // The window locks the prices of a product under a restricted promotion for a user who
    // may not reprice it; writing them without the window asks the same right.
    if (onStore && pricesLockedFor(f.state, *promotion)) throw RightRefusal(lockedPrices(code));
    if (onStore && keepsPreviousPrices(list, row, options)) SavePreviousPrices(f, code);
    tellRow(f, "Definindo preços para o código ", code, row, list.size());
    f.state.BatchAutomatico = false;
    RowOutcome out;
    if (onStore && derived) {
        WriteDerivedPrices(f, code, *derived);
        out = RowOutcome::written(derived->price);
    } else if (onStore && six) {
        WriteSixPrices(f, code, *six);
        RowOutcome::Prices written;
        for (std::size_t i = 0; i < 6; ++i) written[i] = roundToCents((*six)[i]);
        out = RowOutcome::written(written);
    } else if (priced) {
        out = RowOutcome::refused("Código não encontrado");  // as a recalculated row's load says
    } else {
        out = RowOutcome::refused(codeText(code) + " não gravado: " +
                                  (list.integer(row, Field::RegraPrecoCalculo) == RuleCalculo
                                       ? "sem novo preço"
                                       : "um dos seis preços é 0"));
    }
    if (onStore) f.state.BatchAutomatico = true;
    if (f.state.BatchAutomatico && list.text(row, Field::Tabela) == "S")
        AddToTable(f, code, list.integer(row, Field::CodRef));
    return out;
}

}  // namespace valtriq::batch
