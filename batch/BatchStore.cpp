/*
 * The match is exact and case-sensitive; other texts, an empty one included, pass through
 * unchanged.
 */
#include "batch/BatchStore.h"

#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

std::string BatchStoreOf(const std::string& storeText) {
    return storeText == "DORVALEX" ? std::string("DORVALE") : storeText;
}

std::string BatchStoreOf(const TFormPrincipal& form) {
    return BatchStoreOf(form.w.text("eLojas"));
}

}  // namespace valtriq::batch
