// The workbench in the host window on the demo data, as a buyer sees it on a laptop screen
// and on a large one: the form scrolls when the window is smaller and stands centred when
// it is larger, the status line stays in sight and confirms a save, and every caption and
// value fits the box that shows it, in the window and in its dialogs. The same program
// runs again at 125 % scaling.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "host/HostWindow.h"
#include "hostdb/Admin.h"
#include "hostdb/Database.h"
#include "layout/Layouts.h"
#include "tests/support/DemoFolder.h"
#include "tests/support/TempDir.h"
#include "tests/ui/ModalWatcher.h"
#include "tests/ui/TextFit.h"
#include "ui/view/Binder.h"
#include "ui/view/WindowView.h"
#include "workbench/FrmLog.h"

namespace valtriq::test {
namespace {

namespace fs = std::filesystem;

// Demo products: brake pads with every promotional table and a year of sales; an imported
// tyre with its dollar quotes.
constexpr const char* kBrakePads = "1010011";
constexpr const char* kImportedTyre = "1010080";

class WindowScreen : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { folder = new DemoFolder; }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    static fs::path demo() { return folder->path(); }

    void SetUp() override { qputenv("QZV_HOME", demo().string().c_str()); }
    void TearDown() override {
        window.reset();
        qunsetenv("QZV_HOME");
    }

    // The host window of the given size with the workbench open in it.
    void open(QSize size) {
        window = std::make_unique<host::HostWindow>(
            std::make_unique<host::PluginLibrary>(VALTRIQ_PLUGIN_PATH),
            host::Login{(demo() / "varens.fdb").string(), "DEMO", "demo"});
        window->resize(size);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->pluginAction()->trigger();
        settle(300);
        ASSERT_NE(form(), nullptr);
        ASSERT_NE(scroll(), nullptr);
    }

    QWidget* form() const {
        return window->centralArea()->findChild<QWidget*>(QStringLiteral("TFormPrincipal"));
    }
    QScrollArea* scroll() const {
        return window->centralArea()->findChild<QScrollArea*>(
            QStringLiteral("TFormPrincipal_scroll"));
    }
    template <typename T = QWidget>
    T* control(const char* name) const {
        T* w = window->centralArea()->findChild<T*>(QString::fromLatin1(name));
        if (!w) ADD_FAILURE() << "no widget " << name;
        return w;
    }
    // Where the widget stands in the part of the host window that shows the workbench.
    QRect shownAt(const QWidget* w) const {
        return QRect(w->mapTo(window->centralArea(), QPoint(0, 0)), w->size());
    }
    bool inSight(const QWidget* w) const {
        const QRect room(scroll()->viewport()->mapTo(window->centralArea(), QPoint(0, 0)),
                         scroll()->viewport()->size());
        return room.contains(shownAt(w));
    }

    // Types the code into "Código" and Enter, as a buyer does.
    void load(const char* code) {
        auto* box = control<QLineEdit>("eCodigo");
        ASSERT_NE(box, nullptr);
        scroll()->ensureWidgetVisible(box);
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, code);
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return !control<QLabel>("lblProduto")->text().isEmpty(); }));
        settle(200);
    }
    void click(const char* name) {
        auto* b = control<QAbstractButton>(name);
        ASSERT_NE(b, nullptr);
        scroll()->ensureWidgetVisible(b);
        ASSERT_TRUE(b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        settle(200);
    }

    static QString shot(const QString& name) {
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
        return QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/") + name +
               (scale.isEmpty() ? QString() : QStringLiteral("-scale") + scale) +
               QStringLiteral(".png");
    }
    void save(const QString& file) {
        EXPECT_TRUE(window->grab().save(file));
        std::printf("screenshot: %s\n", qPrintable(file));
    }

    static DemoFolder* folder;
    ModalWatcher watcher;  // answers the origin hints of the loads
    std::unique_ptr<host::HostWindow> window;
};

DemoFolder* WindowScreen::folder = nullptr;

TEST_F(WindowScreen, OnALaptopScreenTheFormScrollsAndNothingIsOutOfReach) {
    open({1366, 768});
    load(kBrakePads);
    QScrollArea* s = scroll();
    EXPECT_GT(s->verticalScrollBar()->maximum(), 0) << "the form fits: nothing to scroll";
    EXPECT_FALSE(s->horizontalScrollBar()->isVisible());
    // Narrower than the window: centred across it.
    const int spare = s->viewport()->width() - form()->width();
    EXPECT_NEAR(form()->x(), spare / 2, 1);

    // The save buttons and the last row of the footer come into sight by scrolling.
    s->verticalScrollBar()->setValue(s->verticalScrollBar()->maximum());
    settle();
    for (const char* name : {"btGravar", "btRepetir", "cTotal", "cLtDorvale"}) {
        const QWidget* w = control(name);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(inSight(w)) << name << " cannot be scrolled into sight";
    }
    save(shot("window-1366x768-scrolled"));

    // A field that the focus moves to is brought into sight: Esc returns to the product
    // code, at the top of the form.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget* focused = window->focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_Escape);
    settle();
    auto* code = control("eCodigo");
    ASSERT_EQ(window->focusWidget(), code);
    EXPECT_TRUE(inSight(code));
    // The status line stands under the form, in sight however it is scrolled.
    auto* line = control("StatusBar1");
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(window->centralArea()->rect().contains(shownAt(line)));
    EXPECT_FALSE(s->geometry().intersects(shownAt(line)));
}

