#pragma once
// What a numeric field (a NumberEdit) lets in: the characters of a number typed key by
// key, and whole texts that are numbers when the screen puts a text in at once (a paste, an
// input method, a drop).

#include <optional>
#include <string>
#include <string_view>

#include "model/Control.h"

namespace valtriq {

// The character a key types into the field, or nullopt when the field refuses it: digits;
// one decimal comma, which a full stop types as well; a minus where the field accepts one,
// only where the number starts. `over` is the text the key lands on (empty when it
// replaces a selected text).
std::optional<std::string> numberKey(const Control& field, std::string_view over,
                                     std::string_view ch);

// The text the field keeps when the screen puts `text` into it, or nullopt when the text is
// no number and the field is to stay as it was. A number may stand between blanks and carry
// full-stop thousands as the window shows money ("1.234,56", kept as "1234,56"); without a
// comma a lone full stop is the decimal comma, as when it is typed ("12.5" is "12,5").
// What typing leaves on the way to a number ("", "12,", ",5", "-") is taken too.
std::optional<std::string> numberText(const Control& field, std::string_view text);

}  // namespace valtriq
