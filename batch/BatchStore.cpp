/*
 * Gives the store name the batch works with: "DORVALEX" becomes "DORVALE", and other texts pass
 * through unchanged.
 */
#include "batch/BatchStore.h"

#include "workbench/form/FormContext.h"

namespace valtriq::batch {

std::string BatchStoreOf(const std::string& storeText) {
    return storeText == "DORVALEX" ? std::string("DORVALE") : storeText;
}

std::string BatchStoreOf(const FormContext& form) {
    return BatchStoreOf(form.w.text("eLojas"));
}

}  // namespace valtriq::batch
