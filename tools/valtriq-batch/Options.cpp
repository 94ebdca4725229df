#include "Options.h"

#include <functional>
#include <limits>

#include "model/NumberText.h"

namespace valtriq::batchtool {

namespace {

struct OptionSpec {
    const char* name;
    bool takesValue;
    std::function<void(Options&, const std::string&)> set;
};

std::filesystem::path pathOf(const std::string& value) {
    if (value.empty()) throw UsageError("an empty file name");
    return value;
}

int percentOf(const std::string& value) {
    const auto n = parseInteger(value);
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
        throw UsageError("--percent takes a whole number, not '" + value + "'");
    return static_cast<int>(*n);
}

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
    {"--import-only", false, [](Options& o, const std::string&) { o.finish = Finish::ImportOnly; }},
};

const OptionSpec* find(const std::string& name) {
    for (const OptionSpec& s : kOptions)
        if (name == s.name) return &s;
    return nullptr;
}

void checkOptions(const Options& o) {
    if (o.dbconfig.empty() || o.user.empty() || o.store.empty())
        throw UsageError("--dbconfig, --user and --store are needed");
    if (o.list && (o.sheet || o.layout))
        throw UsageError("either --sheet with --layout or --list, not both");
    if (!o.list && !(o.sheet && o.layout))
        throw UsageError(o.sheet || o.layout ? "--sheet and --layout go together"
                                             : "--sheet with --layout, or --list, is needed");
    if (o.finish == Finish::None)
        throw UsageError("--import-only is needed: this version only fills the list");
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
        if (spec == nullptr) throw UsageError("unknown argument '" + a + "'");
        std::string value;
        if (spec->takesValue) {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            value = args[++i];
        }
        spec->set(o, value);
    }
    checkOptions(o);
    return o;
}

std::string usageText() {
    return "usage: valtriq-batch --dbconfig FILE --user NAME --store STORE\n"
           "                     (--sheet FILE --layout FILE | --list FILE)\n"
           "                     [--percent N] [--all] [--save-previous] --import-only\n"
           "  --dbconfig       the dbconfig.ini naming the store and support databases; the\n"
           "                   password comes from the environment variable VALTRIQ_PASSWORD\n"
           "  --store          the store picked in the workbench's store list\n"
           "  --sheet/--layout a supplier sheet imported with the column layout of FILE\n"
           "                   (a config_columns.ini; it is read, never rewritten)\n"
           "  --list           a list file opened instead\n"
           "  --percent N      the percentage of the list window\n"
           "  --all            \"Todos\": the percentage over every row\n"
           "  --save-previous  Yes to \"Gostaria de salvar os preços anteriores?\"\n"
           "  --import-only    the list window is closed with \"Fechar\": nothing is written\n";
}

}  // namespace valtriq::batchtool
