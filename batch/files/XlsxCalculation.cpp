/*
 * Calculates the formulas that an .xlsx keeps without results, in an ixion model of the whole
 * workbook. The first call of value() runs calculate(), which loads every sheet's values, adds the
 * formulas, and interprets those without a result in the order of their dependencies. Later calls
 * only look up the finished model. Cells that cannot be calculated are gathered in failed_, which
 * calculate() consults to pass the failure on to dependent cells and value() to report it.
 */
#include "batch/files/XlsxCalculation.h"

#include <cmath>
#include <map>

#include <ixion/address.hpp>
#include <ixion/cell.hpp>
#include <ixion/formula.hpp>
#include <ixion/formula_name_resolver.hpp>
#include <ixion/formula_result.hpp>
#include <ixion/formula_tokens.hpp>
#include <ixion/model_context.hpp>

#include "batch/files/XlsxSheetRows.h"

namespace valtriq::batch {

namespace {

// Gives ixion the kept result of a formula, so that dependent formulas can use it without
// recalculating it. Called only for numbers, texts and errors, so what passes the switch is an
// error, told apart by its text. Errors not listed, such as #N/A, become invalid_value_type.
ixion::formula_result resultOf(const SheetCell& cell) {
    switch (cell.kind()) {
        case SheetCell::Kind::Number:
            return ixion::formula_result(cell.number());
        case SheetCell::Kind::Text:
            return ixion::formula_result(cell.text());
        default:
            break;
    }
    if (cell.text() == "#DIV/0!")
        return ixion::formula_result(ixion::formula_error_t::division_by_zero);
    if (cell.text() == "#NAME?")
        return ixion::formula_result(ixion::formula_error_t::name_not_found);
    if (cell.text() == "#REF!")
        return ixion::formula_result(ixion::formula_error_t::ref_result_not_available);
    if (cell.text() == "#NULL!")
        return ixion::formula_result(ixion::formula_error_t::no_range_intersection);
    return ixion::formula_result(ixion::formula_error_t::invalid_value_type);
}

}  // namespace

// Looks only at direct references, which is enough because cells are visited after those they
// depend on. If A1 fails, B1 (=A1) is added to failed_, and C1 (=B1) then finds B1 there.
bool XlsxCalculation::refersToFailed(const ixion::formula_cell& cell,
                                     const ixion::abs_address_t& at) const {
    if (failed_.empty()) return false;
    for (const auto& t : cell.get_tokens()->get()) {
        if (t->get_opcode() == ixion::fop_single_ref) {
            // References in the tokens are relative to the cell, so they need its address before
            // they can be compared with failed_.
            const ixion::abs_address_t ref = t->get_single_ref().to_abs(at);
            for (const auto& f : failed_)
                if (f == ref) return true;
        } else if (t->get_opcode() == ixion::fop_range_ref) {
            const ixion::abs_range_t ref = t->get_range_ref().to_abs(at);
            for (const auto& f : failed_)
                if (ref.contains(f)) return true;
        }
    }
    return false;
}

// Opens nothing yet: a workbook whose formulas all have results never pays for a second reading.
XlsxCalculation::XlsxCalculation(std::vector<std::string> sheetNames, OpenSheet open)
    : names_(std::move(sheetNames)), open_(std::move(open)) {}

// Defined here because the header only declares model_context, and unique_ptr needs the complete
// type to delete it.
XlsxCalculation::~XlsxCalculation() = default;

void XlsxCalculation::calculate() {
    // Set before any work, so a failure is not tried again for every cell. As model_ is assigned
    // only at the end, it stays null when something throws on the way.
    calculated_ = true;
    auto model = std::make_unique<ixion::model_context>();
    // Every name gets a sheet, even one without cells, so that ixion's sheet numbers equal the
    // positions in names_.
    for (const std::string& name : names_) model->append_sheet(name);
    const auto resolver =
        ixion::formula_name_resolver::get(ixion::formula_name_resolver_t::excel_a1, model.get());

    // Every sheet's values, then their formulas: a formula may name a cell of a later sheet.
    struct Kept {
        ixion::abs_address_t at;
        XlsxFormula formula;
        SheetCell cached;
    };
    std::vector<Kept> formulas;
    for (std::size_t s = 0; s < names_.size(); ++s) {
        std::unique_ptr<SheetRows> rows = open_(static_cast<int>(s));
        if (!rows) continue;
        auto* xlsx = dynamic_cast<XlsxSheetRows*>(rows.get());
        std::vector<XlsxFormula> found;
        // Must come before the first next(): the formulas are added to `found` while the rows are
        // read, not by this call.
        if (xlsx != nullptr) xlsx->collectFormulas(&found);
        std::map<std::pair<long long, int>, SheetCell> cachedAt;
        SheetRow row;
        while (rows->next(row)) {
            for (auto& [column, cell] : row.cells) {
                // Rows count from 1 in SheetRow and from 0 in ixion; columns count from 0 in both.
                const ixion::abs_address_t at(static_cast<ixion::sheet_t>(s),
                                              static_cast<ixion::row_t>(row.number - 1),
                                              static_cast<ixion::col_t>(column));
                if (cell.isNumber()) model->set_numeric_cell(at, cell.number());
                if (cell.isText()) model->set_string_cell(at, cell.text());
                // The move leaves the cell unusable, so it comes after the model has taken its
                // value.
                cachedAt[{row.number, column}] = std::move(cell);
            }
        }
        for (XlsxFormula& f : found) {
            const ixion::abs_address_t at(static_cast<ixion::sheet_t>(s),
                                          static_cast<ixion::row_t>(f.row - 1),
                                          static_cast<ixion::col_t>(f.column));
            const auto cached = cachedAt.find({f.row, f.column});
            formulas.push_back(
                {at, std::move(f), cached == cachedAt.end() ? SheetCell() : cached->second});
        }
    }

    // Shared formulas: the first cell of each gives the text, the others its tokens, which
    // ixion keeps relative to the cell.
    std::map<std::pair<ixion::sheet_t, int>, ixion::formula_tokens_store_ptr_t> shared;
    ixion::abs_range_set_t uncalculated;
    for (const Kept& k : formulas) {
        ixion::formula_tokens_store_ptr_t tokens;
        const std::pair<ixion::sheet_t, int> key{k.at.sheet, k.formula.shared};
        // A shared formula without text is a follower. Its first cell must already have been met;
        // otherwise the cell is left out of the formulas and value() reports that it could not be
        // read.
        if (k.formula.shared >= 0 && k.formula.text.empty()) {
            const auto it = shared.find(key);
            if (it == shared.end()) continue;
            tokens = it->second;
        } else {
            tokens = ixion::formula_tokens_store::create();
            try {
                // Parsed at the cell's own address, which is what makes the references relative.
                // For a shared =A1*2 first met in B1, the same tokens read A2 when used in B2.
                tokens->get() =
                    ixion::parse_formula_string(*model, k.at, *resolver, k.formula.text);
            } catch (const std::exception&) {
                // A text ixion cannot parse becomes error tokens, so one bad formula does not end
                // the loading of the workbook.
                tokens->get() = ixion::create_formula_error_tokens(*model, k.formula.text, "");
            }
            if (k.formula.shared >= 0) shared[key] = tokens;
        }
        const bool hasResult = k.cached.isNumber() || k.cached.isText() || k.cached.isError();
        if (hasResult) {
            // Given its kept result, the cell is not put among those to be calculated.
            model->set_formula_cell(k.at, tokens, resultOf(k.cached));
        } else {
            model->set_formula_cell(k.at, tokens);
            uncalculated.insert(ixion::abs_range_t(k.at));
        }
        // Records which cells this formula listens to; the sorting below rests on these links, so
        // all formulas are registered first.
        ixion::register_formula_cell(*model, k.at);
    }
    const std::vector<ixion::abs_range_t> order =
        ixion::query_and_sort_dirty_cells(*model, ixion::abs_range_set_t(), &uncalculated);
    // One at a time, so that a formula ixion cannot calculate (a function it knows by name
    // but lacks) costs that cell and the cells whose formulas refer to it, not the workbook.
    for (const ixion::abs_range_t& r : order) {
        ixion::formula_cell* cell = model->get_formula_cell(r.first);
        if (cell == nullptr) continue;
        // Tested before interpreting, so that no result is built on a cell that has none.
        if (refersToFailed(*cell, r.first)) {
            failed_.push_back(r.first);
            continue;
        }
        try {
            cell->interpret(*model, r.first);
        } catch (const std::exception&) {
            failed_.push_back(r.first);
        }
    }
    model_ = std::move(model);
}

SheetCell XlsxCalculation::value(int sheet, long long row, int column) {
    if (!calculated_) {
        try {
            calculate();
        } catch (const std::exception& e) {
            // Kept for later calls, which skip calculate(), find model_ null and give the same
            // reason.
            failure_ = e.what();
        }
    }
    if (!model_) return SheetCell::failed("a fórmula não pôde ser calculada (" + failure_ + ")");
    const ixion::formula_cell* cell = model_->get_formula_cell(
        ixion::abs_address_t(static_cast<ixion::sheet_t>(sheet), static_cast<ixion::row_t>(row - 1),
                             static_cast<ixion::col_t>(column)));
    if (cell == nullptr) return SheetCell::failed("a fórmula não pôde ser lida");
    // Asked before the result, so that a formula that failed, or depends on one that did, gets
    // this more exact reason.
    for (const auto& f : failed_)
        if (f == ixion::abs_address_t(static_cast<ixion::sheet_t>(sheet),
                                      static_cast<ixion::row_t>(row - 1),
                                      static_cast<ixion::col_t>(column)))
            return SheetCell::failed(
                "a fórmula não tem resultado guardado e o leitor não a calcula");
    try {
        // With this policy a missing result throws instead of waiting for one; the catch below
        // turns it into a failed cell.
        const ixion::formula_result result =
            cell->get_result_cache(ixion::formula_result_wait_policy_t::throw_exception);
        switch (result.get_type()) {
            case ixion::formula_result::result_type::value:
                // NaN is not handed on as a number: it leaves the switch and ends in the general
                // failure below.
                if (std::isnan(result.get_value())) break;
                return SheetCell::number(result.get_value());
            case ixion::formula_result::result_type::string:
                return SheetCell::text(result.get_string());
            case ixion::formula_result::result_type::error:
                return SheetCell::error(result.str(*model_));
            default:
                break;
        }
    } catch (const std::exception&) {
    }
    return SheetCell::failed("a fórmula não pôde ser calculada");
}

}  // namespace valtriq::batch
