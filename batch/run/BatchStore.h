#pragma once
// The store as batch lists and supplier sheets write it.

#include <string>

namespace valtriq {
class FormContext;
}

namespace valtriq::batch {

// The text of the main window's store list, except that DORVALEX is written DORVALE.
std::string BatchStoreOf(const std::string& storeText);
std::string BatchStoreOf(const FormContext& form);

}  // namespace valtriq::batch
