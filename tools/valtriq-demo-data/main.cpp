// Prints the SQL of the demo data set; the calculations in it are the workbench's own.
//
//   valtriq-demo-data support USER        rows of the support database
//   valtriq-demo-data store CODE USER     rows of the database of store CODE
//   valtriq-demo-data stores              one line per store: code, dbconfig.ini key, file
//   valtriq-demo-data sheet FILE          a supplier list of demo products (.xlsx)
//   valtriq-demo-data layout FILE         the config_columns.ini that reads it

#include <cstdio>
#include <exception>
#include <iostream>
#include <string_view>

#include "CalculatedStore.h"
#include "DemoSheet.h"
#include "schema/demo/Catalog.h"
#include "schema/demo/SupportRows.h"

namespace {

// Demo user names stay plain, so they read the same in every text they are written into.
bool plainName(std::string_view name) {
    if (name.empty() || name.size() > 31) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '.' || c == '-'))
            return false;
    return true;
}

int usage() {
    std::fputs(
        "usage: valtriq-demo-data support USER | store CODE USER | stores | sheet FILE |"
        " layout FILE\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace valtriq::demo;
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (what == "stores" && argc == 2) {
        for (const DemoStore& s : stores())
            std::cout << s.code << ' ' << s.configKey << ' ' << s.file << '\n';
        return 0;
    }
    if (what == "support" && argc == 3 && plainName(argv[2])) {
        writeSupport(std::cout, argv[2]);
        return 0;
    }
    if (what == "store" && argc == 4 && plainName(argv[3])) {
        const auto store = findStore(argv[2]);
        if (!store) {
            std::fprintf(stderr, "valtriq-demo-data: unknown store %s\n", argv[2]);
            return 2;
        }
        try {
            writeCalculatedStore(std::cout, *store, argv[3]);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "valtriq-demo-data: store %s: %s\n", argv[2], e.what());
            return 1;
        }
        return 0;
    }
    if ((what == "sheet" || what == "layout") && argc == 3) {
        try {
            if (what == "sheet")
                writeDemoSheet(argv[2]);
            else
                writeDemoLayout(argv[2]);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "valtriq-demo-data: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    return usage();
}
