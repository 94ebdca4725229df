#pragma once
// A batch list as an .xlsx workbook: one worksheet, a title row, then one row per list row
// with the columns the grid shows, numbers as numbers and texts as text.

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "batch/list/BatchList.h"
#include "model/Errors.h"

namespace valtriq::batch {

class WorkbookError : public Error {
  public:
    using Error::Error;
    const char* typeName() const noexcept override { return "EWorkbookError"; }
};

struct ExportColumn {
    std::optional<Field> field;  // the list field it shows; none: a figure
    std::string title;
    // A figure worked out for the row instead of a field: a number with these decimals,
    // its cell empty when there is none.
    std::function<std::optional<double>(std::size_t row)> figure{};
    int decimals = 2;
    // The cells to fill, so that they stand out as they do on screen.
    std::function<bool(std::size_t row)> highlighted{};
    // A text worked out for the row, written in place of the field or the figure (empty: an
    // empty cell).
    std::function<std::string(std::size_t row)> text{};
};

// The given fields with the titles the grid gives them.
std::vector<ExportColumn> withGridTitles(std::span<const Field> fields);

// Writes the list's columns to `file`: the titles in the first row, then the rows in list
// order. Integer fields are whole numbers, float fields numbers shown with two decimals
// ("0.00"), text fields texts, figures numbers with their decimals; a null, an empty text
// or no figure leaves its cell empty, and a highlighted cell is filled. The workbook
// is written beside the file and renamed over it, so an existing file is replaced whole or
// left as it was. Throws WorkbookError naming the file.
void writeListWorkbook(const BatchList& list, std::span<const ExportColumn> columns,
                       const std::filesystem::path& file);

}  // namespace valtriq::batch
