// The sources and the tables: every handle a table's header declares names a control of
// that table of the handle's kind. The behaviour, the layout tables, the tools, the views and
// the plug-in name a control only through its handle: no source file of theirs holds a
// control's name as a string literal, nor the stem of a name built from parts ("vlrFora" + n).
// Only the control tables spell the names, and the window model the few every window shares
// by convention (model/ButtonRoles.h: a dialog's "btOk", the stop button "btParar").

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/controls/WindowTables.h"

namespace valtriq::test {
namespace {

namespace fs = std::filesystem;

// Paths are relative to the source root, and each folder is walked with its subfolders. A folder
// listed here must exist: recursive_directory_iterator throws on a missing one, so a renamed
// folder fails the test instead of dropping out. A new folder is not scanned until it is added.
const char* const kCheckedFolders[] = {"assembly", "batch",  "host",    "layout",
                                       "persist",  "plugin", "pricing", "product",
                                       "stores",   "tools",  "ui",      "workbench"};
// The client library for Wine names no control; its texts are Firebird's.
const char* const kLeftFolders[] = {"tools/wine-fbclient"};

// line counts from 1. text holds the characters between the quotes with each escaping backslash
// dropped, so a\"b is kept as a"b.
struct Literal {
    int line;
    std::string text;
};

// The string literals of a C++ source outside comments and preprocessor lines.
std::vector<Literal> literals(const std::string& s) {
    // One forward pass in which each branch consumes a whole token and leaves i just after it. The
    // order of the branches matters: comments and raw strings must be recognised before the plain
    // quote and word branches can take their first characters.
    std::vector<Literal> found;
    int line = 1;
    bool lineStart = true;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        // Stops on the newline without consuming it, so the branch above counts the line and sets
        // lineStart again. Without this skip, the path in an #include "..." would be collected as
        // a literal.
        if (lineStart && c == '#') {  // a directive: to the end of its line
            while (i < s.size() && s[i] != '\n') ++i;
            continue;
        }
        // Blanks leave lineStart set, so an indented directive is still recognised.
        if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
        if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n') ++i;
            continue;
        }
        // An unclosed comment runs to the end of the source. The jump to stop bypasses the newline
        // branch, so the line breaks inside are counted here; otherwise later literals would be
        // reported on too low a line.
        if (s.compare(i, 2, "/*") == 0) {
            const std::size_t end = s.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? s.size() : end + 2;
            line += static_cast<int>(std::count(s.begin() + static_cast<long>(i),
                                                s.begin() + static_cast<long>(stop), '\n'));
            i = stop;
            continue;
        }
        // Raw strings are skipped and not collected, so a control's name inside one is not
        // reported. The closing mark is built from the delimiter: R"x(...)x" gives )x" and
        // R"(...)" gives )". A bare quote inside the text therefore does not end it.
        if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"') {  // a raw string
            const std::size_t open = s.find('(', i);
            const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = s.find(close, open);
            const std::size_t stop = end == std::string::npos ? s.size() : end + close.size();
            line += static_cast<int>(std::count(s.begin() + static_cast<long>(i),
                                                s.begin() + static_cast<long>(stop), '\n'));
            i = stop;
            continue;
        }
        // Character literals go through the same loop so that '"' does not open a string; only
        // double-quoted text is collected.
        if (c == '\'' || c == '"') {
            std::string text;
            for (++i; i < s.size() && s[i] != c && s[i] != '\n'; ++i) {
                // Steps over the backslash so that an escaped quote is taken as text and does not
                // end the literal.
                if (s[i] == '\\' && i + 1 < s.size()) ++i;
                text += s[i];
            }
            ++i;
            if (c == '"') found.push_back({line, text});
            continue;
        }
        // A digit separator is no character literal.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            // Takes a whole word or number at once. In 1'000 the apostrophe is followed by a digit
            // and stays in the number; read as an opening quote, it would swallow the code after
            // it.
            while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_' ||
                                    (s[i] == '\'' && i + 1 < s.size() &&
                                     std::isalnum(static_cast<unsigned char>(s[i + 1])))))
                ++i;
            continue;
        }
        ++i;
    }
    return found;
}

bool identifier(const std::string& t) {
    return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_') &&
           std::all_of(t.begin(), t.end(),
                       [](unsigned char x) { return std::isalnum(x) || x == '_'; });
}

// The names of all windows go into one set, so a literal is caught whichever window owns the
// control. The set's sorted order is what stemOf searches by.
std::set<std::string> controlNames() {
    std::set<std::string> names;
    for (const DeclaredTable& t : everyControlTable())
        for (const Control& c : t.controls.rows()) names.insert(c.name);
    return names;
}

// A text that only a family completes: a name less its number ("vlrFora" + n, a name that
// starts with "eQde").
bool stemOf(const std::set<std::string>& names, const std::string& t) {
    if (t.size() < 3 || !identifier(t)) return false;
    // Names sharing a prefix stand together in the sorted set, so the search starts at the first
    // candidate and ends at the first name without the prefix. "vlrFora" reaches "vlrFora1", whose
    // remainder "1" is all digits, so it is a stem. A full name is not a stem of itself, because
    // something must remain.
    for (auto it = names.lower_bound(t); it != names.end() && it->compare(0, t.size(), t) == 0;
         ++it)
        if (it->size() > t.size() &&
            std::all_of(it->begin() + static_cast<long>(t.size()), it->end(),
                        [](unsigned char x) { return std::isdigit(x); }))
            return true;
    return false;
}

