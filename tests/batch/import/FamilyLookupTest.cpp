// Families read for many codes at once: each code gets exactly its own products, in the
// order of their codes, however the codes fall into statements.

#include <gtest/gtest.h>

#include "batch/import/FamilyLookup.h"
#include "tests/batch/import/ImportFixture.h"

namespace valtriq::test {
namespace {

using namespace valtriq::batch;

using FamilyRead = ImportTest<>;

std::vector<long long> codesOf(const Family* family) {
    std::vector<long long> codes;
    if (family == nullptr) return {-1};
    for (const FamilyMember& m : *family) codes.push_back(m.Codigo);
    return codes;
}

TEST_F(FamilyRead, EachCodeGetsItsOwnProductsInCodeOrder) {
    layout.group(PriceGroup::T50000).EntraSaiTabela = 'C';
    layout.group(PriceGroup::T70000).RegraPrecoCalculo = RulePrecoAnterior;
    // Inserted out of order, with neighbours nobody asks for and a code far away.
    product(7000003, 1000003, "70");
    product(1000003, 1000003);
    product(5000003, 1000003, "50");
    product(6000003, 1000003, "60");  // table 60 000 is no part of this batch
    product(1000002, 1000002);
    product(1000004, 1000004);
    product(1000001, 1000001);
    product(1000900, 1000900);
    product(5000900, 1000900, "50");
    previousPrices(7000003, {1, 2, 3, 4, 5, 6});

    FamilyLookup lookup(form.Qry_Geral, form.Tra_Geral, layout);
    const std::vector<long long> first{1000900, 1000003, 1000001, 1000003, 1000005};
    lookup.read(first);
    EXPECT_EQ(codesOf(lookup.find(1000001)), (std::vector<long long>{1000001}));
    EXPECT_EQ(codesOf(lookup.find(1000003)), (std::vector<long long>{1000003, 5000003, 7000003}));
    EXPECT_EQ(codesOf(lookup.find(1000900)), (std::vector<long long>{1000900, 5000900}));
    EXPECT_EQ(codesOf(lookup.find(1000005)), std::vector<long long>{});
    // Between the codes asked for, but not asked for.
    EXPECT_EQ(lookup.find(1000002), nullptr);
    EXPECT_EQ(lookup.find(1000004), nullptr);
    // Neighbouring codes share a statement; a code far from the others has its own.
    EXPECT_EQ(lookup.statements(), 2u);

    const FamilyMember& promo = lookup.find(1000003)->back();
    EXPECT_EQ(promo.p_ant, (std::array<double, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(promo.Nome, "PNEU");

    // A second read leaves the families read before as they are.
    lookup.read(std::vector<long long>{1000002, 1000003, 1000004});
    EXPECT_EQ(codesOf(lookup.find(1000002)), (std::vector<long long>{1000002}));
    EXPECT_EQ(codesOf(lookup.find(1000004)), (std::vector<long long>{1000004}));
    EXPECT_EQ(codesOf(lookup.find(1000003)), (std::vector<long long>{1000003, 5000003, 7000003}));
}

}  // namespace
}  // namespace valtriq::test
