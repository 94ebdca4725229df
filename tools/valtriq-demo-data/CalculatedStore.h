#pragma once
// The demo rows of a store with every calculation made by the workbench's own load and
// calculation, so that loading a demo code shows the cost and margin its record holds.

#include <ostream>
#include <string_view>
#include <vector>

#include "schema/demo/Catalog.h"
#include "schema/demo/Family.h"

namespace valtriq::demo {

// The families of the store, each code's calculation filled in.
std::vector<Family> calculatedFamilies(const DemoStore& store);

// The whole store database.
void writeCalculatedStore(std::ostream& out, const DemoStore& store, std::string_view user);

}  // namespace valtriq::demo
