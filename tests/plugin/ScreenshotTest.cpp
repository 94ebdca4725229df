// The README's demo without a display: qzv-host opens the workbench offscreen, writes a
// PNG of its window, says where, and tells by its exit status whether all went well. The
// start-up benchmark's run: the workbench opened and the host ended once it is shown.

#include <gtest/gtest.h>

#include <QImage>

#include "tests/plugin/HostRun.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/ui/WorkbenchHome.h"

namespace valtriq::test {
namespace {

// The host on the given database; then the screenshot's options, or others.
HostRun runHost(const WorkbenchHome& home, const std::string& database, const QStringList& what) {
    QProcessEnvironment env;
    env.insert("QZV_HOME", QString::fromStdString(home.dir.path().string()));
    env.insert("QZV_PASSWORD", "senha-secreta");
    return valtriq::test::runHost(QString::fromStdString(database), env, what,
                                  std::chrono::seconds(60));
}

TEST(HostScreenshot, OpensTheWorkbenchOffscreenAndWritesThePicture) {
    FixtureDatabase hostDatabase(Schema::Store, false, "host.fdb");
    hostDatabase.release();
    WorkbenchHome home;
    const QString shot = QString::fromStdString(home.dir.file("workbench.png"));
    const HostRun run = runHost(home, hostDatabase.path(), {"--screenshot", shot});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(shot)) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("open workbench"));
    const QImage picture(shot);
    ASSERT_FALSE(picture.isNull());
    // The host window with the workbench in it, not an empty frame.
    EXPECT_GE(picture.width(), 1024);
    EXPECT_GE(picture.height(), 760);
    EXPECT_FALSE(run.out.contains("senha-secreta") || run.err.contains("senha-secreta"));
}

TEST(HostScreenshot, AWorkbenchThatCannotOpenIsToldAndTheStatusSaysSo) {
    WorkbenchHome home;
    const QString shot = QString::fromStdString(home.dir.file("failed.png"));
    const HostRun run = runHost(home, home.dir.file("absent.fdb"), {"--screenshot", shot});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("absent.fdb")) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("no workbench")) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("senha-secreta") || run.err.contains("senha-secreta"));
}

TEST(HostExitWhenShown, EndsWellOnceTheWorkbenchIsShownAndBadlyWhenItCannotOpen) {
    FixtureDatabase hostDatabase(Schema::Store, false, "host.fdb");
    hostDatabase.release();
    WorkbenchHome home;
    const HostRun opened = runHost(home, hostDatabase.path(), {"--exit-when-shown"});
    EXPECT_EQ(opened.exitCode, 0) << opened.err.toStdString();
    const HostRun failed = runHost(home, home.dir.file("absent.fdb"), {"--exit-when-shown"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains("absent.fdb")) << failed.err.toStdString();
    EXPECT_FALSE(opened.err.contains("senha-secreta") || failed.err.contains("senha-secreta"));
}

}  // namespace
}  // namespace valtriq::test
