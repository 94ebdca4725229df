/*
 * Prices each row afresh from Preco2, which it never writes: 10 percent on 50 gives 10 × 50 × 0.01
 * + 50 = 55.
 */
#include "batch/Percentage.h"

namespace valtriq::batch {

void applyPercentage(BatchList& list, int percent) {
    for (std::size_t row = 0; row < list.size(); ++row) {
        const double current = list.number(row, Field::Preco2);
        list.set(row, Field::Perc, static_cast<long long>(percent));
        list.set(row, Field::NovoPreco2, percent * current * 0.01 + current);
        list.setNull(row, Field::CustoSaida);
        list.setNull(row, Field::Lucro);
    }
}

}  // namespace valtriq::batch
