/*
 * Picks one source of new prices for a product, the sheet or the saved previous prices, and never
 * mixes the two; 0 stands for no price throughout.
 */
#include "batch/import/ImportPrices.h"

#include <algorithm>

namespace valtriq::batch {

bool AnyPrevious(const ColumnLayout& layout) {
    return std::any_of(layout.Tabelas.begin(), layout.Tabelas.end(),
                       [](const TTabela& t) { return t.RegraPrecoCalculo == RulePrecoAnterior; });
}

bool CalculatePricesFor(const ColumnLayout& layout) {
    return AnyPrevious(layout) || std::any_of(layout.Tabelas.begin(), layout.Tabelas.end(),
                                              [](const TTabela& t) { return t.HasPrices; });
}

std::array<double, 6> ImportPrices(const TTabela& group, bool anyPrevious, const RowCells& cells,
                                   const FamilyMember& product) {
    std::array<double, 6> prices{};
    // When both conditions hold neither branch runs: one group with the previous-price rule turns
    // off the sheet's prices for every group.
    if (group.HasPrices && !anyPrevious) {
        for (std::size_t i = 0; i < 6; ++i) {
            const std::string& letters = group.Preco[i];
            if (!letters.empty() && !cells.isBlank(letters)) prices[i] = cells.decimal(letters);
        }
    } else if (!group.HasPrices && anyPrevious) {
        // Previous prices 12.5, 0 and -1 give 12.5, 0 and 0.
        for (std::size_t i = 0; i < 6; ++i)
            if (product.p_ant[i] > 0) prices[i] = product.p_ant[i];
    }
    return prices;
}

}  // namespace valtriq::batch
