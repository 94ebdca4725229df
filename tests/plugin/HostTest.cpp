// The stand-in host with the real plug-in: the menu entry, the workbench inside the host
// window, the handshake, the connection left on the host's database, the save buttons by
// permission, and logins through the Firebird server.

#include <gtest/gtest.h>

#include <algorithm>

#include <QPushButton>

#include "host/LibOpenNotices.h"
#include "tests/plugin/HostFixture.h"

namespace valtriq::test {
namespace {

class HostWithPlugin : public ::testing::Test, public HostFixture {};

TEST_F(HostWithPlugin, TheMenuListsThePluginUnderItsCategory) {
    startHost("DEMO");
    const auto* category = window->findChild<QMenu*>("pluginCategory");
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->title(), "Cálculos");
    EXPECT_EQ(window->pluginAction()->text(), "Valtriq");
}

TEST_F(HostWithPlugin, TheMenuEntryOpensTheWorkbenchInsideTheHostWindow) {
    startHost("DEMO");
    const std::size_t heard = host::libOpenNotices().size();
    pickMenuEntry();
    QWidget* bench = workbench();
    ASSERT_NE(bench, nullptr);
    EXPECT_TRUE(bench->isVisible());
    EXPECT_EQ(bench->window(), window.get());
    EXPECT_EQ(control<QLabel>("FCaption")->text(), host::HostWindow::kCaption);
    // The product code is where the buyer starts typing.
    EXPECT_TRUE(control("eCodigo")->hasFocus());
    // The plug-in told the host it is open, with the host's LibId.
    const auto notices = host::libOpenNotices();
    ASSERT_EQ(notices.size(), heard + 1);
    EXPECT_EQ(notices.back(), host::HostWindow::kLibId);
    EXPECT_TRUE(watcher.seen.empty()) << watcher.texts().join("; ").toStdString();
}

TEST_F(HostWithPlugin, TheStoreListShowsVarensWhileTheConnectionStaysOnTheHostDatabase) {
    startHost("DEMO");
    pickMenuEntry();
    ASSERT_NE(workbench(), nullptr);
    EXPECT_EQ(control<QComboBox>("eLojas")->currentText(), "VARENS");
    EXPECT_EQ(attachments(hostDatabase, "DEMO"), 1);
    EXPECT_EQ(attachments(varens, "DEMO"), 0);
    EXPECT_EQ(attachments(home.support, "DEMO"), 0);  // the activation went back home
}

TEST_F(HostWithPlugin, TheSaveButtonsFollowThePermissionToSave) {
    const struct {
        const char* user;
        bool mayCalculate;
    } cases[] = {{"JOANA", true}, {"PEDRO", false}};
    for (const auto& c : cases) {
        startHost(c.user);
        pickMenuEntry();
        ASSERT_NE(workbench(), nullptr) << c.user;
        for (const char* button : {"btGravar", "btRepetir", "Button5"})
            EXPECT_EQ(control(button)->isVisibleTo(workbench()), c.mayCalculate)
                << c.user << " " << button;
        window.reset();
    }
    EXPECT_TRUE(watcher.seen.empty()) << watcher.texts().join("; ").toStdString();
}

TEST_F(HostWithPlugin, AnErrorBeforeTheWindowIsShownIsReportedAndNoWindowStays) {
    startHost(host::Login{home.dir.file("absent.fdb"), "DEMO", "senha"});
    pickMenuEntry();
    ASSERT_EQ(watcher.seen.size(), 1u);
    const auto& box = watcher.seen.front();
    EXPECT_TRUE(box.text.contains("absent.fdb")) << box.text.toStdString();
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QStringList{"Ok"});
    EXPECT_EQ(workbench(), nullptr);
}

// Through the server the password counts: the right one opens the workbench, a wrong one
// shows Firebird's own text, never the password, and the host carries on.
TEST_F(HostWithPlugin, LoginsThroughTheServer) {
    const ServerLogin login = serverLogin();
    FixtureDatabase served(Schema::Store, true, "served.fdb");
    served.release();

    startHost(host::Login{served.serverPath(), login.user, login.password});
    pickMenuEntry();
    EXPECT_NE(workbench(), nullptr);
    EXPECT_TRUE(watcher.seen.empty()) << watcher.texts().join("; ").toStdString();
    window.reset();

    const std::string wrong = login.password + "-errada";
    startHost(host::Login{served.serverPath(), login.user, wrong});
    for (int attempt = 0; attempt < 2; ++attempt) {
        watcher.seen.clear();
        pickMenuEntry();
        ASSERT_EQ(watcher.seen.size(), 1u);
        const QString text = watcher.seen.front().text;
        EXPECT_TRUE(text.contains("user name and password are not defined")) << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromStdString(wrong)));
        EXPECT_EQ(workbench(), nullptr);
        EXPECT_TRUE(window->isVisible());
    }
}

}  // namespace
}  // namespace valtriq::test
