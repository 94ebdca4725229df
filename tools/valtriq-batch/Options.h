#pragma once
// The command line of valtriq-batch: where the databases are, who works, at which store,
// what fills the list window and how the window is left.
//
//   valtriq-batch --dbconfig FILE --user NAME --store STORE
//                 (--sheet FILE --layout FILE | --list FILE)
//                 [--percent N] [--all] [--save-previous] [--no-calculate]
//                 [--allow-negative] [--higher-p3p4] [--all-stores]
//                 [--import-only | --dry-run] [--list-dir DIR] [--out FILE.xml]
//                 [--xlsx FILE.xlsx]
//   valtriq-batch --dump-sheet FILE [--worksheet N]
//
// The options are a table (name, whether a value follows, what it sets), so that an option
// is one more row of it and one more check in `checkOptions`.

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace valtriq::batchtool {

// A command line that does not fit; the text says why.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// How the list window is closed once it is filled.
enum class Finish {
    Run,         // "Executar": the list is applied to the store
    DryRun,      // "Simular": the list is applied and every write undone
    ImportOnly,  // "Fechar": the list is only shown, nothing is written to the store
};

struct Options {
    std::filesystem::path dbconfig;
    std::string user;
    std::string store;
    std::optional<std::filesystem::path> sheet;   // a supplier sheet to import...
    std::optional<std::filesystem::path> layout;  // ...read with this column layout
    std::optional<std::filesystem::path> list;    // or a list file to open
    std::optional<int> percent;                   // into the spin box eValor
    bool all = false;                             // "Todos" after the list is filled
    bool savePrevious = false;  // "Gostaria de salvar os preços anteriores?" answered Yes
    // The list window's options, ticked before it is closed.
    bool noCalculate = false;    // "Não calcular"
    bool allowNegative = false;  // "Permitir Lucro Negavito"
    bool higherP3P4 = false;     // "Considerar o maior valor (P3 / P4)"
    bool allStores = false;      // "Todas as empresas"
    Finish finish = Finish::Run;
    // The list folder (VALTRIQ_LIST_DIR); none: a folder of the run's own, removed after it.
    std::optional<std::filesystem::path> listDir;
    std::optional<std::filesystem::path> out;   // the result list also saved here
    std::optional<std::filesystem::path> xlsx;  // the result exported as a workbook here
    // Only the cells the import reads from this sheet file printed, of one worksheet.
    std::optional<std::filesystem::path> dumpSheet;
    std::optional<int> worksheet;
};

// The options of the arguments (without the program's name); UsageError when they do not
// make a command.
Options parseOptions(std::span<const std::string> args);

// What the program prints for a command line that does not fit.
std::string usageText();

}  // namespace valtriq::batchtool
