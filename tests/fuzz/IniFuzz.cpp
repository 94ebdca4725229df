// Settings files of any bytes: decoding gives the bytes back, the text is kept line for
// line, line breaks, byte-order marks and the case of names change nothing that is read,
// and a write changes only what it writes.
//
// Input: the file's bytes; after a NUL, optionally, a section, a key and a value to write,
// separated by NULs.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "tests/fuzz/FuzzCheck.h"
#include "workbench/settings/IniEncoding.h"
#include "workbench/settings/IniError.h"
#include "workbench/settings/IniText.h"

using namespace valtriq::settings;

namespace {

using Reading = std::vector<std::tuple<std::string, std::string, std::optional<std::string>>>;

// Every key the text lists, with the value it reads.
Reading readAll(const IniText& ini) {
    Reading r;
    for (const std::string& s : ini.sections())
        for (const std::string& k : ini.keys(s)) r.emplace_back(s, k, ini.find(s, k));
    return r;
}

// The same keys looked up in another text.
Reading readSame(const Reading& keys, const IniText& ini) {
    Reading r;
    for (const auto& [s, k, v] : keys) r.emplace_back(s, k, ini.find(s, k));
    return r;
}

std::string flipCase(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// The same lines, every one ending in CR LF.
std::string withCrLf(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string upperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool sameName(const std::string& a, const std::string& b) {
    return upperAscii(a) == upperAscii(b);
}

// The lines without their breaks.
std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> out;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out.push_back(line);
            line.clear();
        } else {
            line += text[i];
        }
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

std::string trimBlanks(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    return std::string(s.substr(b, s.find_last_not_of(" \t") - b + 1));
}

void checkReading(const std::string& text) {
    const IniText ini(text);
    FUZZ_CHECK(ini.text() == text);
    const Reading reading = readAll(ini);
    for (const auto& [s, k, v] : reading) {
        FUZZ_CHECK(v.has_value());
        FUZZ_CHECK(ini.find(flipCase(s), flipCase(k)) == v);
        const int n = ini.readInteger(s, k, -7);
        FUZZ_CHECK(n == -7 || (!v->empty() && v->find_first_of("0123456789") != std::string::npos));
    }
    FUZZ_CHECK(readSame(reading, IniText(withCrLf(text))) == reading);
    // The same text saved with each mark reads the same (when it can be UTF-16 at all).
    for (const TextEncoding e : {TextEncoding::Utf8WithMark, TextEncoding::Utf16LittleEndian,
                                 TextEncoding::Utf16BigEndian}) {
        std::string bytes;
        try {
            bytes = encodeText(text, e);
        } catch (const IniFileError&) {
            FUZZ_CHECK(e != TextEncoding::Utf8WithMark);
            continue;
        }
        const DecodedText again = decodeText(bytes);
        FUZZ_CHECK(again.encoding == e);
        FUZZ_CHECK(again.text == text);
    }
}

void checkWrite(const std::string& text, const std::string& section, const std::string& key,
                const std::string& value) {
    IniText ini(text);
    const Reading before = readAll(ini);
    try {
        ini.write(section, key, value);
    } catch (const IniFileError&) {
        FUZZ_CHECK(ini.text() == text);
        return;
    }
    const std::string written = ini.text();
    FUZZ_CHECK(ini.find(section, key) == trimBlanks(value));
    // Read again from the text, as the next run of the program would.
    const IniText reread(written);
    FUZZ_CHECK(reread.find(section, key) == trimBlanks(value));
    Reading others;
    for (const auto& entry : before) {
        const auto& [s, k, v] = entry;
        if (!sameName(s, section) || !sameName(k, key)) others.push_back(entry);
    }
    FUZZ_CHECK(readSame(others, reread) == others);
    // Every old line is still there, in its order, except the one of the key; at most a
    // section header and the key's line are new.
    const std::vector<std::string> old = lines(text), now = lines(written);
    std::size_t front = 0, back = 0;
    while (front < old.size() && front < now.size() && old[front] == now[front]) ++front;
    while (back < old.size() - front && back < now.size() - front &&
           old[old.size() - 1 - back] == now[now.size() - 1 - back])
        ++back;
    const std::size_t oldMiddle = old.size() - front - back;
    const std::size_t newMiddle = now.size() - front - back;
    FUZZ_CHECK(oldMiddle <= 1 && newMiddle <= 2 && newMiddle >= oldMiddle);
    // Writing the same again changes nothing.
    ini.write(section, key, value);
    FUZZ_CHECK(ini.text() == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view bytes = input.substr(0, nul);

    DecodedText decoded;
    try {
        decoded = decodeText(bytes);
    } catch (const IniFileError&) {
        // Only UTF-16 can be broken; a file without a mark is taken as it stands.
        FUZZ_CHECK(bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"));
        return 0;
    }
    FUZZ_CHECK(encodeText(decoded.text, decoded.encoding) == bytes);
    checkReading(decoded.text);

    if (nul == std::string_view::npos) return 0;
    std::vector<std::string> fields;
    std::string_view rest = input.substr(nul + 1);
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = i < 2 ? rest.find('\0') : std::string_view::npos;
        fields.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    checkWrite(decoded.text, fields[0], fields[1], fields[2]);
    return 0;
}
