/*
 * Keeps INI text as a list of lines with their own line breaks and works out their meaning afresh
 * on each lookup, so there is no index to keep in step. parseLine decides what a line is, and
 * keyLine uses it to find the line that both find and write work on. That sharing is what makes a
 * written value the one read next. write checks its arguments first, then either changes one line
 * or adds lines through insertLine.
 */
#include "workbench/settings/IniText.h"

#include <climits>

#include "workbench/settings/IniError.h"

namespace valtriq::settings {

namespace {

constexpr std::string_view kBlanks = " \t";

// The result is a view into the argument; text of nothing but blanks gives an empty one.
std::string_view trimBlanks(std::string_view s) {
    const auto b = s.find_first_not_of(kBlanks);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(kBlanks) - b + 1);
}

// Only ASCII letters are folded, whatever the locale, so the bytes of accented letters must match
// exactly.
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

// What one line holds. Lines that are neither a section header nor a key line (blank
// lines, comments, text without an equals sign) are kept but mean nothing.
struct ParsedLine {
    enum class Kind { Other, Section, Key };
    Kind kind = Kind::Other;
    // Both views point into the parsed line, so they are good only while that line exists and is
    // unchanged.
    std::string_view name;  // of the section or the key, without blanks around it
    std::string_view value;
    std::size_t equals = 0;      // where the equals sign stands in the line
    std::size_t valueStart = 0;  // where the value begins, after the blanks that follow it
};

// For "Port = 80" the name is "Port", the value "80", equals is 5 and valueStart is 7. Both
// positions count from the start of the untrimmed line, because write cuts the line there.
ParsedLine parseLine(std::string_view line) {
    const std::string_view t = trimBlanks(line);
    if (t.empty() || t.front() == ';') return {};
    if (t.front() == '[') {
        // The last bracket closes the name and whatever follows it is ignored. A header without
        // one is an ordinary line, so the section before it goes on.
        const auto close = t.rfind(']');
        if (close == std::string_view::npos) return {};
        return {ParsedLine::Kind::Section, trimBlanks(t.substr(1, close - 1)), {}, 0, 0};
    }
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return {};
    const std::string_view name = trimBlanks(line.substr(0, eq));
    if (name.empty()) return {};
    const auto start = line.find_first_not_of(kBlanks, eq + 1);
    // With nothing but blanks after the equals sign, the value starts at the end of the line and
    // write appends there.
    return {ParsedLine::Kind::Key, name, trimBlanks(line.substr(eq + 1)), eq,
            start == std::string_view::npos ? line.size() : start};
}

bool hasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// Guards the match between write and parseLine: a name is refused if the line built from it would
// be parsed differently. If parseLine changes, these checks must change with it.
void requireWritable(std::string_view section, std::string_view key, std::string_view value) {
    const auto refuse = [&](const char* why) {
        throw IniFileError("Cannot write [" + std::string(section) + "] " + std::string(key) +
                           ": " + why);
    };
    if (section.empty() || trimBlanks(section) != section || hasLineBreak(section) ||
        section.find(']') != std::string_view::npos)
        refuse("the section name would not be found again");
    // An equals sign would cut the name short, a leading "[" would make the line a header and a
    // leading ";" a comment.
    if (key.empty() || trimBlanks(key) != key || hasLineBreak(key) ||
        key.find('=') != std::string_view::npos || key.front() == '[' || key.front() == ';')
        refuse("the key name would not be found again");
    if (hasLineBreak(value)) refuse("a value cannot hold a line break");
}

}  // namespace

// "a\r\nb" becomes "a" with CR LF and "b" with no ending. Joining the lines again gives back the
// same text.
IniText::IniText(std::string_view text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        const std::size_t breakLength =
            text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
        lines_.push_back(
            {std::string(text.substr(start, i - start)), std::string(text.substr(i, breakLength))});
        // Steps over the LF of a CR LF pair, which would otherwise count as an empty line of its
        // own.
        i += breakLength - 1;
        start = i + 1;
    }
    // Text that ends in a line break adds no empty line after it.
    if (start < text.size()) lines_.push_back({std::string(text.substr(start)), ""});
}

std::string IniText::text() const {
    std::string out;
    for (const Line& l : lines_) out += l.text + l.ending;
    return out;
}

// Sections that repeat a name are searched as one, and the first matching key wins. Keys above the
// first header belong to no section and are not found.
std::size_t IniText::keyLine(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const ParsedLine p = parseLine(lines_[i].text);
        if (p.kind == ParsedLine::Kind::Section)
            inSection = sameName(p.name, section);
        else if (inSection && p.kind == ParsedLine::Kind::Key && sameName(p.name, key))
            return i;
    }
    return lines_.size();
}

std::optional<std::string> IniText::find(std::string_view section, std::string_view key) const {
    const std::size_t at = keyLine(section, key);
    if (at == lines_.size()) return std::nullopt;
    return std::string(parseLine(lines_[at].text).value);
}

