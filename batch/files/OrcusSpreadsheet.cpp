#include "batch/files/OrcusSpreadsheet.h"

#include <cmath>
#include <optional>

#include <ixion/address.hpp>
#include <ixion/cell.hpp>
#include <ixion/formula_result.hpp>
#include <ixion/model_context.hpp>
#include <ixion/model_iterator.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xls_xml.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>

#include "batch/files/CellAddress.h"
#include "batch/files/SheetError.h"

namespace valtriq::batch {

namespace {

using orcus::spreadsheet::document;

// What a formula cell holds: its value, or no usable result (nullopt). A missing text
// result reads as an empty text, so an empty text is only taken when no calculation gives
// better (`tentative`).
std::optional<SheetCell> resultOf(const ixion::formula_cell& formula, bool& tentative) {
    tentative = false;
    const ixion::formula_result result =
        formula.get_result_cache(ixion::formula_result_wait_policy_t::throw_exception);
    switch (result.get_type()) {
        case ixion::formula_result::result_type::value:
            // A missing numeric result reads as NaN; no spreadsheet stores one.
            if (std::isnan(result.get_value())) return std::nullopt;
            return SheetCell::number(result.get_value());
        case ixion::formula_result::result_type::string:
            tentative = result.get_string().empty();
            return SheetCell::text(result.get_string());
        case ixion::formula_result::result_type::error:
        case ixion::formula_result::result_type::matrix:
            break;
    }
    return std::nullopt;
}

std::string failureOf(const ixion::formula_cell& formula, const ixion::model_context& cx) {
    try {
        const ixion::formula_result result =
            formula.get_result_cache(ixion::formula_result_wait_policy_t::throw_exception);
        if (result.get_type() == ixion::formula_result::result_type::error)
            return "a fórmula dá " + result.str(cx);
    } catch (const std::exception&) {
    }
    return "a fórmula não tem resultado";
}

}  // namespace

std::unique_ptr<document> readOrcusDocument(const std::filesystem::path& file, SheetFormat format,
                                            std::string_view content, bool calculate) {
    auto doc = std::make_unique<document>(orcus::spreadsheet::range_size_t{
        static_cast<orcus::spreadsheet::row_t>(kMaxRows), kMaxColumns});
    orcus::spreadsheet::import_factory factory(*doc);
    factory.set_recalc_formula_cells(calculate);
    // A formula orcus cannot parse costs that cell, not the workbook.
    factory.set_formula_error_policy(orcus::spreadsheet::formula_error_policy_t::skip);
    try {
        switch (format) {
            case SheetFormat::Xlsx: {
                orcus::orcus_xlsx filter(&factory);
                filter.read_stream(content);
                break;
            }
            case SheetFormat::Ods: {
                orcus::orcus_ods filter(&factory);
                filter.read_stream(content);
                break;
            }
            default: {
                orcus::orcus_xls_xml filter(&factory);
                filter.read_stream(content);
                break;
            }
        }
    } catch (const std::exception& e) {
        throw SheetError("Não foi possível ler a planilha " + file.string() +
                         ": o arquivo está danificado (" + e.what() + ")");
    }
    return doc;
}

FormulaCalculation::FormulaCalculation(std::filesystem::path file, SheetFormat format,
                                       std::string_view content)
    : file_(std::move(file)), format_(format), content_(content) {}

FormulaCalculation::~FormulaCalculation() = default;

SheetCell FormulaCalculation::value(int sheet, long long row, int column) {
    if (!tried_) {
        tried_ = true;
        // orcus reads and ixion calculates every formula of the workbook at once: one
        // function ixion lacks anywhere ends that, and so every cell waiting for it.
        try {
            document_ = readOrcusDocument(file_, format_, content_, true);
        } catch (const std::exception& e) {
            const std::string what = e.what();
            const std::size_t detail = what.find(" (");
            failure_ = detail == std::string::npos
                           ? what
                           : what.substr(detail + 2, what.size() - detail - 3);
        }
    }
    if (!document_)
        return SheetCell::failed("a fórmula não tem resultado guardado e o leitor não a calcula (" +
                                 failure_ + ")");
    const ixion::model_context& cx = document_->get_model_context();
    const ixion::formula_cell* formula = cx.get_formula_cell(
        ixion::abs_address_t(static_cast<ixion::sheet_t>(sheet), static_cast<ixion::row_t>(row),
                             static_cast<ixion::col_t>(column)));
    if (formula == nullptr) return SheetCell::failed("a fórmula não pôde ser lida");
    bool tentative = false;
    try {
        // Calculated, an empty text is the formula's value.
        if (auto value = resultOf(*formula, tentative)) return *value;
    } catch (const std::exception&) {
    }
    return SheetCell::failed(failureOf(*formula, cx));
}

OrcusSpreadsheet::OrcusSpreadsheet(std::filesystem::path file, SheetFormat format,
                                   std::string content)
    : Spreadsheet(std::move(file)),
      format_(format),
      content_(std::move(content)),
      document_(readOrcusDocument(this->file(), format_, content_, false)),
      calculation_(this->file(), format_, content_) {}

OrcusSpreadsheet::~OrcusSpreadsheet() = default;

int OrcusSpreadsheet::sheetCount() const {
    return static_cast<int>(document_->get_sheet_count());
}

std::unique_ptr<SheetRows> OrcusSpreadsheet::rows(int index) {
    return std::make_unique<LoadedRows>(load(index), [this, index](long long row, int column) {
        return calculate(index, row, column);
    });
}

SheetCell OrcusSpreadsheet::calculate(int index, long long row, int column) {
    SheetCell value = calculation_.value(index, row - 1, column);
    if (value.kind() == SheetCell::Kind::Failed) {
        const auto kept = tentative_.find({index, row - 1, column});
        if (kept != tentative_.end()) return kept->second;
    }
    return value;
}

Worksheet OrcusSpreadsheet::load(int index) {
    const auto sheetIndex = static_cast<ixion::sheet_t>(index);
    Worksheet sheet(std::string(document_->get_sheet_name(sheetIndex)));
    const ixion::model_context& cx = document_->get_model_context();
    const ixion::abs_range_t used = cx.get_data_range(sheetIndex);
    if (!used.valid()) return sheet;
    sheet.reserveRows(used.last.row + 1);

    ixion::abs_rc_range_t range;
    range.first = ixion::abs_rc_address_t(used.first.row, used.first.column);
    range.last = ixion::abs_rc_address_t(used.last.row, used.last.column);
    for (auto it = cx.get_model_iterator(sheetIndex, ixion::rc_direction_t::horizontal, range);
         it.has(); it.next()) {
        const ixion::model_iterator::cell& c = it.get();
        switch (c.type) {
            case ixion::celltype_t::numeric:
                sheet.put(c.row, c.col, SheetCell::number(std::get<double>(c.value)));
                break;
            case ixion::celltype_t::string: {
                const std::string* s = cx.get_string(std::get<ixion::string_id_t>(c.value));
                sheet.put(c.row, c.col, SheetCell::text(s ? *s : std::string()));
                break;
            }
            case ixion::celltype_t::boolean:
                sheet.put(c.row, c.col, SheetCell::number(std::get<bool>(c.value) ? 1 : 0));
                break;
            case ixion::celltype_t::formula: {
                const auto* formula = std::get<const ixion::formula_cell*>(c.value);
                std::optional<SheetCell> value;
                bool tentative = false;
                try {
                    value = resultOf(*formula, tentative);
                } catch (const std::exception&) {
                }
                if (value && !tentative) {
                    sheet.put(c.row, c.col, std::move(*value));
                } else {
                    if (value) tentative_[{index, c.row, c.col}] = std::move(*value);
                    sheet.put(c.row, c.col, SheetCell::uncalculated());
                }
                break;
            }
            default:
                break;
        }
    }
    return sheet;
}

}  // namespace valtriq::batch
