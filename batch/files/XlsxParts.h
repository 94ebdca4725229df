#pragma once
// Where an .xlsx (or .xlsm) workbook keeps what the import reads: the workbook part named by
// the package's relationships, its worksheets in tab order with their names and parts, and
// the shared-strings part, each found through the relationships as Excel finds them, not by
// the names one writer happens to use.

#include <cstdint>
#include <string>
#include <vector>

#include "batch/files/ZipArchive.h"

namespace valtriq::batch {

struct XlsxSheet {
    std::string name;
    std::string part;  // "" when the relationship names no part of the archive
};

struct XlsxParts {
    std::string workbook;  // "xl/workbook.xml"
    std::vector<XlsxSheet> sheets;
    std::string sharedStrings;  // "" without a shared-strings part
    bool binary = false;        // an .xlsb: the workbook part is binary
};

// How far a part may inflate: what a real workbook of `compressed` bytes can hold, far past
// what any spreadsheet program writes, short of what an archive made to exhaust memory does.
std::uint64_t partLimit(std::uint64_t compressed);

// Throws ZipError, XmlError or std::runtime_error when the parts cannot be found.
XlsxParts findXlsxParts(const ZipArchive& zip);

}  // namespace valtriq::batch
