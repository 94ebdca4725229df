// A grid control on screen: one table view over the window's row source, which asks only
// for the cells in sight, shows the source's titles and hidden columns, follows its rows
// and current row, and hands edits to the window model after the editor has closed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "layout/Layouts.h"
#include "model/Errors.h"
#include "tests/ui/ModalWatcher.h"
#include "tests/ui/QtWarnings.h"
#include "ui/view/Binder.h"
#include "ui/view/WindowView.h"

namespace valtriq::ui {
namespace {

// The grid the layout places.
VALTRIQ_CONTROL(Grid, DBGrid1);

// Rows numbered from 0: column 0 the row number (read-only), column 1 a number the user
// may change, column 2 hidden unless shown.
class Numbers : public GridSource {
  public:
    explicit Numbers(int rows) : values(static_cast<std::size_t>(rows), 0) {}
    std::vector<int> values;
    mutable long cellsAsked = 0;
    bool thirdShown = false;
    int current = 0;

    int rowCount() const override { return static_cast<int>(values.size()); }
    int columnCount() const override { return 3; }
    std::string columnTitle(int c) const override {
        return std::vector<std::string>{"Linha", "Valor", "Extra"}[static_cast<std::size_t>(c)];
    }
    bool columnVisible(int c) const override { return c != 2 || thirdShown; }
    std::string cellText(int r, int c) const override {
        ++cellsAsked;
        return c == 0   ? std::to_string(r)
               : c == 1 ? std::to_string(values[static_cast<std::size_t>(r)])
                        : "x";
    }
    bool cellReadOnly(int, int c) const override { return c != 1; }
    void setCellText(int r, int, const std::string& text) override {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
            throw ConvertError("'" + text + "' is not a valid integer value");
        values[static_cast<std::size_t>(r)] = std::stoi(text);
        notifyRowChanged(r);
    }
    int currentRow() const override { return current; }
    void setCurrentRow(int r) override {
        current = r;
        notifyCurrentRowChanged(r);
    }
    void showThird() {
        thirdShown = true;
        notifyColumnsChanged();
    }
    void appendRow(int value = 0) {
        values.push_back(value);
        notifyRowsInserted(rowCount() - 1, 1);
    }
    void removeRow(int r) {
        values.erase(values.begin() + r);
        notifyRowsRemoved(r, 1);
    }
};

struct GridOnScreen : ::testing::Test {
    Window model{"TGrid"};
    Numbers rows{20000};
    std::vector<std::string> errors;
    QDialog box;
    std::unique_ptr<WindowView> view;
    std::unique_ptr<Binder> binder;
    QTableView* table = nullptr;

    void SetUp() override {
        Control grid;
        grid.name = "DBGrid1";
        grid.kind = ControlKind::Grid;
        model.add(grid);
        model.attachGrid("DBGrid1", rows);
        model.setErrorHandler([this](const std::exception& e) { errors.push_back(e.what()); });
        layout::FormLayout layout;
        layout.width = 500;
        layout.height = 400;
        layout.place(DBGrid1, layout::Placement(8, 8, 484, 384));
        view = std::make_unique<WindowView>(model, &box, &layout);
        binder = std::make_unique<Binder>(*view);
        table = box.findChild<QTableView*>("DBGrid1");
        box.show();
        test::settle();
    }
};

TEST_F(GridOnScreen, TwentyThousandRowsOpenAskingOnlyForTheCellsInSight) {
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->rowCount(), 20000);
    const long asked = rows.cellsAsked;
    EXPECT_GT(asked, 0);
    EXPECT_LT(asked, 200 * 3);  // a screenful of rows, not the list
    rows.cellsAsked = 0;
    table->scrollToBottom();
    test::settle();
    EXPECT_LT(rows.cellsAsked, 200 * 3);
    EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString(), "Valor");
}

TEST_F(GridOnScreen, ColumnsRowsAndTheCurrentRowFollowTheSource) {
    EXPECT_TRUE(table->isColumnHidden(2));
    rows.showThird();
    EXPECT_FALSE(table->isColumnHidden(2));
    // Rows appended show once the loop turns, in one insertion however many they are.
    QSignalSpy inserted(table->model(), &QAbstractItemModel::rowsInserted);
    for (int i = 1; i <= 100; ++i) rows.appendRow(i);
    EXPECT_TRUE(test::waitUntil([&] { return table->model()->rowCount() == 20100; }));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(table->model()->index(20099, 1).data().toString(), "100");
    // Moves of the model's current row show once the loop turns, the last one winning.
    model.dispatch([&] {
        for (int r = 400; r <= 500; ++r) rows.setCurrentRow(r);
    });
    EXPECT_TRUE(test::waitUntil([&] { return table->currentIndex().row() == 500; }));
    // The user's move reaches the model, focus included.
    table->setCurrentIndex(table->model()->index(42, 1));
    EXPECT_EQ(rows.current, 42);
    EXPECT_EQ(model.focused(), "DBGrid1");
}

// Any other change of the rows first tells the view of the rows appended before it, so
// the view never shows a row at a place it no longer has.
TEST_F(GridOnScreen, ARowRemovedBeforeTheAppendedRowsShowLeavesTheViewInStep) {
    rows.appendRow(7);
    rows.appendRow(8);
    rows.removeRow(0);
    EXPECT_EQ(table->model()->rowCount(), 20001);
    EXPECT_EQ(table->model()->index(19999, 1).data().toString(), "7");
    EXPECT_EQ(table->model()->index(20000, 1).data().toString(), "8");
    rows.appendRow(9);
    test::settle();
    EXPECT_EQ(table->model()->rowCount(), 20002);
    EXPECT_EQ(table->model()->index(20001, 1).data().toString(), "9");
}

TEST_F(GridOnScreen, AnEditReachesTheModelAfterTheEditorClosesAndARefusalKeepsTheCell) {
    // Each editor is closed once, by the view that opened it: the Return that ends an edit
    // does not also take the focus from the editor to the grid, which would close it a
    // second time.
    const test::QtWarnings warnings;
    const auto edit = [&](int row, const QString& typed) {
        const QModelIndex cell = table->model()->index(row, 1);
        table->setCurrentIndex(cell);
        table->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
    };
    edit(3, "17");
    ASSERT_TRUE(test::waitUntil([&] { return rows.values[3] == 17; }));
    EXPECT_EQ(table->model()->index(3, 1).data().toString(), "17");
    edit(4, "dez");
    test::settle();
    EXPECT_EQ(rows.values[4], 0);
    EXPECT_EQ(errors, std::vector<std::string>{"'dez' is not a valid integer value"});
    EXPECT_FALSE(table->model()->flags(table->model()->index(4, 0)) & Qt::ItemIsEditable);
    const QStringList twice = warnings.containing("does not belong to this view");
    EXPECT_TRUE(twice.isEmpty()) << twice.join("\n").toStdString();
    EXPECT_EQ(model.focused(), "DBGrid1");
}

}  // namespace
}  // namespace valtriq::ui
