#pragma once
// Small data sets the statements are run against: one product family with codes in all
// five promotional tables, its calculation, flags, sales and arrivals.

namespace valtriq::test {

// Normal product 1000001 (a tyre) with 5000001 .. 9000001; 1000002 without promotional
// codes or calculation; 5000099, whose reference product does not exist.
extern const char* const kStoreSeed;
// Standard values 9.90, 10.00 (twice) and 11.00; the rights of DEMO.
extern const char* const kSupportSeed;

}  // namespace valtriq::test
