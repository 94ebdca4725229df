/*
 * Joins the INI text model to the file on disk. A read takes the file's bytes, decodes them to
 * UTF-8 and parses them; a write does the same, changes the text, encodes it again and replaces
 * the whole file. No text is kept between calls, so each one works on what the file holds at that
 * moment.
 */
#include "workbench/settings/IniFile.h"

#include "platform/WideText.h"
#include "workbench/settings/FileBytes.h"
#include "workbench/settings/IniEncoding.h"
#include "workbench/settings/IniError.h"
#include "workbench/settings/ReplaceFile.h"

namespace valtriq::settings {

namespace {

// The file's decoded text, nothing when there is no file.
std::optional<DecodedText> load(const std::filesystem::path& path) {
    const auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    try {
        return decodeText(*bytes);
    } catch (const IniFileError& e) {
        // The decoder sees bytes only, so its error is thrown again with the path in front.
        throw IniFileError(platform::utf8FromPath(path) + ": " + e.what());
    }
}

}  // namespace

std::optional<IniText> IniFile::read() const {
    auto decoded = load(path_);
    if (!decoded) return std::nullopt;
    return IniText(decoded->text);
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    const auto text = read();
    return text ? text->readString(section, key, fallback) : std::string(fallback);
}

int IniFile::readInteger(std::string_view section, std::string_view key, int fallback) const {
    const auto text = read();
    return text ? text->readInteger(section, key, fallback) : fallback;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    const IniEntry entry{std::string(section), std::string(key), std::string(value)};
    write(std::span(&entry, 1));
}

void IniFile::write(std::span<const IniEntry> entries) {
    // An unreadable or undecodable file throws here, before anything is written, so it is never
    // replaced by a text holding just the new entries.
    const auto decoded = load(path_);
    IniText text(decoded ? decoded->text : "");
    // Entries apply in order: of two for the same key the later value stands. One that IniText
    // refuses throws before replaceFile, so none of the batch reaches the disk.
    for (const IniEntry& e : entries) text.write(e.section, e.key, e.value);
    const std::string bytes =
        encodeText(text.text(), decoded ? decoded->encoding : TextEncoding::Utf8);
    replaceFile(path_, bytes);
}

}  // namespace valtriq::settings
