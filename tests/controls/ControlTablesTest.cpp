// The control tables: each window model is built from its table; the families hold
// controls of their window; and what a handle lets through is what its kind allows.

#include <gtest/gtest.h>

#include <string>

#include "model/Window.h"
#include "tests/controls/WindowTables.h"

namespace valtriq::test {
namespace {

namespace principal = controls::principal;

TEST(ControlTables, EachWindowIsBuiltFromItsTableInItsOrder) {
    for (const WindowTables& t : windowTables()) {
        SCOPED_TRACE(t.controls.window());
        const Window w(t.controls);
        EXPECT_EQ(w.name(), t.controls.window());
        ASSERT_EQ(w.controlNames().size(), t.controls.rows().size());
        std::size_t i = 0;
        for (const Control& row : t.controls.rows()) {
            EXPECT_EQ(w.controlNames()[i++], row.name);
            const Control& built = w[row.name];
            EXPECT_EQ(built.kind, row.kind) << row.name;
            EXPECT_EQ(built.parent, row.parent) << row.name;
            EXPECT_EQ(built.visible, row.visible) << row.name;
            EXPECT_EQ(built.text.str(), row.text.str()) << row.name;
        }
    }
}

TEST(ControlTables, TheFamiliesHoldControlsOfTheirWindowOfTheirKind) {
    const ControlTable& table = principal::table();
    const auto holds = [&](auto handle) {
        const Control* row = table.find(handle.name());
        ASSERT_NE(row, nullptr) << handle;
        EXPECT_EQ(row->kind, handle.kind()) << handle;
    };
    for (const auto c : principal::kStripBoxes) holds(c);
    for (const auto c : principal::kStripCodeLabels) holds(c);
    for (const auto c : principal::kStripFields) holds(c);
    for (const auto& period : principal::kQuantityCells)
        for (const auto c : period) holds(c);
    for (const auto* cells :
         {&principal::kSalesValueCells, &principal::kProfitCells, &principal::kMarginCells})
        for (const auto c : *cells) holds(c);
    for (const auto c : principal::kTransferCells) holds(c);
    for (const auto c : principal::kArrivalCells) holds(c);
    for (const auto c : principal::kEarlierEntryCells) holds(c);
    for (const auto c : principal::kCalculatedPrices) holds(c);
    for (const auto c : principal::kCurrentPrices) holds(c);
    for (const auto c : principal::kVarensPrices) holds(c);
    for (const auto c : principal::kOutOfStatePrices) holds(c);
    for (const auto& q : principal::kDollarQuotes) {
        holds(q.value);
        holds(q.date);
    }
    // The store buttons in the order of the stores table, each captioned with its store.
    for (const StoreInfo& s : kStores) {
        holds(principal::storeButton(s.store));
        EXPECT_EQ(table.find(principal::storeButton(s.store).name())->text.str(), s.code);
    }
    for (const auto& col : controls::config::kColumns) {
        const ControlTable& config = controls::config::table();
        for (const std::string_view n :
             {col.headingLabel.name(), col.rule.name(), col.clear.name()})
            EXPECT_NE(config.find(n), nullptr) << n;
        for (const auto p : col.prices) EXPECT_NE(config.find(p.name()), nullptr) << p;
        // A column has an in/out letter exactly when it has the box beside it.
        EXPECT_EQ(col.tableMark.has_value(), col.tableCheck.has_value()) << col.heading;
    }
}

TEST(ControlTables, ASummaryBlockHoldsACopyOfEachFooterCellAndOfTheStrip) {
    for (const Store store : principal::kSummaryBlockStores) {
        SCOPED_TRACE(storeInfo(store).code);
        const ControlTable& table = principal::table();
        const Control* block = table.find(principal::blockPanel(store).name());
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->kind, ControlKind::GroupBox);
        EXPECT_EQ(block->parent, principal::ScrollBox1.name());
        const auto copied = [&](auto cell) {
            const auto copy = principal::blockCell(store, cell);
            const Control* row = table.find(copy.name());
            ASSERT_NE(row, nullptr) << copy;
            EXPECT_EQ(row->kind, cell.kind()) << copy;
            EXPECT_EQ(row->parent, block->name) << copy;
            EXPECT_EQ(copy.name(),
                      "pc" + std::string(storeInfo(store).code) + "_" + std::string(cell.name()));
        };
        for (const auto& period : principal::kQuantityCells)
            for (const auto c : period) copied(c);
        for (const auto c : principal::kArrivalCells) copied(c);
        for (const auto c : principal::kStripBoxes) copied(c);
        for (const auto c : principal::kStripFields) copied(c);
        // The earlier entries and the transfers have no copy.
        EXPECT_THROW(principal::blockCell(store, principal::Label44), std::logic_error);
        EXPECT_THROW(principal::blockCell(store, principal::Label4), std::logic_error);
    }
}

// What a handle lets through, as the compiler sees it.
template <typename H>
concept ReadsNumber = requires(const Window& w, H h) {
    w.number(h);
};
template <typename H>
concept TakesCheckMark = requires(Window& w, H h) {
    w.setChecked(h, true);
};
template <typename H>
concept TakesFocus = requires(Window& w, H h) {
    w.setFocus(h);
};
template <typename H>
concept TakesText = requires(Window& w, H h) {
    w.userText(h, "");
};
template <typename H>
concept HasRows = requires(const Window& w, H h) {
    w.grid(h);
};
template <typename H>
concept NamesByText = requires(Window& w, H h) {
    w.text(h);
};

TEST(ControlHandles, AControlUsedAsTheWrongKindDoesNotCompile) {
    using principal::cb50000;
    using principal::eCodigo;
    using principal::eLucro;
    using principal::Label84;
    static_assert(ReadsNumber<decltype(eLucro)>);
    static_assert(ReadsNumber<decltype(Label84)>);  // a footer cell shows a number
    static_assert(!ReadsNumber<decltype(cb50000)>);
    static_assert(TakesCheckMark<decltype(cb50000)>);
    static_assert(!TakesCheckMark<decltype(Label84)>);
    static_assert(!TakesCheckMark<decltype(eCodigo)>);
    static_assert(TakesFocus<decltype(eCodigo)>);
    static_assert(!TakesFocus<decltype(Label84)>);
    static_assert(!TakesFocus<decltype(principal::panRodape)>);
    static_assert(TakesText<decltype(eCodigo)>);
    static_assert(!TakesText<decltype(principal::btGravar)>);
    static_assert(HasRows<decltype(controls::lote::DBGrid1)>);
    static_assert(!HasRows<decltype(controls::lote::eCodigo)>);
    // A name is no handle: the window takes it only as the text it is.
    static_assert(!std::is_convertible_v<const char*, id::Any>);
    static_assert(!std::is_convertible_v<id::Check, std::string_view>);
    static_assert(NamesByText<const char*>);
    // A handle of one kind stands for a set of kinds that holds it, not for a narrower one.
    static_assert(std::is_convertible_v<id::Number, id::Input>);
    static_assert(!std::is_convertible_v<id::Input, id::Number>);
    static_assert(!std::is_convertible_v<id::Label, id::Input>);
    // The handles name the controls as the behaviour names them.
    EXPECT_EQ(eCodigo.name(), "eCodigo");
    EXPECT_EQ(principal::VlCalculado1.name(), "VlCalculado1");
    EXPECT_EQ(cb50000.name(), "cb50000");
    EXPECT_EQ(Label84.name(), "Label84");
}

}  // namespace
}  // namespace valtriq::test
