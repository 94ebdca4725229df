#pragma once
// The texts an .xlsx keeps in the cells themselves (<c t="inlineStr"><is>...</is></c>)
// instead of in the shared-strings table. orcus 0.17 leaves such cells empty.

#include <string>
#include <string_view>
#include <vector>

namespace valtriq::batch {

struct InlineText {
    long long row;  // from 0
    int column;     // from 0
    std::string text;
};

// The inline texts of the worksheet at `sheetIndex` (from 0, in workbook order). Throws
// std::runtime_error when the workbook's parts cannot be read.
std::vector<InlineText> xlsxInlineStrings(std::string_view content, int sheetIndex);

}  // namespace valtriq::batch
