#pragma once
// A save decided before anything is written: either where it stops and what it tells the
// user, or every write it makes, in order, with its numbers. A plan is written by WritePlan
// or only looked at (describe), which is all a dry run needs.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "hostdb/Database.h"
#include "model/ControlId.h"
#include "model/Interaction.h"

namespace valtriq::persist {

using Prices = std::array<double, 6>;  // cash, 30, 30/60, 30/60/90, counter 1, counter 2
using Quantities = std::array<long long, 4>;

// Where a save stops before writing, in the order its checks run.
enum class SaveStop {
    NoTableRight,       // a 50 000 code without the right to calculate it
    SaveDisabled,       // "Gravar (F5)" is disabled: no word
    RetiredTable,       // exactly 7000000 or 9000000
    PriceNotAboveZero,  // one of the six prices on the form is 0 or less
    LossWithoutRight,   // the cash price leaves no margin above 0 over the cost, and no right
                        // to save a loss
};

struct Refusal {
    SaveStop stop;
    std::optional<Message> message;      // none: the save ends silently
    std::optional<id::Focusable> focus;  // where the focus goes; none: it stays
};

// Values a statement copies from the form, each under the parameter it is bound to.
using CopiedValues = std::vector<std::pair<std::string, hostdb::Param>>;

// The CAT of a normal product and of all its promotional codes.
struct CatUpdate {
    long long codigoReferencia = 0;
    double cat = 0;  // as written: a CAT of 0 is already 100 here
};

// One code's row in Produtos as a save writes it; the plan's productRow adds what every
// such row copies from the form.
struct ProductPrices {
    long long codigo = 0;
    Quantities quant{};
    Prices price{};
    double cost = 0;  // Custo_Saida
    double expenseRate = 0;
    double commission = 0;
};

// Only the six prices of a code, nothing else of its row.
struct SixPrices {
    long long codigo = 0;
    Prices price{};
};

// The calculation record of one code; the plan's record adds what every record copies.
struct CalculationRecord {
    long long codigo = 0;
    Prices price{};
    double cost = 0;
    double margin = 0;  // Lucro: of the cash price over the cost
};

// A code's row in Tabela: the first four prices and the quantities.
struct TableRow {
    long long codigo = 0;
    Prices price{};  // the counter prices are not kept in Tabela
    Quantities quant{};
    std::string promocao;
    long long codref = 0;
    std::string classe, nome, filo;
};

// The store's Tabela rows of table 90 000 and the unplaced ones, of whatever product.
struct TableRemoval {
    bool keeps90000 = false;  // LTM-1 removes only the unplaced rows
};

using PlannedWrite =
    std::variant<CatUpdate, ProductPrices, SixPrices, CalculationRecord, TableRow, TableRemoval>;

struct SavePlan {
    std::optional<Refusal> refusal;  // set: nothing is written
    CopiedValues productRow;         // bound in every ProductPrices write
    CopiedValues record;             // bound in every CalculationRecord write
    std::vector<PlannedWrite> writes;
};

// A write as a dry run lists it: the table it writes, the code, and whichever prices,
// cost and quantities it carries.
struct WriteSummary {
    const char* table = "";  // "Produtos", "Calculo" or "Tabela"
    long long codigo = 0;    // 0 for the removal, which is for no code
    std::optional<Prices> price;
    std::optional<double> cost;
    std::optional<Quantities> quant;
};
WriteSummary summarize(const PlannedWrite& write);

// One line per write ("Produtos 5000001: 90,21 93,00 ... cost 81,2684 quant 1 2 3 3"), or
// the refusal's message.
std::string describe(const PlannedWrite& write);
std::string describe(const SavePlan& plan);

}  // namespace valtriq::persist
