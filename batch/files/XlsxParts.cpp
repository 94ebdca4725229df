/*
 * Finds the parts of an .xlsx package by following its relationships. findXlsxParts() goes from
 * the package's own relationships to the workbook part, then joins the workbook's sheet list with
 * the workbook's relationships to get each tab's part. Every part is read through readPart(),
 * which bounds its inflated size by partLimit().
 */
#include "batch/files/XlsxParts.h"

#include <map>
#include <stdexcept>

#include "batch/files/XmlReader.h"

namespace valtriq::batch {

namespace {

constexpr std::uint64_t kSmallPartLimit = std::uint64_t{64} << 20;
constexpr std::uint64_t kDeflateRatio = 100;

// The target is already resolved to a name in the archive when it is stored here.
struct Relationship {
    std::string type;  // the last word of its type: "officeDocument", "worksheet"
    std::string target;
};

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Keeps the closing slash, so a name can be appended directly: "xl/workbook.xml" gives "xl/", and
// a part at the root gives "".
std::string folderOf(const std::string& part) {
    const auto slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// A target relative to the part's folder ("worksheets/sheet1.xml", "../x.xml"), or absolute
// ("/xl/worksheets/sheet1.xml"), as a name in the archive.
std::string resolve(const std::string& folder, std::string target) {
    if (!target.empty() && target[0] == '/') return target.substr(1);
    std::string path = folder;
    // Each "../" drops one folder: from "xl/worksheets/", the closing slash is removed and
    // folderOf() gives "xl/". At the root nothing is left to drop, and the step is ignored.
    while (target.rfind("../", 0) == 0) {
        target.erase(0, 3);
        if (!path.empty()) path.pop_back();
        path = folderOf(path);
    }
    if (target.rfind("./", 0) == 0) target.erase(0, 2);
    return path + target;
}

std::string readPart(const ZipArchive& zip, const ZipEntry& entry) {
    return zip.read(entry, partLimit(entry.compressedSize));
}

// The relationships of `part` by id; none when it has no relationships part.
std::map<std::string, Relationship> relationshipsOf(const ZipArchive& zip,
                                                    const std::string& part) {
    std::map<std::string, Relationship> found;
    const std::string folder = folderOf(part);
    const std::string name = part.substr(folder.size());
    // For "xl/workbook.xml" this is "xl/_rels/workbook.xml.rels". An empty part gives
    // "_rels/.rels", the relationships of the package itself.
    const ZipEntry* entry = zip.find(folder + "_rels/" + name + ".rels");
    if (entry == nullptr) return found;
    const std::string xml = readPart(zip, *entry);
    XmlReader reader{std::string_view(xml)};
    for (auto e = reader.next(); e != XmlReader::Event::End_Of_Document; e = reader.next()) {
        if (e != XmlReader::Event::Start || reader.name() != "Relationship") continue;
        // An external target is an address outside the archive, so it must not be resolved as a
        // part name.
        if (reader.attribute("TargetMode") == "External") continue;
        std::string type(reader.attribute("Type"));
        // Comparing only the last word accepts both the transitional and the strict forms of the
        // type. Without a slash, npos + 1 is 0 and the whole type is kept.
        type = type.substr(type.rfind('/') + 1);
        const std::string id(reader.attribute("Id"));
        found[id] = {type, resolve(folder, std::string(reader.attribute("Target")))};
    }
    return found;
}

}  // namespace

std::uint64_t partLimit(std::uint64_t compressed) {
    // A part of 1 MiB compressed may inflate to 64 + 100 = 164 MiB. The fixed share leaves room
    // for small parts that compress far better than the ratio.
    return kSmallPartLimit + kDeflateRatio * compressed;
}

XlsxParts findXlsxParts(const ZipArchive& zip) {
    XlsxParts parts;
    for (const auto& [id, r] : relationshipsOf(zip, "")) {
        (void)id;
        if (r.type == "officeDocument") parts.workbook = r.target;
    }
    // Only a fallback for a package whose relationships name no workbook.
    if (parts.workbook.empty() && zip.find("xl/workbook.xml") != nullptr)
        parts.workbook = "xl/workbook.xml";
    if (parts.workbook.empty()) throw std::runtime_error("no workbook part");
    if (endsWith(parts.workbook, ".bin")) {
        parts.binary = true;
        // A binary workbook is not XML, so the caller gets it with no sheets listed and must look
        // at `binary` first.
        return parts;
    }
    const ZipEntry* workbook = zip.find(parts.workbook);
    if (workbook == nullptr) throw std::runtime_error("no part " + parts.workbook);
    const auto rels = relationshipsOf(zip, parts.workbook);
    for (const auto& [id, r] : rels) {
        (void)id;
        // Left empty when the archive lacks the part, so a name given here can be found.
        if (r.type == "sharedStrings" && zip.find(r.target) != nullptr)
            parts.sharedStrings = r.target;
    }
    const std::string xml = readPart(zip, *workbook);
    XmlReader reader{std::string_view(xml)};
    for (auto e = reader.next(); e != XmlReader::Event::End_Of_Document; e = reader.next()) {
        if (e != XmlReader::Event::Start || reader.name() != "sheet") continue;
        XlsxSheet sheet;
        sheet.name = std::string(reader.attribute("name"));
        const auto r = rels.find(std::string(reader.attribute("id")));
        // The tab is kept with an empty part when any of this fails; dropping it would shift the
        // index of every later sheet.
        if (r != rels.end() && r->second.type == "worksheet" && zip.find(r->second.target))
            sheet.part = r->second.target;
        // Chart sheets and dialog sheets hold no cells: they count as tabs all the same.
        parts.sheets.push_back(std::move(sheet));
    }
    return parts;
}

}  // namespace valtriq::batch
