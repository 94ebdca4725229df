#include "batch/apply/RowPrices.h"

#include <string>

#include "batch/ColumnLayout.h"
#include "batch/apply/DerivePrices.h"
#include "batch/apply/MainWindowLoad.h"
#include "batch/apply/MainWindowPrices.h"
#include "batch/apply/PreviousPrices.h"
#include "batch/apply/RowWriters.h"
#include "model/NumberText.h"
#include "persist/PlanSave.h"
#include "persist/SaveCalculation.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

namespace {

std::string codeText(long long code) {
    return "Código " + std::to_string(code);
}

// The status label, repainted at once.
void tellRow(FormContext& f, const std::string& doing, long long code, std::size_t row,
             std::size_t rows) {
    f.w.setText("Label8", doing + std::to_string(code) + " registro " + std::to_string(row + 1) +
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
std::string gateRefusal(const FormContext& f, long long code, double d) {
    if (!(d > 0)) return codeText(code) + " não gravado: sem preço à vista";
    return codeText(code) + " não gravado: lucro de " + formatFixed(f.w.number("eLucro"), 2) +
           " % não permitido";
}

std::array<std::optional<double>, 6> windowPrices(const FormContext& f) {
    std::array<std::optional<double>, 6> p;
    for (std::size_t i = 0; i < 6; ++i) p[i] = f.w.number(kPriceFields[i]);
    return p;
}

const char* const kProductExistsSql = "Select Codigo From Produtos Where Codigo = :Codigo";

// An update of a code the store does not have writes nothing, and says nothing about it.
bool productExists(MainConnection& db, long long code) {
    hostdb::Query& q = db.Qry_Geral;
    db.Tra_Geral.start();
    q.close();
    q.setSql(kProductExistsSql);
    q.param("Codigo").setInteger(code);
    q.open();
    const bool exists = !q.eof();
    q.close();
    db.Tra_Geral.commit();
    return exists;
}

bool keepsPreviousPrices(const BatchList& list, std::size_t row, const ApplyOptions& options) {
    return options.keepPreviousPrices &&
           list.integer(row, Field::Codigo) == list.integer(row, Field::CodRef);
}

}  // namespace

void PriceWithRecalculation(TFormPrincipal& f, BatchList& list, std::size_t row,
                            const ApplyOptions& options, RowOutcome& out) {
    const long long code = list.integer(row, Field::Codigo);
    tellRow(f, "Calculando o código ", code, row, list.size());
    const double given = list.number(row, Field::NovoPreco1);
    const double d = given > 0 ? given : list.number(row, Field::Preco1);

    LoadProductIntoMainWindow(f, code);
    if (!ProductOnWindow(f)) {
        out.written = false;
        out.refusal = "Código não encontrado";  // as the load said it
        return;
    }
    const std::string quantity = list.text(row, Field::Quantidade);
    if (isQuantity(quantity)) PutTableQuantities(f, code, quantity);
    try {
        ChoosePricesInMainWindow(f, list, row, options);
    } catch (const FieldFocusError&) {
        // The load locked the prices: a promotion this user may not reprice.
        out.written = false;
        out.refusal = codeText(code) +
                      " não gravado: os preços deste produto estão bloqueados "
                      "para o usuário";
        return;
    }
    out.written = true;
    if (list.text(row, Field::Tabela) == "S") AddToTable(f, code, list.integer(row, Field::CodRef));
    if (!SaveAllowed(f, d, options)) {
        out.written = false;
        out.refusal = gateRefusal(f, code, d);
        return;
    }
    f.w.setEnabled("btGravar", true);
    // A save that will refuse still runs, to say why as F5 says it; it writes nothing, and
    // the previous prices are not replaced by the unchanged current ones.
    if (const std::optional<persist::Refusal> refusal = persist::SaveRefusal(f)) {
        persist::SaveCalculation(f);
        out.written = false;
        out.refusal = refusal->message ? refusal->message->text : codeText(code) + " não gravado";
        return;
    }
    if (keepsPreviousPrices(list, row, options)) SavePreviousPrices(f, code);
    out.prices = windowPrices(f);
    persist::SaveCalculation(f);
}

void PriceDirectly(TFormPrincipal& f, const BatchList& list, std::size_t row,
                   const ApplyOptions& options, RowOutcome& out) {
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
        if (all) six = p;
    }

    const bool priced = derived || six;
    const bool onStore = priced && productExists(f, code);
    if (onStore && keepsPreviousPrices(list, row, options)) SavePreviousPrices(f, code);
    tellRow(f, "Definindo preços para o código ", code, row, list.size());
    out.written = false;
    f.state.BatchAutomatico = false;
    if (onStore && derived) {
        WriteDerivedPrices(f, code, *derived);
        out.prices = derived->price;
    } else if (onStore && six) {
        WriteSixPrices(f, code, *six);
        for (std::size_t i = 0; i < 6; ++i) out.prices[i] = roundToCents((*six)[i]);
    }
    if (onStore) {
        out.written = true;
        f.state.BatchAutomatico = true;
    } else if (priced) {
        out.refusal = "Código não encontrado";  // as a recalculated row's load says it
    } else {
        out.refusal =
            codeText(code) + " não gravado: " +
            (list.integer(row, Field::RegraPrecoCalculo) == RuleCalculo ? "sem novo preço"
                                                                        : "um dos seis preços é 0");
    }
    if (f.state.BatchAutomatico && list.text(row, Field::Tabela) == "S")
        AddToTable(f, code, list.integer(row, Field::CodRef));
}

}  // namespace valtriq::batch
