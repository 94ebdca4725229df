/*
 * Writes one store's rows in a fixed order, products first, and prints COMMIT once the last of the
 * writers is done.
 */
#include "schema/demo/StoreRows.h"

namespace valtriq::demo {

void writeStore(std::ostream& out, const DemoStore& store, const std::vector<Family>& families,
                std::string_view user) {
    writeProductRows(out, store, families);
    writeCalculationRows(out, store, families, user);
    writeArrivalRows(out, families);
    writeSalesRows(out, store, families);
    out << "COMMIT;\n";
}

}  // namespace valtriq::demo
