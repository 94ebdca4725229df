/*
 * Works the main window through its fields and focus instead of calling the calculation directly.
 * The load returns no result, so ProductOnWindow has to be asked afterwards, and it judges by the
 * header label alone.
 */
#include "batch/apply/MainWindowLoad.h"

#include <initializer_list>
#include <span>

#include "batch/list/ColumnLayout.h"
#include "controls/Principal.h"
#include "model/NumberText.h"
#include "workbench/form/FormContext.h"

namespace valtriq::batch {

using namespace controls::principal;

void LoadProductIntoMainWindow(FormContext& f, long long code) {
    Window& w = f.w;
    w.setText(eCodigo, std::to_string(code));
    // The code must already be in eCodigo when the focus reaches eData, since that move starts the
    // load.
    for (const id::Input field :
         std::initializer_list<id::Input>{eCodigo, eData, eDataEntrada, eNF, ePedido})
        w.setFocus(field);
}

bool ProductOnWindow(const FormContext& f) {
    return !trim(f.w.text(lblCodigo)).empty();
}

namespace {

constexpr id::Number k50000[] = {eQde501, eQde502, eQde503};
constexpr id::Number k60000[] = {eQde60};
constexpr id::Number k70000[] = {eQde701, eQde702, eQde703, eQde704};
constexpr id::Number k80000[] = {eQde80};

std::span<const id::Number> quantityFields(long long code) {
    // A code outside every table counts as Normal here and ends in the empty span, so no field is
    // touched.
    switch (priceGroupOfCode(code).value_or(PriceGroup::Normal)) {
        case PriceGroup::T50000:
            return k50000;
        case PriceGroup::T60000:
            return k60000;
        case PriceGroup::T70000:
            return k70000;
        case PriceGroup::T80000:
            return k80000;
        default:
            return {};
    }
}

}  // namespace

void PutTableQuantities(FormContext& f, long long code, const std::string& quantity) {
    if (quantity.empty()) return;
    // The quantity is repeated, not shared out: "10" for a table 70 000 code puts 10 in each of
    // its four fields.
    for (const auto field : quantityFields(code)) f.w.setText(field, quantity);
}

}  // namespace valtriq::batch
