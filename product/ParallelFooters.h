#pragma once
// The footers of several stores read at the same time, each store's database on a
// connection of its own that the main connection keeps for such reads. Nothing of the
// window is touched while they read: the footer shows the rows afterwards, store by store,
// in its own order.

#include <cstddef>
#include <vector>

#include "product/FooterReads.h"

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::product {

// The footers of the given stores (indexes into the store list), in that order: the sales
// of `reference`, and unless salesOnly its arrival and the entries of `entriesCode`.
std::vector<StoreFooter> ReadStoreFooters(TFormPrincipal& f, const std::vector<std::size_t>& stores,
                                          long long reference, long long entriesCode,
                                          bool salesOnly);

}  // namespace valtriq::product
