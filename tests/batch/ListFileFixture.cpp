/*
 * Builds list files for the tests by placing given rows, parameters and fields inside a data
 * packet, with the field definitions taken from a saved empty list unless others are passed.
 */
#include "tests/batch/ListFileFixture.h"

#include <fstream>
#include <stdexcept>

#include "tests/support/TempDir.h"

namespace valtriq::test {

std::string layoutFields() {
    const std::string file = readFile(kListFixtures / "empty-list.xml");
    const auto begin = file.find("<FIELDS>");
    const auto end = file.find("</FIELDS>");
    if (begin == std::string::npos || end == std::string::npos)
        throw std::runtime_error("empty-list.xml has no FIELDS");
    // The 9 is the length of the closing tag, which is included.
    return file.substr(begin, end + 9 - begin);
}

std::string packet(std::string_view rows, std::string_view params, std::string_view declaration,
                   std::string_view fields) {
    return std::string(declaration) + "  <DATAPACKET Version=\"2.0\"><METADATA>" +
           (fields.empty() ? layoutFields() : std::string(fields)) + std::string(params) +
           "</METADATA><ROWDATA>" + std::string(rows) + "</ROWDATA></DATAPACKET>";
}

void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    // Written by length, so zero bytes and bytes that are not valid UTF-8 reach the file
    // unchanged.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace valtriq::test
