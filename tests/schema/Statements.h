#pragma once
// The longer statement texts of the product load and the sales footer, shared by the tests
// of the schema and of the demo data.

namespace valtriq::test {

extern const char* const kProductQuery;      // parameter Codigo
extern const char* const kSalesQuery;        // parameter Codigo (reference code)
extern const char* const kArrivalQuery;      // parameter codigo (reference code)
extern const char* const kLastEntriesQuery;  // parameter codigo (reference code)

}  // namespace valtriq::test
