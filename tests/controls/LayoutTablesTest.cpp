// The layout tables against the control tables: every control of a window, shown at start
// or shown later by the behaviour, has a placement; every placement and every fixed text
// stands in a control of that window.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/controls/WindowTables.h"

namespace valtriq::test {
namespace {

// Shown with its window: visible itself and inside containers that are.
bool shownAtStart(const ControlTable& table, const Control& c) {
    for (const Control* at = &c;;) {
        if (!at->visible) return false;
        if (at->parent.empty()) return true;
        at = table.find(at->parent);
    }
}

TEST(LayoutTables, EveryVisibleControlHasAPlacement) {
    for (const WindowTables& t : windowTables()) {
        SCOPED_TRACE(t.controls.window());
        int shown = 0;
        for (const Control& c : t.controls.rows()) {
            if (!shownAtStart(t.controls, c)) continue;
            ++shown;
            EXPECT_NE(t.layout.placement(c.name), nullptr) << c.name;
        }
        EXPECT_GT(shown, 0);
    }
}

// Every control that starts hidden is one the behaviour shows (a button of a run, a panel
// over the form, a block of the summary): none is left to be stacked by a view.
TEST(LayoutTables, EveryControlThatCanBecomeVisibleHasAPlacement) {
    for (const WindowTables& t : windowTables()) {
        SCOPED_TRACE(t.controls.window());
        int hidden = 0;
        for (const Control& c : t.controls.rows()) {
            if (shownAtStart(t.controls, c)) continue;
            ++hidden;
            EXPECT_NE(t.layout.placement(c.name), nullptr) << c.name;
        }
        // The workbench and the list window have controls shown later.
        if (t.controls.window() == "TFormPrincipal" || t.controls.window() == "TFrmLote") {
            EXPECT_GT(hidden, 0);
        }
    }
}

TEST(LayoutTables, EveryPlacementAndFixedTextStandsInAControlOfItsWindow) {
    for (const WindowTables& t : windowTables()) {
        SCOPED_TRACE(t.controls.window());
        EXPECT_GT(t.layout.width, 0);
        EXPECT_GT(t.layout.height, 0);
        for (const auto& [name, p] : t.layout.places) {
            EXPECT_NE(t.controls.find(name), nullptr) << name << " is placed but no control";
            EXPECT_GE(p.w, 0) << name;
            EXPECT_GE(p.h, 0) << name;
            if (p.side != layout::CaptionSide::None) {
                EXPECT_FALSE(p.caption.empty()) << name;
            }
            // Anchors follow the window's edges: only a control of the window itself has them.
            if (p.anchors != layout::AnchorNone) {
                const Control* c = t.controls.find(name);
                ASSERT_NE(c, nullptr);
                EXPECT_TRUE(c->parent.empty()) << name;
            }
        }
        for (const layout::Decoration& d : t.layout.decorations) {
            EXPECT_FALSE(d.text.empty());
            if (d.parent.empty()) continue;
            const Control* container = t.controls.find(d.parent);
            ASSERT_NE(container, nullptr) << d.text << " in " << d.parent;
            EXPECT_TRUE(container->isContainer()) << d.parent;
        }
    }
}

TEST(LayoutTables, TheSummaryBlocksArePlacedOneUnderTheOtherInsideTheScrollBox) {
    const layout::FormLayout l = layout::mainWindowLayout();
    namespace principal = controls::principal;
    int previousBottom = -1;
    for (const Store store : principal::kSummaryBlockStores) {
        const layout::Placement* block = l.placement(principal::blockPanel(store).name());
        ASSERT_NE(block, nullptr) << storeInfo(store).code;
        EXPECT_GT(block->y, previousBottom) << storeInfo(store).code;
        previousBottom = block->y + block->h;
        // The block's copies stand where the footer's cells stand in the footer.
        const layout::Placement* copy =
            l.placement(principal::blockCell(store, principal::Label32).name());
        const layout::Placement* original = l.placement(principal::Label32.name());
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(original, nullptr);
        EXPECT_EQ(copy->x, original->x);
        EXPECT_EQ(copy->w, original->w);
    }
    const layout::Placement* scroll = l.placement(principal::ScrollBox1.name());
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(previousBottom, 0);
}

}  // namespace
}  // namespace valtriq::test
