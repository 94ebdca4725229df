/*
 * Turns the program's arguments into an Options value, or throws UsageError with a text saying why
 * they make no command. parseOptions walks the arguments once, looks each name up in a static
 * table and lets the row's function convert the value and store it. Rules about a single value are
 * enforced in those functions, as the argument is met. Rules about which options go together wait
 * until the walk is over, so apart from repeats the order of the options on the command line does
 * not matter.
 */
#include "Options.h"

#include <functional>
#include <limits>

#include "model/NumberText.h"
#include "platform/WideText.h"

namespace valtriq::batchtool {

namespace {

// One row of the option table. The function gets the value that followed the option, or an empty
// string when takesValue is false, and may throw UsageError to refuse it.
struct OptionSpec {
    const char* name;
    bool takesValue;
    std::function<void(Options&, const std::string&)> set;
};

// Refusing an empty name here lets checkOptions read an empty dbconfig as "not given".
std::filesystem::path pathOf(const std::string& value) {
    if (value.empty()) throw UsageError("an empty file name");
    return platform::pathFromUtf8(value);
}

// The range is tested before the cast, so a number too large for an int, such as 3000000000, is
// refused and not cut down to another value. Negative numbers within the range are let through.
int percentOf(const std::string& value) {
    const auto n = parseInteger(value);
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
        throw UsageError("--percent takes a whole number, not '" + value + "'");
    return static_cast<int>(*n);
}

// Worksheets count from 1, so 0 and negative numbers are refused along with text that is no
// number.
int worksheetOf(const std::string& value) {
    const auto n = parseInteger(value);
    if (!n || *n < 1 || *n > std::numeric_limits<int>::max())
        throw UsageError("--worksheet takes a worksheet number from 1, not '" + value + "'");
    return static_cast<int>(*n);
}

// The window is closed one way only.
void finishBy(Options& o, Finish finish) {
    // Finish::Run is also the state before either option is seen. With "--import-only --dry-run"
    // the second call finds ImportOnly, which is neither Run nor DryRun, and throws; the same
    // option given twice passes.
    if (o.finish != Finish::Run && o.finish != finish)
        throw UsageError("--import-only and --dry-run exclude each other");
    o.finish = finish;
}

// A setter assigns over what was there, so of "--percent 5 --percent 7" the 7 stays.
const OptionSpec kOptions[] = {
    {"--dbconfig", true, [](Options& o, const std::string& v) { o.dbconfig = pathOf(v); }},
    {"--user", true, [](Options& o, const std::string& v) { o.user = v; }},
    {"--store", true, [](Options& o, const std::string& v) { o.store = v; }},
    {"--sheet", true, [](Options& o, const std::string& v) { o.sheet = pathOf(v); }},
    {"--layout", true, [](Options& o, const std::string& v) { o.layout = pathOf(v); }},
    {"--list", true, [](Options& o, const std::string& v) { o.list = pathOf(v); }},
    {"--percent", true, [](Options& o, const std::string& v) { o.percent = percentOf(v); }},
    {"--all", false, [](Options& o, const std::string&) { o.all = true; }},
    {"--save-previous", false, [](Options& o, const std::string&) { o.savePrevious = true; }},
    {"--no-calculate", false, [](Options& o, const std::string&) { o.noCalculate = true; }},
    {"--allow-negative", false, [](Options& o, const std::string&) { o.allowNegative = true; }},
    {"--higher-p3p4", false, [](Options& o, const std::string&) { o.higherP3P4 = true; }},
    {"--all-stores", false, [](Options& o, const std::string&) { o.allStores = true; }},
    {"--import-only", false,
     [](Options& o, const std::string&) { finishBy(o, Finish::ImportOnly); }},
    {"--dry-run", false, [](Options& o, const std::string&) { finishBy(o, Finish::DryRun); }},
    {"--list-dir", true, [](Options& o, const std::string& v) { o.listDir = pathOf(v); }},
    {"--out", true, [](Options& o, const std::string& v) { o.out = pathOf(v); }},
    {"--xlsx", true, [](Options& o, const std::string& v) { o.xlsx = pathOf(v); }},
    {"--dump-sheet", true, [](Options& o, const std::string& v) { o.dumpSheet = pathOf(v); }},
    {"--worksheet", true, [](Options& o, const std::string& v) { o.worksheet = worksheetOf(v); }},
};

// The name must match in full: "--percent=10" finds no row. The pointer stays valid because the
// table has static storage.
const OptionSpec* find(const std::string& name) {
    for (const OptionSpec& s : kOptions)
        if (name == s.name) return &s;
    return nullptr;
}

void checkOptions(const Options& o) {
    // Dumping a sheet is a command of its own, which needs no database. It is settled first and
    // returns, or the check for --dbconfig, --user and --store would refuse it.
    if (o.dumpSheet || o.worksheet) {
        if (!o.dumpSheet) throw UsageError("--worksheet goes with --dump-sheet");
        // The optionals are tested for being set, not for their value, so even "--percent 0"
        // counts as given.
        if (!o.dbconfig.empty() || !o.user.empty() || !o.store.empty() || o.sheet || o.layout ||
            o.list || o.percent || o.all || o.savePrevious || o.noCalculate || o.allowNegative ||
            o.higherP3P4 || o.allStores || o.finish != Finish::Run || o.listDir || o.out || o.xlsx)
            throw UsageError("--dump-sheet takes only --worksheet");
        return;
    }
    if (o.dbconfig.empty() || o.user.empty() || o.store.empty())
        throw UsageError("--dbconfig, --user and --store are needed");
    // This comes before the next check, which asks for the sheet and layout pair only when there
    // is no list. Even one of the two beside --list is refused.
    if (o.list && (o.sheet || o.layout))
        throw UsageError("either --sheet with --layout or --list, not both");
    if (!o.list && !(o.sheet && o.layout))
        throw UsageError(o.sheet || o.layout ? "--sheet and --layout go together"
                                             : "--sheet with --layout, or --list, is needed");
    // A dry run may have both, since it still ends in a result list.
    if (o.finish == Finish::ImportOnly && (o.out || o.xlsx))
        throw UsageError("--out and --xlsx save the result of a run, and --import-only runs none");
}

}  // namespace

Options parseOptions(std::span<const std::string> args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The password is a login secret: it would stand in the process list and in the
        // shell's history. It comes from the environment only.
        if (a == "--password" || a.rfind("--password=", 0) == 0)
            throw UsageError("--password is refused: the password comes from VALTRIQ_PASSWORD");
        const OptionSpec* spec = find(a);
        // The message quotes the whole argument, so the password test has to stand before it:
        // "--password=x" would otherwise be repeated in the error text.
        if (spec == nullptr) throw UsageError("unknown argument '" + a + "'");
        std::string value;
        if (spec->takesValue) {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            // Moving the index on keeps the value from being looked up as an option in the next
            // turn. It is taken whatever it looks like, so "-5" after --percent reaches percentOf.
            value = args[++i];
        }
        spec->set(o, value);
    }
    checkOptions(o);
    return o;
}

