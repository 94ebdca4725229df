/*
 * Gives errors and answers their fixed names, with a neutral name for whatever has none.
 */
#include "model/Errors.h"

#include "model/Interaction.h"

namespace valtriq {

std::string errorTypeName(const std::exception& e) {
    // The cast looks at the object's real type: a ZeroDivide gives "EZeroDivide", a plain
    // std::logic_error falls through to "Exception".
    if (const auto* own = dynamic_cast<const Error*>(&e)) return own->typeName();
    return "Exception";
}

const char* answerName(Answer answer) {
    switch (answer) {
        case Answer::Ok:
            return "Ok";
        case Answer::Cancel:
            return "Cancel";
        case Answer::Yes:
            return "Yes";
        case Answer::No:
            return "No";
        case Answer::None:
            break;
    }
    return "None";
}

}  // namespace valtriq
