/*
 * Finds the name batch lists use for a store, from a given text or the main window's selection;
 * text that matches no known store passes through unchanged.
 */
#include "batch/run/BatchStore.h"

#include "controls/Principal.h"
#include "stores/Stores.h"
#include "workbench/form/FormContext.h"

namespace valtriq::batch {

using namespace controls::principal;

std::string BatchStoreOf(const std::string& storeText) {
    const std::optional<Store> store = storeOf(storeText);
    return store ? std::string(storeInfo(*store).listName) : storeText;
}

std::string BatchStoreOf(const FormContext& form) {
    return BatchStoreOf(form.w.text(eLojas));
}

}  // namespace valtriq::batch