// Written by hand, not built from the option table: a new option needs its line here too.
std::string usageText() {
    return "usage: valtriq-batch --dbconfig FILE --user NAME --store STORE\n"
           "                     (--sheet FILE --layout FILE | --list FILE)\n"
           "                     [--percent N] [--all] [--save-previous] [--no-calculate]\n"
           "                     [--allow-negative] [--higher-p3p4] [--all-stores]\n"
           "                     [--import-only | --dry-run] [--list-dir DIR] [--out FILE.xml]\n"
           "                     [--xlsx FILE.xlsx]\n"
           "       valtriq-batch --dump-sheet FILE [--worksheet N]\n"
           "  --dbconfig       the dbconfig.ini naming the store and support databases; the\n"
           "                   password comes from the environment variable VALTRIQ_PASSWORD\n"
           "  --store          the store picked in the workbench's store list\n"
           "  --sheet/--layout a supplier sheet imported with the column layout of FILE\n"
           "                   (a config_columns.ini; it is read, never rewritten)\n"
           "  --list           a list file opened instead\n"
           "  --percent N      the percentage of the list window\n"
           "  --all            \"Todos\": the percentage over every row\n"
           "  --save-previous  Yes to \"Gostaria de salvar os preços anteriores?\"\n"
           "  --no-calculate, --allow-negative, --higher-p3p4, --all-stores\n"
           "                   tick \"Não calcular\", \"Permitir Lucro Negavito\",\n"
           "                   \"Considerar o maior valor (P3 / P4)\", \"Todas as empresas\"\n"
           "  (by default)     the list window is closed with \"Executar\", which runs the list\n"
           "                   against the store; the confirmation is answered Yes\n"
           "  --dry-run        \"Simular\" instead: the same run, every write undone at its end\n"
           "  --import-only    the list window is closed with \"Fechar\": nothing is written\n"
           "  --list-dir DIR   the list folder (CalcTemp.xml is left there)\n"
           "  --out FILE.xml   the result list also saved as FILE.xml\n"
           "  --xlsx FILE      the result list exported from the result window as FILE\n"
           "  --dump-sheet FILE\n"
           "                   print every cell the import reads from FILE as JSON (of\n"
           "                   worksheet N only with --worksheet N); no database is opened\n";
}

}  // namespace valtriq::batchtool
