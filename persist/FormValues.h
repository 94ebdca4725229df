#pragma once
// Values the save and the strip read from the form, converted once in one place.

#include <string>

#include "model/ControlId.h"

namespace valtriq {
class FormContext;
class Window;
}  // namespace valtriq

namespace valtriq::persist {

// The caption of lblCodigo without its blanks: the reference code as text.
std::string referenceCodeText(const FormContext& f);
// The reference code as a number; a caption that is not a number is a ConvertError.
long long referenceCode(const FormContext& f);
// The whole number of a text; anything else is a ConvertError (as the caption of a code).
long long codeOf(const std::string& text);
// The whole part of a numeric field (eCAT, a quantity).
long long wholeValue(const Window& w, id::Numeric field);
// A promotional code as the product load left it: exactly seven characters.
inline bool usableCode(const std::string& code) {
    return code.size() == 7;
}

}  // namespace valtriq::persist
