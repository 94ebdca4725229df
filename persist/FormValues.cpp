/*
 * Turns form captions and numeric fields into codes and whole numbers; a code text that is no
 * integer ends in a ConvertError.
 */
#include "persist/FormValues.h"

#include <cmath>

#include "controls/Principal.h"
#include "model/Errors.h"
#include "model/NumberText.h"
#include "workbench/form/FormContext.h"

namespace valtriq::persist {

using namespace controls::principal;

std::string referenceCodeText(const FormContext& f) {
    return trim(f.w.text(lblCodigo));
}

long long codeOf(const std::string& text) {
    if (auto v = parseInteger(text)) return *v;
    throw ConvertError("'" + text + "' is not a valid integer value");
}

long long referenceCode(const FormContext& f) {
    return codeOf(referenceCodeText(f));
}

long long wholeValue(const Window& w, id::Numeric field) {
    // Cuts toward zero without rounding: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<long long>(std::trunc(w.number(field)));
}

}  // namespace valtriq::persist
