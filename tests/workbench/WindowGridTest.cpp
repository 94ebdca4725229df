// Grids of the window model: rows of a source attached by name, edits that the source
// converts or refuses, the current row, and the source's observers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Builder.h"
#include "model/Errors.h"
#include "model/Window.h"

using namespace valtriq;

namespace {

// Rows of a code (read-only) and a quantity that must be digits.
class Quantities : public GridSource {
  public:
    struct Row {
        std::string code;
        std::string quantity;
    };
    std::vector<Row> rows{{"1000001", "3"}, {"1000002", "5"}, {"1000003", ""}};
    // Row 0 is current from the start, so moving to row 0 is no change, and the tests that expect
    // an event move to row 1 or 2.
    int current = 0;
    std::vector<std::string> told;

    int rowCount() const override { return static_cast<int>(rows.size()); }
    int columnCount() const override { return 2; }
    std::string columnTitle(int c) const override { return c == 0 ? "Código" : "Qtd."; }
    bool columnVisible(int) const override { return true; }
    std::string cellText(int r, int c) const override {
        // The row number is used unchecked, so a row outside 0 to rowCount() - 1 has to be stopped
        // before it reaches the source.
        const Row& row = rows[static_cast<std::size_t>(r)];
        return c == 0 ? row.code : row.quantity;
    }
    bool cellReadOnly(int, int c) const override { return c == 0; }
    void setCellText(int r, int c, const std::string& text) override {
        // The check comes before the write, so a refused text leaves the row untouched. "doze"
        // fails at its first letter; an empty text has no offending character and is taken as a
        // blank quantity, like that of 1000003.
        if (text.find_first_not_of("0123456789") != std::string::npos)
            throw ConvertError("'" + text + "' is not a valid integer value");
        Row& row = rows[static_cast<std::size_t>(r)];
        (c == 0 ? row.code : row.quantity) = text;
        // Told after the store, so an observer that reads the cell back finds the new text.
        notifyRowChanged(r);
    }
    int currentRow() const override { return current; }
    void setCurrentRow(int r) override {
        current = r;
        // The source announces every call, even for the row it is already on; a repeated move goes
        // unannounced only if the window does not pass it on.
        notifyCurrentRowChanged(r);
    }
    void removeLast() {
        rows.pop_back();
        // After the pop, rowCount() equals the index the removed row had: three rows become two,
        // and row 2 is reported as removed.
        notifyRowsRemoved(rowCount(), 1);
    }
};

// Turns each notification into a short text, so that one comparison checks which calls came, with
// what numbers and in what order.
class Recorder : public GridObserver {
  public:
    std::vector<std::string> events;
    void gridReset() override { events.push_back("reset"); }
    void gridRowsInserted(int f, int n) override { add("inserted", f, n); }
    void gridRowsRemoved(int f, int n) override { add("removed", f, n); }
    void gridRowChanged(int r) override { add("changed", r); }
    void gridColumnsChanged() override { events.push_back("columns"); }
    void gridCurrentRowChanged(int r) override { add("current", r); }

  private:
    // A negative second number means there is none: add("current", 2) gives "current 2",
    // add("removed", 2, 1) gives "removed 2 1".
    void add(const char* what, int a, int b = -1) {
        events.push_back(std::string(what) + " " + std::to_string(a) +
                         (b < 0 ? "" : " " + std::to_string(b)));
    }
};

struct GridWindow : ::testing::Test {
    Window w{"test"};
    Quantities source;
    Recorder seen;
    std::vector<std::string> errors;
    std::vector<std::string> events;

