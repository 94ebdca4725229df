/*
 * Runs the generator through the shell once, in the constructor, and afterwards only builds paths
 * into the folder it filled. databases() joins the store paths, in kStores order, with the support
 * path last; Holders walks that list and keeps one open connection per file for as long as it
 * lives.
 */
#include "bench/support/DemoFolder.h"

#include <cstdlib>
#include <stdexcept>

#include "tests/support/FixtureDatabase.h"
#include "workbench/Stores.h"

namespace valtriq::bench {

namespace {

// The file of each store in the demo folder, by the store list's order.
std::string demoFile(const std::string& code) {
    std::string file;
    // "LTM-1" gives "ltm-1.fdb". The cast to unsigned char is needed because tolower is undefined
    // for negative char values.
    for (char c : code) file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return file + ".fdb";
}

}  // namespace

DemoFolder::DemoFolder() {
    // The leading assignment sets the variable for this one command. Only standard output is
    // dropped, so the generator's errors still reach the terminal.
    const std::string command = "VALTRIQ_DEMO_DATA='" + std::string(VALTRIQ_DEMO_GENERATOR) +
                                "' '" + VALTRIQ_MAKE_DEMO + "' '" + dir_.path().string() +
                                "' DEMO >/dev/null";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("the demo data set was not made: " + command);
}

std::string DemoFolder::store(const std::string& code) const {
    return dir_.file(demoFile(code));
}

std::string DemoFolder::support() const {
    return dir_.file("qzvsuporte.fdb");
}

std::string DemoFolder::dbConfig() const {
    return dir_.file("dbconfig.ini");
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
        connections_.push_back(std::move(c));
    }
}

std::string scalarText(const std::string& database, const std::string& sql) {
    return test::scalarIn(database, sql).asText();
}

}  // namespace valtriq::bench
