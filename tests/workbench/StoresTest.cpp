// The store list as the workbench reads it: an entry of eLojas names its store exactly as
// listed, and what depends on the store (bicycle store, routine, names in dbconfig.ini and in
// the batch lists) is that store's.

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>

#include "stores/Stores.h"

namespace valtriq::testing {
namespace {

struct Entry {
    const char* text;
    std::optional<Store> store;
    bool bike;
};

TEST(StoreTable, AnEntryNamesItsStoreExactlyAsListed) {
    const Entry entries[] = {
        {"VARENS", Store::Varens, false},
        {"DORVALEX", Store::Dorvalex, false},
        {"LUNTREVO", Store::Luntrevo, true},
        {"LT-DORVALE", Store::LtDorvale, false},
        {"LT-GIRVA", Store::LtGirva, true},
        {"LTM-1", Store::Ltm1, true},
        {"LTN-1", Store::Ltn1, false},
        {"TESMORA", Store::Tesmora, false},
        // Neither a dbconfig.ini key, nor another spelling, nor a part of an entry is a store.
        {"DORVALE", std::nullopt, false},
        {"varens", std::nullopt, false},
        {"LTM-1 ", std::nullopt, false},
        {"LTM", std::nullopt, false},
        {"", std::nullopt, false},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(storeOf(e.text), e.store);
        EXPECT_EQ(isBikeStoreCode(e.text), e.bike);
        const std::optional<std::size_t> i = storeIndex(e.text);
        EXPECT_EQ(i, e.store ? std::optional<std::size_t>(index(*e.store)) : std::nullopt);
    }
}

// Each row is found again by its own entry (no two stores share one), and the stores that
// share a routine are those the routine is written for.
TEST(StoreTable, EveryStoreIsFoundByItsEntryAndRunsItsRoutine) {
    struct Expected {
        Store store;
        StoreRoutine routine;
    };
    const Expected expected[] = {
        {Store::Varens, StoreRoutine::CalcVarens},
        {Store::Keldrain, StoreRoutine::CalcKeldrain},
        {Store::Zoberani, StoreRoutine::CalcZoberani},
        {Store::Quilmeta, StoreRoutine::CalcQuilmeta},
        {Store::Dorvalex, StoreRoutine::CalcDorvalex},
        {Store::Sirfa, StoreRoutine::CalcSirfa},
        {Store::Luntrevo, StoreRoutine::CalcLtStores},
        {Store::LtDorvale, StoreRoutine::CalcLtDorvale},
        {Store::LtGirva, StoreRoutine::CalcLtStores},
        {Store::Ltm1, StoreRoutine::CalcLtStores},
        {Store::Ltn1, StoreRoutine::CalcLtStores},
        {Store::Prendova, StoreRoutine::CalcQuilmeta},
        {Store::Tesmora, StoreRoutine::CalcTesmora},
    };
    ASSERT_EQ(std::size(expected), kStores.size());
    for (const Expected& e : expected) {
        const StoreInfo& info = storeInfo(e.store);
        SCOPED_TRACE(info.code);
        EXPECT_EQ(storeOf(info.code), e.store);
        EXPECT_EQ(info.routine, e.routine);
        // Only DORVALEX is written otherwise in dbconfig.ini and in the batch lists.
        const std::string other = e.store == Store::Dorvalex ? "DORVALE" : info.code;
        EXPECT_EQ(info.configKey, other);
        EXPECT_EQ(info.listName, other);
    }
}

}  // namespace
}  // namespace valtriq::testing
