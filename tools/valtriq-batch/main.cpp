// valtriq-batch: the batch command of the workbench without a screen, on the real
// databases: the list window filled and closed with "Executar" (or "Simular", or "Fechar"),
// the run of its rows, and the list it ends with, its messages and errors printed as JSON.
//
//   VALTRIQ_PASSWORD=... valtriq-batch --dbconfig FILE --user NAME --store STORE
//       (--sheet FILE --layout FILE | --list FILE) [--percent N] [--all] [--save-previous]
//       [--no-calculate] [--allow-negative] [--higher-p3p4] [--all-stores]
//       [--import-only | --dry-run] [--list-dir DIR] [--out FILE.xml] [--xlsx FILE.xlsx]
//   valtriq-batch --dump-sheet FILE [--worksheet N]
//
// Exit status: 0 when the run ended as it should (rows the save gate refused included), 1
// when an error ended the import or the run (the errors say which row), 2 for a command
// line that does not fit or files that cannot be read.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "DumpSheet.h"
#include "Options.h"
#include "Run.h"
#include "platform/Arguments.h"

int main(int argc, char** argv) {
    using namespace valtriq::batchtool;
    // Arguments and paths as UTF-8 on every platform; the JSON printed as the same bytes.
    const std::vector<std::string> args = valtriq::platform::programArguments(argc, argv);
    valtriq::platform::binaryStandardOutput();
    Options options;
    try {
        options = parseOptions(args);
    } catch (const UsageError& e) {
        std::cerr << "valtriq-batch: " << e.what() << "\n" << usageText();
        return 2;
    }
    if (options.dumpSheet) {
        try {
            dumpSheet(*options.dumpSheet, options.worksheet, std::cout);
            return 0;
        } catch (const std::exception& e) {
            std::cout.flush();
            std::cerr << "valtriq-batch: " << e.what() << "\n";
            return 2;
        }
    }
    try {
        const char* password = std::getenv("VALTRIQ_PASSWORD");
        const RunResult result = runBatch(options, password ? password : "");
        // Texts that are not UTF-8 (a layout's or a sheet's bytes) are printed with U+FFFD in
        // place of what is not: the output is always valid JSON.
        writeReport(result.report, std::cout);
        std::cout << "\n";
        std::cout.flush();
        return result.status;
    } catch (const CannotRun& e) {
        std::cerr << "valtriq-batch: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "valtriq-batch: " << e.what() << "\n";
        return 2;
    }
}
