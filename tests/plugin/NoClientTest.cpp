// The host on a machine without the Firebird client: picking the menu entry shows the one
// message that names the client file, no workbench window comes up, and the host goes on.
// (A program of its own: the client is bound once per process.)

#include <gtest/gtest.h>

#include <memory>

#include <QTest>

#include "host/HostWindow.h"
#include "tests/support/Environment.h"
#include "tests/support/TempDir.h"
#include "tests/ui/ModalWatcher.h"

namespace valtriq::test {
namespace {

constexpr const char* kMissingClient = "/ausente/libfbclient.so.2";

TEST(HostWithoutClient, TheMenuEntryShowsWhichClientFileIsMissingAndNoWindowOpens) {
    TempDir folder;
    const ScopedEnvironment home("QZV_HOME", folder.path().string());
    const ScopedEnvironment missing("VALTRIQ_FBCLIENT", std::string(kMissingClient));
    ModalWatcher watcher;
    host::HostWindow window(std::make_unique<host::PluginLibrary>(VALTRIQ_PLUGIN_PATH),
                            host::Login{folder.file("host.fdb"), "DEMO", "senha"});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.pluginAction()->trigger();
    settle(300);
    ASSERT_EQ(watcher.seen.size(), 1u) << watcher.texts().join("; ").toStdString();
    const auto& box = watcher.seen.front();
    EXPECT_TRUE(box.text.contains(kMissingClient)) << box.text.toStdString();
    EXPECT_TRUE(box.text.startsWith("Biblioteca cliente do Firebird não encontrada"))
        << box.text.toStdString();
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(window.centralArea()->findChild<QWidget*>(QStringLiteral("TFormPrincipal")), nullptr);
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace valtriq::test
