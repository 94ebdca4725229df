/*
 * Maps store codes to database files in the demo folder, and opens those files either all together
 * for as long as a Holders lives or singly for one scalar query.
 */
#include "bench/support/DemoFolder.h"

#include <cctype>

#include "tests/support/FixtureDatabase.h"
#include "workbench/Stores.h"

namespace valtriq::bench {

namespace {

// The file of each store in the demo folder, by the store list's order.
std::string demoFile(const std::string& code) {
    std::string file;
    // std::tolower is undefined for negative char values, hence the unsigned cast; "LT-GIRVA"
    // gives "lt-girva.fdb", hyphen kept.
    for (char c : code) file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return file + ".fdb";
}

}  // namespace

std::string DemoFolder::store(const std::string& code) const {
    return demo_.file(demoFile(code));
}

std::string DemoFolder::support() const {
    return demo_.file("qzvsuporte.fdb");
}

std::string DemoFolder::dbConfig() const {
    return demo_.file("dbconfig.ini");
}

std::vector<std::string> DemoFolder::databases() const {
    std::vector<std::string> all;
    for (const StoreInfo& s : kStores) all.push_back(store(s.code));
    all.push_back(support());
    return all;
}

Holders::Holders(const DemoFolder& demo) {
    for (const std::string& path : demo.databases()) {
        auto c = std::make_unique<hostdb::Connection>();
        c->setDatabaseName(path);
        c->open();
        // The vector owns each opened connection, so if a later open throws, the earlier ones are
        // destroyed as the constructor unwinds.
        connections_.push_back(std::move(c));
    }
}

std::string scalarText(const std::string& database, const std::string& sql) {
    return test::scalarIn(database, sql).asText();
}

}  // namespace valtriq::bench