std::string IniText::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    auto value = find(section, key);
    // A key that is present with an empty value returns the empty string, not the fallback.
    return value ? std::move(*value) : std::string(fallback);
}

int IniText::readInteger(std::string_view section, std::string_view key, int fallback) const {
    const auto value = find(section, key);
    if (!value) return fallback;
    const std::string& s = *value;
    std::size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    const std::size_t digits = i;
    long long n = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        n = n * 10 + (s[i] - '0');
        // The limit is one above INT_MAX so that "-2147483648" gets through. Testing after each
        // digit also stops a long number before it can overflow n.
        if (n > static_cast<long long>(INT_MAX) + 1) return fallback;
    }
    if (i == digits) return fallback;
    if (negative) n = -n;
    // Catches a positive 2147483648, which the loop lets pass for the sake of its negative.
    if (n > INT_MAX) return fallback;
    return static_cast<int>(n);
}

std::vector<std::string> IniText::sections() const {
    std::vector<std::string> names;
    for (const Line& l : lines_) {
        const ParsedLine p = parseLine(l.text);
        if (p.kind != ParsedLine::Kind::Section) continue;
        bool known = false;
        // Compares without regard to case, so "[Main]" and "[MAIN]" are listed once, spelled as
        // the first of them.
        for (const std::string& n : names) known = known || sameName(n, p.name);
        if (!known) names.emplace_back(p.name);
    }
    return names;
}

std::vector<std::string> IniText::keys(std::string_view section) const {
    std::vector<std::string> names;
    bool inSection = false;
    for (const Line& l : lines_) {
        const ParsedLine p = parseLine(l.text);
        if (p.kind == ParsedLine::Kind::Section) {
            // Set again at each header, so keys from a later section of the same name are added to
            // the list.
            inSection = sameName(p.name, section);
        } else if (inSection && p.kind == ParsedLine::Kind::Key) {
            bool known = false;
            for (const std::string& n : names) known = known || sameName(n, p.name);
            if (!known) names.emplace_back(p.name);
        }
    }
    return names;
}

void IniText::write(std::string_view section, std::string_view key, std::string_view value) {
    // Comes before any change, so a refused write leaves the lines as they were.
    requireWritable(section, key, value);
    if (const std::size_t at = keyLine(section, key); at != lines_.size()) {
        // The line keeps its layout up to the value; a value that brings blanks of its own
        // goes right after the equals sign, so writing it again changes nothing.
        std::string& text = lines_[at].text;
        const ParsedLine p = parseLine(text);
        const bool ownBlanks = !value.empty() && kBlanks.find(value.front()) != kBlanks.npos;
        // Writing "90" over "Port = 80" cuts at valueStart and gives "Port = 90". Writing " 90"
        // cuts right after the equals sign and gives the same line, not one with two blanks.
        // Blanks after the old value go with it.
        text = text.substr(0, ownBlanks ? p.equals + 1 : p.valueStart) + std::string(value);
        return;
    }
    const std::string keyLineText = std::string(key) + "=" + std::string(value);
    // The key is in no section of this name, so the first such header takes it.
    std::size_t header = 0;
    while (header < lines_.size()) {
        const ParsedLine p = parseLine(lines_[header].text);
        if (p.kind == ParsedLine::Kind::Section && sameName(p.name, section)) break;
        ++header;
    }
    if (header == lines_.size()) {
        // The key line must follow its header at once, and both go to the end of the text, where
        // no later header can come between them.
        insertLine(lines_.size(), std::string("[").append(section).append("]"));
        insertLine(lines_.size(), keyLineText);
        return;
    }
    // After the section's last line of content, so blank lines and a comment that lead
    // into the next section stay where they are.
    std::size_t last = header;
    // With the lines "[A]", "x=1", a blank, "; note" and "[B]", last stops at 1 and the key goes
    // in at 2. In a section without content, last stays on the header and the key goes right below
    // it.
    for (std::size_t i = header + 1; i < lines_.size(); ++i) {
        const ParsedLine p = parseLine(lines_[i].text);
        if (p.kind == ParsedLine::Kind::Section) break;
        const std::string_view t = trimBlanks(lines_[i].text);
        if (!t.empty() && t.front() != ';') last = i;
    }
    insertLine(last + 1, keyLineText);
}

std::string IniText::newLineEnding() const {
    // The first line break found sets the style for added lines, even in a file that mixes them.
    for (const Line& l : lines_)
        if (!l.ending.empty()) return l.ending;
    return "\r\n";  // as Windows writes profile files
}

void IniText::insertLine(std::size_t at, std::string text) {
    const std::string ending = newLineEnding();
    // A last line without a break needs one now, or the new line would run on from it. The added
    // line has a break as well, so the text then ends in one.
    if (at > 0 && lines_[at - 1].ending.empty()) lines_[at - 1].ending = ending;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), {std::move(text), ending});
}

}  // namespace valtriq::settings
