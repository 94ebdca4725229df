#pragma once
// The text of an INI (profile) file, read and changed by section and key the way Windows
// profile files are: names matched without regard to (ASCII) case, blanks around names and
// values ignored, comments starting with ";". Every line is kept as it stands, with its
// own line break, so a change touches only the line it is about.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace valtriq::settings {

class IniText {
  public:
    IniText() = default;
    // UTF-8 text with lines ending in CR LF, LF or CR (a byte-order mark is the file's
    // business, see IniEncoding.h).
    explicit IniText(std::string_view text);

    // The text with every change, lines in their order and with their own line breaks.
    std::string text() const;

    // The value of the first line of the key in any section of that name, without the
    // blanks around it; nothing when there is none.
    std::optional<std::string> find(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    // The leading digits of the value (blanks and a sign before them allowed); the fallback
    // when there are none, when the key is missing, or when the number does not fit.
    int readInteger(std::string_view section, std::string_view key, int fallback) const;

    // Section names and the keys of one section, each once, as first written.
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    // Sets the value of the line find() reads; a missing key is added after the last line
    // of the first section of that name, a missing section at the end of the text. Throws
    // IniFileError for a name or value that could not be read back as given.
    void write(std::string_view section, std::string_view key, std::string_view value);

  private:
    struct Line {
        std::string text;
        std::string ending;  // "\r\n", "\n", "\r" or "" for a last line without one
    };
    // Index of the line find() reads, or the number of lines.
    std::size_t keyLine(std::string_view section, std::string_view key) const;
    std::string newLineEnding() const;
    void insertLine(std::size_t at, std::string text);

    std::vector<Line> lines_;
};

}  // namespace valtriq::settings