TEST_F(WindowScreen, OnALargeScreenTheFormStandsCentred) {
    open({1920, 1200});
    load(kBrakePads);
    QScrollArea* s = scroll();
    EXPECT_EQ(s->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(s->horizontalScrollBar()->maximum(), 0);
    const QSize spare = s->viewport()->size() - form()->size();
    EXPECT_NEAR(form()->x(), spare.width() / 2, 1);
    EXPECT_NEAR(form()->y(), spare.height() / 2, 1);
    save(shot("window-1920x1200-centred"));
}

TEST_F(WindowScreen, ASaveIsConfirmedInTheStatusLineForAWhileAfterThePanelGoes) {
    open({1366, 768});
    load(kBrakePads);
    click("btGravar");
    auto* panel = control("Panel1");
    auto* line = control<QLabel>("StatusBar1");
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(line->text().toStdString(), "Final de Gravação");
    EXPECT_TRUE(line->isVisible());
    save(shot("window-after-save"));
    EXPECT_TRUE(waitUntil([&] { return line->text().isEmpty(); }, 10000))
        << "the confirmation never went";
    EXPECT_TRUE(watcher.texts().filter("Gravação").isEmpty());
}

TEST_F(WindowScreen, EveryCaptionAndValueFitsItsBoxInTheWindowAndItsDialogs) {
    open({1366, 768});
    const auto expectFits = [](const QWidget& root, const char* when) {
        const auto cut = cutTexts(root);
        EXPECT_TRUE(cut.empty()) << when << ":\n" << describe(cut);
    };
    expectFits(*window->centralArea(), "opened");
    click("eRodape");  // the footer shows the year of sales
    load(kBrakePads);
    expectFits(*window->centralArea(), "brake pads loaded");
    load(kImportedTyre);
    expectFits(*window->centralArea(), "imported tyre loaded");

    std::vector<std::string> dialogs;
    watcher.onDialog = [&](QDialog& d) {
        dialogs.push_back(d.objectName().toStdString());
        settle();
        expectFits(d, qPrintable(d.objectName()));
        d.reject();
    };
    click("btFlags");
    EXPECT_EQ(dialogs, std::vector<std::string>{"TFormFlags"});
    watcher.onDialog = nullptr;

    click("Button7");  // the summary of the main stores over the form
    ASSERT_TRUE(waitUntil([&] { return control("panCompras")->isVisible(); }));
    settle(300);
    expectFits(*window->centralArea(), "summary of the main stores");
}

// A product whose name, manufacturer, colour and type take all the room their columns give:
// the header shows every word of them, and the tax codes at the end of the items line.
TEST_F(WindowScreen, TheHeaderShowsAProductWhoseTextsFillTheirColumns) {
    {
        hostdb::Connection store;
        store.setDatabaseName((demo() / "varens.fdb").string());
        store.open();
        hostdb::runScript(store,
                          "UPDATE PRODUTOS SET "
                          "NOME = 'PASTILHA DE FREIO TRASEIRA FAN 150 TITAN START CARGO ESD MIX', "
                          "FABRICANTE = 'FABRICA BRASILEIRA DE FREIOS COBREQ LTDA', "
                          "COR = 'PRETO FOSCO METALICO COM FAIXA', "
                          "TIPO = 'TRASEIRA ESQUERDA XL REFORCADA' WHERE CODIGO = 1010028");
    }
    open({1366, 768});
    load("1010028");
    auto* items = control<QLabel>("lblItens");
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(items->text().contains(QStringLiteral("CST PIS/COFINS: 01")))
        << items->text().toStdString();
    std::vector<CutText> header;
    for (const char* name : {"lblCodigo", "lblProduto", "lblItens"}) {
        const auto cut = cutTexts(*control(name));
        header.insert(header.end(), cut.begin(), cut.end());
    }
    EXPECT_TRUE(header.empty()) << describe(header);
    save(shot("window-long-names"));
}

// The release notes behind the hidden "Histórico de" button, as a dialog of their own.
TEST(DialogScreen, TheReleaseNotesFitTheirWindow) {
    Window log("TFrmLog");
    buildFrmLog(log);
    QDialog box;
    ui::WindowView view(log, &box, layout::dialogLayout(log.name()));
    ui::Binder binder(view);
    box.show();
    settle();
    const auto cut = cutTexts(box);
    EXPECT_TRUE(cut.empty()) << describe(cut);
}

}  // namespace
}  // namespace valtriq::test
