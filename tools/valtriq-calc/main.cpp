// valtriq-calc: runs a calculation case through the workbench without a screen and prints
// what the window would show, as JSON.
//
//   valtriq-calc CASE.json                                  rows from the case, no database
//   valtriq-calc --dbconfig FILE --user NAME CASE.json      the real store and support
//                                                           databases (password from
//                                                           VALTRIQ_PASSWORD)
//   (- for CASE.json reads the case from standard input)

#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "CaseFile.h"
#include "DatabaseSource.h"
#include "Run.h"
#include "Source.h"
#include "platform/Arguments.h"
#include "platform/Process.h"
#include "platform/WideText.h"

namespace {

int usage() {
    std::cerr << "usage: valtriq-calc [--dbconfig FILE --user NAME] CASE.json\n"
                 "  CASE.json  the case file, - for standard input\n"
                 "  --dbconfig the dbconfig.ini naming the store and support databases;\n"
                 "             the password comes from the environment variable "
                 "VALTRIQ_PASSWORD\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Arguments and paths as UTF-8 on every platform; the JSON printed as the same bytes.
    const std::vector<std::string> args = valtriq::platform::programArguments(argc, argv);
    valtriq::platform::binaryStandardOutput();
    std::string path, dbconfig, user;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--dbconfig" || a == "--user") && i + 1 < args.size()) {
            (a == "--dbconfig" ? dbconfig : user) = args[++i];
        } else if (a == "-" || (!a.empty() && a[0] != '-')) {
            if (!path.empty()) return usage();
            path = a;
        } else {
            return usage();
        }
    }
    if (path.empty() || dbconfig.empty() != user.empty()) return usage();
    try {
        nlohmann::json j;
        if (path == "-") {
            j = nlohmann::json::parse(std::cin);
        } else {
            std::ifstream in(valtriq::platform::pathFromUtf8(path));
            if (!in) {
                std::cerr << "valtriq-calc: cannot open " << path << "\n";
                return 2;
            }
            j = nlohmann::json::parse(in);
        }
        const bool onDatabases = !dbconfig.empty();
        const valtriq::calc::CaseFile c = valtriq::calc::parseCase(j, !onDatabases);
        std::unique_ptr<valtriq::calc::Source> source;
        if (onDatabases) {
            const auto password = valtriq::platform::environmentText("VALTRIQ_PASSWORD");
            source = std::make_unique<valtriq::calc::DatabaseSource>(valtriq::calc::DatabaseLogin{
                valtriq::platform::pathFromUtf8(dbconfig), user, password.value_or(""), {}});
        } else {
            source = std::make_unique<valtriq::calc::CaseRows>(c);
        }
        std::cout << valtriq::calc::runCase(c, *source).dump(2) << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "valtriq-calc: " << e.what() << "\n";
        return 2;
    }
}
