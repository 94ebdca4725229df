// The README's batch demo without a display: qzv-host imports the demo's supplier sheet into
// the list window, runs the list as "Simular" and writes pictures of the list, of the host
// window during the run and of the result, offscreen, on a demo folder of its own. The dry
// run leaves the store as it was.

#include <gtest/gtest.h>

#include <filesystem>

#include <QFileInfo>
#include <QImage>
#include "batch/files/ListFile.h"
#include "layout/Layouts.h"
#include "tests/plugin/HostRun.h"
#include "tests/support/DemoFolder.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"

namespace valtriq::test {
namespace {

namespace fs = std::filesystem;

class BatchScreenshot : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { folder = new DemoFolder; }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    static fs::path demo() { return folder->path(); }
    static QString inDemo(const char* name) {
        return QString::fromStdString((demo() / name).string());
    }
    QString shot(const char* name) const { return QString::fromStdString(out.file(name)); }

    HostRun runHost(const QStringList& options) const {
        QProcessEnvironment env;
        env.insert("QZV_HOME", inDemo(""));
        env.insert("QZV_PASSWORD", "demo");
        env.insert("VALTRIQ_LIST_DIR", QString::fromStdString(out.file("listas")));
        // A host that does not end is killed: its Firebird lock files go in a folder of its
        // own. The test reads the demo's databases only while no host runs.
        fs::create_directories(out.file("lock"));
        env.insert("FIREBIRD_LOCK", QString::fromStdString(out.file("lock")));
        return valtriq::test::runHost(inDemo("varens.fdb"), env, options,
                                      std::chrono::seconds(120));
    }

    // What a run writes in the store: prices, calculation records, table codes, flags and
    // previous prices.
    static std::string storeRows() {
        std::string s;
        for (const char* sql :
             {"SELECT LIST(CODIGO || ':' || VARENS1 || '/' || VARENS2 || '/' || VARENS3 || '/' || "
              "VARENS4 || '/' || VARENS5 || '/' || VARENS6, ';') FROM (SELECT * FROM PRODUTOS "
              "ORDER BY CODIGO)",
              "SELECT LIST(CODIGO || ':' || COALESCE(CALCULO_LOTE, '') || '/' || "
              "COALESCE(VLR_AVISTA, ''), ';') FROM (SELECT * FROM CALCULO ORDER BY CODIGO)",
              "SELECT LIST(CODIGO || ':' || COALESCE(TITULO, ''), ';') FROM (SELECT * FROM "
              "TABELA ORDER BY CODIGO)",
              "SELECT LIST(PRODUTO || ':' || COALESCE(FLAG1, '') || COALESCE(FLAG_ABC, ''), ';') "
              "FROM (SELECT * FROM N_PROMOCAO ORDER BY PRODUTO)",
              "SELECT COUNT(*) FROM PRECO_ANTERIOR"})
            s += scalarIn((demo() / "varens.fdb").string(), sql).asText() + "\n";
        return s;
    }

    static DemoFolder* folder;
    TempDir out;
};
DemoFolder* BatchScreenshot::folder = nullptr;

TEST_F(BatchScreenshot, TheImportedListAndItsDryRunArePicturedAndTheStoreKeepsItsData) {
    const std::string before = storeRows();
    const HostRun run =
        runHost({"--screenshot", shot("list.png"), "--import", inDemo("fornecedor-demo.xlsx"),
                 "--simulate", shot("result.png"), "--progress", shot("progress.png")});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("12 rows after the import")) << run.out.toStdString();

    // The list and the result are the list window at its own size; the progress is the host.
    const layout::FormLayout layout = layout::listWindowLayout();
    for (const char* name : {"list.png", "result.png"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(run.out.contains(shot(name))) << run.out.toStdString();
        const QImage picture(shot(name));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(layout.width, layout.height));
    }
    const QImage progress(shot("progress.png"));
    ASSERT_FALSE(progress.isNull());
    EXPECT_GE(progress.width(), 1024);
    EXPECT_GE(progress.height(), 760);

    // The run went through every row, each marked as simulated on screen; the list keeps no
    // mark of it, so no later run skips a row; and none of it reached the store.
    EXPECT_TRUE(run.out.contains("the result of the dry run 12, 12 of them SIMULADO"))
        << run.out.toStdString();
    const batch::BatchList result =
        batch::readListFile(fs::path(out.file("listas")) / "CalcTemp.xml");
    ASSERT_EQ(result.size(), 12u);
    for (std::size_t r = 0; r < result.size(); ++r)
        EXPECT_EQ(result.text(r, batch::Field::Calculado), "") << "row " << r;
    EXPECT_EQ(storeRows(), before);
}

TEST_F(BatchScreenshot, ASheetThatIsNotThereIsToldAndNoRunStarts) {
    const HostRun run = runHost({"--screenshot", shot("list.png"), "--import",
                                 inDemo("absent.xlsx"), "--simulate", shot("result.png")});
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("absent.xlsx")) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("0 rows after the import")) << run.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(shot("result.png")));
}

}  // namespace
}  // namespace valtriq::test
