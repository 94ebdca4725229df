#include "batch/files/FormulaCalculation.h"

#include <cmath>
#include <optional>

#include <ixion/address.hpp>
#include <ixion/cell.hpp>
#include <ixion/formula_result.hpp>
#include <ixion/model_context.hpp>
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
    try {
        const ixion::formula_result result =
            formula->get_result_cache(ixion::formula_result_wait_policy_t::throw_exception);
        if (result.get_type() == ixion::formula_result::result_type::error)
            return SheetCell::error(result.str(cx));
    } catch (const std::exception&) {
    }
    return SheetCell::failed("a fórmula não tem resultado");
}

}  // namespace valtriq::batch
