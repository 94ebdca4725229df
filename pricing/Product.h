#pragma once
// What the steps ask of the loaded product and the selected store.

#include <string>
#include <string_view>

#include "controls/Principal.h"
#include "stores/Stores.h"
#include "workbench/form/FormContext.h"

namespace valtriq::pricing {

// The store selected in eLojas.
inline const std::string& store(const FormContext& f) {
    return f.w.text(controls::principal::eLojas);
}
inline bool storeIs(const FormContext& f, Store s) {
    return store(f) == storeInfo(s).code;
}
// The product description: name, one blank, manufacturer.
inline const std::string& description(const FormContext& f) {
    return f.w.text(controls::principal::lblProduto);
}
inline bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}
inline bool descriptionHas(const FormContext& f, std::string_view word) {
    return contains(description(f), word);
}
inline bool filoIs(const FormContext& f, std::string_view filo) {
    return f.loaded.LoadedFilo == filo;
}
inline bool cstIcmsIs(const FormContext& f, std::string_view cst) {
    return f.loaded.LoadedCstIcms == cst;
}
// The cash price every sale-side amount is taken from.
inline double cash(const FormContext& f) {
    return f.w.number(controls::principal::VlCalculado1);
}

}  // namespace valtriq::pricing
