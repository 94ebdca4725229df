// make-demo.sh builds the demo folder: fourteen embedded databases and the dbconfig.ini
// that points at them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "hostdb/Admin.h"
#include "hostdb/Database.h"
#include "tests/support/DemoFolder.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "workbench/Stores.h"

namespace valtriq::test {
namespace {

namespace fs = std::filesystem;

// The first line is taken apart from the rest, so a file that is missing or starts with anything
// else fails the expectation. Each further line is split at its first '=', so a value may hold
// more of them; a line without one is skipped, and a repeated key keeps its last value.
std::map<std::string, std::string> readConfig(const fs::path& file) {
    std::ifstream in(file);
    std::map<std::string, std::string> keys;
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "[DB]");
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

long long count(const std::string& path, const std::string& sql) {
    return test::scalarIn(path, sql).asInteger();
}

// The connection lives only for this call, so the test holds none of its own when makeDemoFolder
// next replaces the file.
void exec(const std::string& path, const std::string& sql) {
    hostdb::Connection c;
    c.setDatabaseName(path);
    c.open();
    hostdb::runScript(c, sql);
}

TEST(MakeDemo, CreatesEveryDatabaseAndTheConfigThatPointsAtThem) {
    TempDir tmp;
    const fs::path demo = tmp.path() / "demo";
    const fs::path log = tmp.path() / "make-demo.log";
    // A second run over the same folder replaces what the first made.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Everything below reads the folder, so a failed run ends the test here and shows the
        // script's log.
        ASSERT_EQ(makeDemoFolder(demo, "DEMO", log), 0) << readFile(log);
    }
    const auto keys = readConfig(demo / "dbconfig.ini");
    // One key for each store and one for SUPORTE. As every expected key is looked up below, a key
    // too many shows only here.
    ASSERT_EQ(keys.size(), kStores.size() + 1);
    ASSERT_TRUE(keys.count("SUPORTE"));
    EXPECT_EQ(keys.at("SUPORTE"), (demo / "qzvsuporte.fdb").string());
    // The user name handed to makeDemoFolder must have arrived in the permission row, and in one
    // row only.
    EXPECT_EQ(count(keys.at("SUPORTE"),
                    "SELECT COUNT(*) FROM PROPRIEDADE WHERE NOME = 'PERMISSAO_CALCULO' AND VALOR "
                    "LIKE '%DEMO%'"),
              1);
    for (const StoreInfo& store : kStores) {
        SCOPED_TRACE(store.code);
        ASSERT_TRUE(keys.count(store.configKey));
        const std::string path = keys.at(store.configKey);
        EXPECT_EQ(fs::path(path).parent_path(), demo);
        // Promotional codes start at 5000000, so a database with normal products alone does not
        // pass.
        EXPECT_GT(count(path, "SELECT COUNT(*) FROM PRODUTOS WHERE CODIGO >= 5000000"), 0);
        EXPECT_GT(count(path, "SELECT COUNT(*) FROM PEDIDOS_MESTRE"), 0);
    }
    // The loop proves the folder of each path but not which database it names; these two spell the
    // file name out.
    EXPECT_EQ(keys.at("VARENS"), (demo / "varens.fdb").string());
    EXPECT_EQ(keys.at("DORVALE"), (demo / "dorvalex.fdb").string());
}

// With --keep a folder that a run made completely, for the same user and from the same
// schema, is left as it is, with what the buyers saved into it since; any other is made
// again, and so is every folder without --keep.
TEST(MakeDemo, KeepsAUsableFolderAndMakesAnyOtherAgain) {
    TempDir tmp;
    const fs::path demo = tmp.path() / "demo";
    const fs::path log = tmp.path() / "make-demo.log";
    const std::string varens = (demo / "varens.fdb").string();
    // Gives 1 while the buyer's mark is in the store database and 0 once that database was made
    // anew.
    const auto saved = [&] {
        return count(varens, "SELECT COUNT(*) FROM PRODUTOS WHERE OBS = 'GRAVADO PELO COMPRADOR'");
    };
    // Changes the first place where the text occurs. The assertion leaves only this lambda: a text
    // that is not found is reported, the stamp stays as it was and the case goes on.
    const auto replaceInStamp = [&](const std::string& from, const std::string& to) {
        std::string stamp = readFile(demo / "demo.stamp");
        const auto at = stamp.find(from);
        ASSERT_NE(at, std::string::npos) << stamp;
        std::ofstream(demo / "demo.stamp") << stamp.replace(at, from.size(), to);
    };
    // The cases share one folder and run in this order, each on what the one before left. So the
    // case for JOAO leaves a folder made for JOAO, and the last case asks for JOAO too: only the
    // folder line of the stamp then differs. `keep` is what the run is asked for, `kept` whether
    // the mark must survive it.
    const struct {
        const char* what;
        std::function<void()> change;
        std::string user;
        bool keep;
        bool kept;
    } cases[] = {
        {"untouched", [] {}, "DEMO", true, true},
        {"made again without --keep", [] {}, "DEMO", false, false},
        {"a store database gone", [&] { fs::remove(demo / "ltm-1.fdb"); }, "DEMO", true, false},
        {"no stamp: the run that made it stopped", [&] { fs::remove(demo / "demo.stamp"); }, "DEMO",
         true, false},
        {"made from another store schema",
         [&] { replaceInStamp("  schema/store.sql", "0  schema/store.sql"); }, "DEMO", true, false},
        {"made for another user", [] {}, "JOAO", true, false},
        {"moved from another folder",
         [&] { replaceInStamp("folder " + demo.string(), "folder /elsewhere"); }, "JOAO", true,
         false},
    };
    ASSERT_EQ(makeDemoFolder(demo, "DEMO", log), 0) << readFile(log);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The mark is set anew for each case, since a folder made again has lost it. The count of
        // 1 proves that the product exists, without which a later 0 would say nothing.
        exec(varens, "UPDATE PRODUTOS SET OBS = 'GRAVADO PELO COMPRADOR' WHERE CODIGO = 1010011");
        ASSERT_EQ(saved(), 1);
        c.change();
        ASSERT_EQ(makeDemoFolder(demo, c.user, log, c.keep), 0) << readFile(log);
        EXPECT_EQ(saved(), c.kept ? 1 : 0);
        // Kept or made again, the folder must be complete afterwards, also where the case removed
        // one of these two files.
        EXPECT_TRUE(fs::exists(demo / "ltm-1.fdb"));
        EXPECT_TRUE(fs::exists(demo / "demo.stamp"));
    }
}

TEST(MakeDemo, RefusesAUserNameThatIsNotPlain) {
    TempDir tmp;
    const fs::path demo = tmp.path() / "demo";
    // A quote, a semicolon, spaces with an equals sign, and a letter outside ASCII: each alone
    // must be enough for a refusal, and before the config is written.
    for (const char* user : {"DE'MO", "DEMO;DROP", "DEMO OR 1=1", "JOÃO"}) {
        SCOPED_TRACE(user);
        EXPECT_NE(makeDemoFolder(demo, user, tmp.path() / "log"), 0);
        EXPECT_FALSE(fs::exists(demo / "dbconfig.ini"));
    }
}

}  // namespace
}  // namespace valtriq::test
