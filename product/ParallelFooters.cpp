/*
 * Reads the footers of several stores in one go and returns them in the order asked for. Names and
 * codes are laid out first, then the main connection's reader calls back once per store, and its
 * errors are merged in last. The three lists share one index, so position i means the same store
 * in each.
 */
#include "product/ParallelFooters.h"

#include "workbench/TFormPrincipal.h"

namespace valtriq::product {

std::vector<StoreFooter> ReadStoreFooters(TFormPrincipal& f, const std::vector<std::size_t>& stores,
                                          long long reference, long long entriesCode,
                                          bool salesOnly) {
    // Sized before the reads start, so that each callback fills its own element and the vector
    // never moves under it.
    std::vector<StoreFooter> footers(stores.size());
    std::vector<std::string> databases;
    for (std::size_t i = 0; i < stores.size(); ++i) {
        footers[i].database = f.state.StoreDatabaseName[stores[i]];
        footers[i].reference = reference;
        footers[i].entriesCode = entriesCode;
        databases.push_back(footers[i].database);
    }
    const auto errors =
        f.AIBQZV.readEach(databases, [&](std::size_t i, hostdb::Connection& connection) {
            footers[i].read(connection, stores[i], salesOnly);
        });
    // StoreFooter::read keeps its own failures; anything else stops the read there.
    for (std::size_t i = 0; i < footers.size(); ++i)
        if (errors[i] && !footers[i].error) footers[i].error = errors[i];
    return footers;
}

}  // namespace valtriq::product
