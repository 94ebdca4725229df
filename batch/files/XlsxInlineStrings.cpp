/*
 * Opens the .xlsx as a zip archive in memory and pulls out the texts written directly in one
 * worksheet's cells. sheetPart follows the workbook and its relationships to the worksheet's part,
 * and xlsxInlineStrings then walks that part's rows and cells. It tracks the position itself,
 * because rows and cells may leave out their reference.
 */
#include "batch/files/XlsxInlineStrings.h"

#include <cstdint>
#include <stdexcept>

#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>
#include <pugixml.hpp>

#include "batch/files/CellAddress.h"

namespace valtriq::batch {

namespace {

// Element names compared without their namespace prefix.
std::string_view local(const char* name) {
    std::string_view n(name);
    const auto colon = n.find(':');
    return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

// Gives an empty node when nothing matches. pugixml treats that as a node without children, so
// callers can loop over the result unchecked.
pugi::xml_node child(const pugi::xml_node& parent, std::string_view name) {
    for (const pugi::xml_node& c : parent.children())
        if (local(c.name()) == name) return c;
    return {};
}

std::string entry(const orcus::zip_archive& zip, const std::string& name) {
    std::vector<unsigned char> bytes;
    if (!zip.read_file_entry(name, bytes)) throw std::runtime_error("no part " + name);
    return std::string(bytes.begin(), bytes.end());
}

pugi::xml_document parse(const std::string& text, const std::string& part) {
    pugi::xml_document doc;
    // The whitespace option keeps a text made of blanks alone, as in <t> </t>, which the default
    // parse drops. load_buffer works on its own copy, so the caller's string may be a temporary.
    if (!doc.load_buffer(text.data(), text.size(),
                         pugi::parse_default | pugi::parse_ws_pcdata_single))
        throw std::runtime_error("broken part " + part);
    return doc;
}

// The part holding worksheet `sheetIndex`: workbook.xml names its relationship, the
// workbook's relationships name the part.
std::string sheetPart(const orcus::zip_archive& zip, int sheetIndex) {
    const pugi::xml_document workbook = parse(entry(zip, "xl/workbook.xml"), "workbook");
    std::string id;
    int i = 0;
    for (const pugi::xml_node& s : child(workbook.document_element(), "sheets").children()) {
        if (local(s.name()) != "sheet") continue;
        // The count moves on for "sheet" elements alone, so index 1 is the second of them.
        if (i++ != sheetIndex) continue;
        for (const pugi::xml_attribute& a : s.attributes())
            if (local(a.name()) == "id") id = a.value();
    }
    const pugi::xml_document rels = parse(entry(zip, "xl/_rels/workbook.xml.rels"), "rels");
    for (const pugi::xml_node& r : rels.document_element().children()) {
        if (std::string_view(r.attribute("Id").value()) != id) continue;
        std::string target = r.attribute("Target").value();
        // A target with a leading slash counts from the archive's root, others from xl/:
        // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
        if (!target.empty() && target[0] == '/') return target.substr(1);
        return "xl/" + target;
    }
    throw std::runtime_error("no part for worksheet " + std::to_string(sheetIndex + 1));
}

// "AB12" as (row 11, column 27); false when it is not a cell reference.
bool reference(std::string_view r, long long& row, int& column) {
    std::size_t letters = 0;
    while (letters < r.size() && r[letters] >= 'A' && r[letters] <= 'Z') ++letters;
    // On false, row and column keep what the caller put there; xlsxInlineStrings uses this to fall
    // back on the position it worked out.
    if (letters == 0 || letters == r.size()) return false;
    try {
        const CellPosition p =
            cellPosition(r.substr(0, letters), std::stoll(std::string(r.substr(letters))));
        row = p.row;
        column = p.column;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void appendText(std::string& out, const pugi::xml_node& node) {
    for (const pugi::xml_node& c : node.children()) {
        const std::string_view n = local(c.name());
        // Elements other than "t" and "r", such as phonetic hints, add nothing. Two runs holding
        // "ab" and "cd" give "abcd".
        if (n == "t")
            out += c.child_value();
        else if (n == "r")
            appendText(out, c);  // a run of rich text
    }
}

}  // namespace

std::vector<InlineText> xlsxInlineStrings(std::string_view content, int sheetIndex) {
    orcus::zip_archive_stream_blob stream(reinterpret_cast<const std::uint8_t*>(content.data()),
                                          content.size());
    // The archive reads through the stream, and the stream from content, so both must outlive it.
    orcus::zip_archive zip(&stream);
    zip.load();
    const std::string part = sheetPart(zip, sheetIndex);
    const std::string xml = entry(zip, part);
    std::vector<InlineText> texts;
    // A plain search of the raw XML spares a sheet without inline texts the cost of parsing.
    if (xml.find("inlineStr") == std::string::npos) return texts;

    const pugi::xml_document sheet = parse(xml, part);
    long long row = -1;
    for (const pugi::xml_node& r : child(sheet.document_element(), "sheetData").children()) {
        if (local(r.name()) != "row") continue;
        const pugi::xml_attribute rowNumber = r.attribute("r");
        // A row without a number follows the one before it; starting from -1, the first becomes
        // row 0.
        row = rowNumber ? rowNumber.as_llong() - 1 : row + 1;
        int column = -1;
        for (const pugi::xml_node& c : r.children()) {
            if (local(c.name()) != "c") continue;
            long long cellRow = row;
            int cellColumn = column + 1;
            if (const pugi::xml_attribute ref = c.attribute("r"))
                reference(ref.value(), cellRow, cellColumn);
            // Updated before the type test, so cells of other types count too: after a cell at A1,
            // one without a reference is placed in column 1 (B).
            column = cellColumn;
            if (std::string_view(c.attribute("t").value()) != "inlineStr") continue;
            InlineText t{cellRow, cellColumn, {}};
            appendText(t.text, child(c, "is"));
            texts.push_back(std::move(t));
        }
    }
    return texts;
}

}  // namespace valtriq::batch