    void SetUp() override {
        controls::Builder b(w);
        b.edit("eCodigo");
        Control grid;
        grid.name = "DBGrid1";
        // The kind has to be Grid before rows are attached, since attachGrid throws logic_error
        // for a control of another kind.
        grid.kind = ControlKind::Grid;
        w.add(grid);
        w.attachGrid("DBGrid1", source);
        source.addObserver(&seen);
        // Collects what the window catches during a user action, so a test can tell a reported
        // error from an edit that was silently dropped.
        w.setErrorHandler([this](const std::exception& e) { errors.push_back(e.what()); });
        w.onEnter("DBGrid1", [this] { events.push_back("enter grid"); });
    }
};

TEST_F(GridWindow, AnEditTheSourceTakesIsStoredOnTheEditedRowFromInsideTheGrid) {
    // Focus starts outside the grid, so the edit itself has to bring it in and fire the enter
    // handler.
    w.setFocus("eCodigo");
    w.userCellText("DBGrid1", 2, 1, "12");
    EXPECT_EQ(source.rows[2].quantity, "12");
    EXPECT_EQ(source.current, 2);  // editing a row makes it the current one
    EXPECT_EQ(w.focused(), "DBGrid1");
    EXPECT_EQ(events, std::vector<std::string>{"enter grid"});
    // The row becomes current before its text is stored, which is why "current 2" precedes
    // "changed 2".
    EXPECT_EQ(seen.events, (std::vector<std::string>{"current 2", "changed 2"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(GridWindow, EditsThatCannotLandLeaveEveryCellAsItWas) {
    struct Case {
        const char* why;
        int row, column;
        const char* text;
        bool error;
    };
    const Case cases[] = {
        {"a text the source refuses", 0, 1, "doze", true},
        {"a read-only column", 1, 0, "9", false},
        {"a row past the end", 3, 1, "7", false},
        {"a row before the first", -1, 1, "7", false},
        {"a column past the last", 0, 2, "7", false},
    };
    std::vector<std::string> reported;
    for (const Case& c : cases) {
        // Copied anew for each case, so a cell is compared with what it held just before that
        // edit.
        const std::vector<Quantities::Row> before = source.rows;
        errors.clear();
        w.userCellText("DBGrid1", c.row, c.column, c.text);
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(source.rows[i].code, before[i].code) << c.why;
            EXPECT_EQ(source.rows[i].quantity, before[i].quantity) << c.why;
        }
        // A text the source refuses is reported through the error handler; a read-only cell or a
        // position outside the grid is ignored without a report.
        EXPECT_EQ(errors.size(), c.error ? 1u : 0u) << c.why;
        reported.insert(reported.end(), errors.begin(), errors.end());
    }
    EXPECT_EQ(reported, std::vector<std::string>{"'doze' is not a valid integer value"});
}

TEST_F(GridWindow, ADisabledOrReadOnlyGridTakesNoEditsAndNoRowChanges) {
    w.setEnabled("DBGrid1", false);
    w.userCellText("DBGrid1", 0, 1, "8");
    w.userCurrentRow("DBGrid1", 1);
    // Enabled again before being made read-only, so that the second refusal can come from readOnly
    // alone.
    w.setEnabled("DBGrid1", true);
    w.modify("DBGrid1", [](Control& c) { c.readOnly = true; });
    w.userCellText("DBGrid1", 0, 1, "8");
    EXPECT_EQ(source.rows[0].quantity, "3");
    EXPECT_EQ(source.current, 0);
    w.userCurrentRow("DBGrid1", 1);  // a read-only grid still moves between rows
    EXPECT_EQ(source.current, 1);
}

TEST_F(GridWindow, MovingToTheCurrentRowAgainTellsNobody) {
    w.userCurrentRow("DBGrid1", 1);
    w.userCurrentRow("DBGrid1", 1);
    // Row 7 lies past the three rows and is ignored, so of the three moves just the first is told.
    w.userCurrentRow("DBGrid1", 7);
    EXPECT_EQ(seen.events, std::vector<std::string>{"current 1"});
}

TEST_F(GridWindow, RowsAttachOnlyToAGridAndAGridWithoutRowsIsAProgrammingError) {
    Quantities other;
    EXPECT_THROW(w.attachGrid("eCodigo", other), std::logic_error);
    w.detachGrid("DBGrid1");
    EXPECT_FALSE(w.hasGrid("DBGrid1"));
    EXPECT_THROW(w.grid("DBGrid1"), std::logic_error);
    // The missing rows throw inside the user action, where the window catches the exception and
    // hands it to the error handler; the direct call to grid() above lets it out.
    w.userCellText("DBGrid1", 0, 1, "8");  // inside the boundary: reported, not thrown
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(GridWindow, AnObserverIsToldOnceAndMayLeaveWhileBeingTold) {
    source.addObserver(&seen);  // a second add does not tell it twice
    // Removes itself from the source in the middle of a notification. The observer added after it
    // must still be told, which a plain walk by index over a shrinking list would miss.
    struct Leaver : Recorder {
        GridSource* from = nullptr;
        int told = 0;
        void gridRowsRemoved(int, int) override {
            ++told;
            from->removeObserver(this);
        }
    } leaver;
    leaver.from = &source;
    source.addObserver(&leaver);
    Recorder last;
    source.addObserver(&last);
    source.removeLast();
    source.removeLast();
    // Three rows shrink to one, so the removed index is first 2 and then 1. Each event appears
    // once although seen was added twice.
    EXPECT_EQ(seen.events, (std::vector<std::string>{"removed 2 1", "removed 1 1"}));
    EXPECT_EQ(last.events, (std::vector<std::string>{"removed 2 1", "removed 1 1"}));
    EXPECT_EQ(leaver.told, 1);
}

}  // namespace