std::vector<std::string> offences(const fs::path& root, const std::set<std::string>& names) {
    std::vector<std::string> found;
    for (const char* folder : kCheckedFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& p = entry.path();
            if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h"))
                continue;
            // generic_string gives forward slashes on every platform, so the path can be compared
            // with kLeftFolders; rfind(left, 0) == 0 tests for a prefix.
            const std::string rel = fs::relative(p, root).generic_string();
            if (std::any_of(std::begin(kLeftFolders), std::end(kLeftFolders),
                            [&](const char* left) { return rel.rfind(left, 0) == 0; }))
                continue;
            std::ifstream in(p);
            std::ostringstream text;
            text << in.rdbuf();
            for (const Literal& l : literals(text.str())) {
                if (names.count(l.text))
                    found.push_back(rel + ":" + std::to_string(l.line) + ": \"" + l.text + "\"");
                else if (stemOf(names, l.text))
                    found.push_back(rel + ":" + std::to_string(l.line) + ": \"" + l.text +
                                    "\", the stem of a family's names");
            }
        }
    }
    return found;
}

// A file that cannot be opened yields an empty string, which the caller must check.
std::string sourceText(const std::string& path) {
    std::ifstream in(std::string(VALTRIQ_SOURCE_DIR) + "/" + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The kinds of VALTRIQ_CONTROL, as the handles' aliases name them.
const std::map<std::string, ControlKind>& kindsByAlias() {
    static const std::map<std::string, ControlKind> kinds{
        {"Edit", ControlKind::Edit},        {"Number", ControlKind::NumberEdit},
        {"Date", ControlKind::DateEdit},    {"Label", ControlKind::Label},
        {"Check", ControlKind::CheckBox},   {"Radio", ControlKind::RadioButton},
        {"Combo", ControlKind::ComboBox},   {"Button", ControlKind::Button},
        {"Panel", ControlKind::Panel},      {"Group", ControlKind::GroupBox},
        {"Scroll", ControlKind::ScrollBox}, {"Progress", ControlKind::ProgressBar},
        {"List", ControlKind::ListBox},     {"Grid", ControlKind::Grid},
        {"Spin", ControlKind::SpinEdit},
    };
    return kinds;
}

TEST(NamesInSource, EveryDeclaredHandleNamesAControlOfItsTableAndKind) {
    // The first capture is the alias and the second the control's name. \s* also matches line
    // breaks, so a declaration wrapped over two lines is found.
    const std::regex declaration(R"(VALTRIQ_CONTROL\(\s*(\w+)\s*,\s*(\w+)\s*\))");
    for (const DeclaredTable& t : everyControlTable()) {
        SCOPED_TRACE(t.header);
        const std::string text = sourceText(t.header);
        ASSERT_FALSE(text.empty());
        // Counted so that a header in which the pattern matches nothing fails instead of passing
        // with no checks made.
        int declared = 0;
        for (std::sregex_iterator m(text.begin(), text.end(), declaration), end; m != end; ++m) {
            const std::string alias = (*m)[1];
            const std::string name = (*m)[2];
            ++declared;
            const Control* row = t.controls.find(name);
            ASSERT_NE(row, nullptr) << name << " is declared but not in the table";
            ASSERT_TRUE(kindsByAlias().count(alias)) << alias;
            EXPECT_EQ(row->kind, kindsByAlias().at(alias)) << name;
        }
        EXPECT_GT(declared, 0);
    }
}

TEST(NamesInSource, TheScannerFindsTheLiteralsOfCode) {
    const std::set<std::string> names{"eCodigo", "vlrFora1", "vlrFora2"};
    const std::string code =
        "// \"eCodigo\" in a comment\n"
        "#include \"eCodigo\"\n"
        "/* \"eCodigo\" */ int n = 1'000;\n"
        "w.text(\"eCodigo\");\n"
        "w.number(\"vlrFora\" + std::to_string(i));\n"
        "const char* sql = R\"(eCodigo)\"; char q = '\"';\n"
        "q.param(\"Varens\" + n); w.text(\"eCodigoX\");\n";
    const std::vector<Literal> found = literals(code);
    std::vector<std::string> named;
    for (const Literal& l : found)
        if (names.count(l.text) || stemOf(names, l.text))
            named.push_back(std::to_string(l.line) + " " + l.text);
    EXPECT_EQ(named, (std::vector<std::string>{"4 eCodigo", "5 vlrFora"}));
}

TEST(NamesInSource, NoBehaviourLayoutToolOrWindowNamesAControlByText) {
    // All offences are joined into one message, so a single run lists every place to change.
    const std::vector<std::string> found = offences(VALTRIQ_SOURCE_DIR, controlNames());
    std::string all;
    for (const std::string& f : found) all += f + "\n";
    EXPECT_TRUE(found.empty()) << "name these controls through their handles "
                                  "(controls/*.h):\n"
                               << all;
}

}  // namespace
}  // namespace valtriq::test
