#include "workbench/NameList.h"

namespace valtriq {

namespace {

constexpr std::string_view kSeparators = ";, \t\r\n";
// Blanks may stand inside a name ("JOAO SILVA"); the other separators never do.
constexpr std::string_view kNeverInAName = ";,\r\n";

bool separator(char c) {
    return kSeparators.find(c) != std::string_view::npos;
}

}  // namespace

bool holdsName(std::string_view list, std::string_view name) {
    if (name.empty() || name.find_first_of(kNeverInAName) != std::string_view::npos) return false;
    for (auto at = list.find(name); at != std::string_view::npos; at = list.find(name, at + 1)) {
        const auto end = at + name.size();
        const bool startsAName = at == 0 || separator(list[at - 1]);
        const bool endsAName = end == list.size() || separator(list[end]);
        if (startsAName && endsAName) return true;
    }
    return false;
}

}  // namespace valtriq
