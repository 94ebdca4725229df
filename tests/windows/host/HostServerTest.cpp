// The Windows host with Valtriq.dll on the Firebird server, through the fbclient.dll beside
// this program (the host's folder): what it hands CallProc reaches the server as the host
// was given it (the database's name and the login, passed in the ANSI code page), and a
// workbench opened through the menu entry shows no message.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "host/LibOpenNotices.h"
#include "host/windows/HostWindow.h"
#include "platform/WideTextWindows.h"
#include "tests/support/Environment.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "tests/windows/host/DialogWatcher.h"

namespace valtriq::host {
namespace {

using test::BoxWatcher;
using test::FixtureDatabase;
using test::Schema;

class HostOnServer : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no desktop for the host's window";
    }

    // Opens the plug-in through the host's menu entry with this login and returns the box
    // that came up, if any.
    std::optional<test::SeenBox> openThroughTheMenu(Login login) {
        HostWindow host(std::make_unique<HostPlugin>(VALTRIQ_PLUGIN_DLL), std::move(login), false);
        ShowWindow(host.handle(), SW_SHOW);
        BoxWatcher person(std::chrono::seconds(30));
        SendMessageW(host.handle(), WM_COMMAND, MAKEWPARAM(HostWindow::kEntryCommand, 0), 0);
        std::optional<test::SeenBox> box = person.box();
        if (box) {
            EXPECT_EQ(box->owner, host.handle());
        }
        return box;
    }

    test::ServerLogin login_ = test::serverLogin();
    test::TempDir home_;
    test::ScopedEnvironment hostFolder_{"QZV_HOME", home_.path().string()};
};

// The connection string as the host holds it, with the store's folder named in Portuguese:
// the server's refusal names the file whole, so the name crossed in the ANSI code page and
// became UTF-8 again without a letter lost.
TEST_F(HostOnServer, TheDatabaseNameReachesTheServerWhole) {
    const std::optional<test::SeenBox> box = openThroughTheMenu(
        Login("127.0.0.1:/valtriq-ausente/Pre\xC3\xA7os S\xC3\xA3o Jo\xC3\xA3o/qzv.fdb",
              login_.user, login_.password));
    ASSERT_TRUE(box) << "the opening of a missing database showed nothing";
    EXPECT_NE(box->text.find(L"/valtriq-ausente/Pre\u00E7os S\u00E3o Jo\u00E3o/qzv.fdb"),
              std::wstring::npos)
        << platform::utf8FromWide(box->text);
}

TEST_F(HostOnServer, AWrongPasswordIsRefusedByTheServerAndNotShown) {
    FixtureDatabase store(Schema::Store, false, "varens.fdb");
    store.release();
    const std::string wrong = login_.password + "-trocada";
    const std::optional<test::SeenBox> box =
        openThroughTheMenu(Login(store.path(), login_.user, wrong));
    ASSERT_TRUE(box) << "a wrong password opened the workbench";
    EXPECT_NE(box->text.find(L"user name and password are not defined"), std::wstring::npos)
        << platform::utf8FromWide(box->text);
    EXPECT_EQ(box->text.find(platform::wideFromUtf8(wrong)), std::wstring::npos);
}

// With the host's database, the support database in dbconfig.ini and the right login, the
// entry opens the workbench: the host hears the LibId and no box comes up.
TEST_F(HostOnServer, TheRightLoginOpensTheWorkbenchWithoutAMessage) {
    FixtureDatabase store(Schema::Store, false, "varens.fdb");
    FixtureDatabase support(Schema::Support, false, "suporte.fdb");
    store.release();
    support.release();
    std::ofstream(home_.path() / "dbconfig.ini", std::ios::binary)
        << "[DB]\r\nSUPORTE=" << support.path() << "\r\nVARENS=" << store.path() << "\r\n";
    const std::size_t before = libOpenNotices().size();
    const std::optional<test::SeenBox> box =
        openThroughTheMenu(Login(store.path(), login_.user, login_.password));
    EXPECT_FALSE(box) << platform::utf8FromWide(box->text);
    const std::vector<int32_t> notices = libOpenNotices();
    ASSERT_EQ(notices.size(), before + 1);
    EXPECT_EQ(notices.back(), HostWindow::kLibId);
}

}  // namespace
}  // namespace valtriq::host
