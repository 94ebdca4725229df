#pragma once
// A settings file on disk in the manner of Windows profile files: the text read as
// IniText reads it, every write one whole rewrite that either happens or leaves the file
// as it was (see ReplaceFile.h), other lines, sections and their order kept.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "workbench/settings/IniText.h"

namespace valtriq::settings {

struct IniEntry {
    std::string section;
    std::string key;
    std::string value;
};

class IniFile {
  public:
    explicit IniFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }

    // The file's text; nothing when there is no file. Throws IniFileError when the file is
    // there but cannot be read or decoded, rather than going on as if it were empty.
    std::optional<IniText> read() const;

    // One key at a time; each call reads the file.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    int readInteger(std::string_view section, std::string_view key, int fallback) const;

    // Writes one key, or many in one rewrite, in the encoding the file has (a new file is
    // UTF-8 with CR LF line breaks). Throws IniFileError with the file unchanged.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void write(std::span<const IniEntry> entries);

  private:
    std::filesystem::path path_;
};

}  // namespace valtriq::settings
