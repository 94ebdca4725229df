#include "model/ControlText.h"

#include <cmath>
#include <ostream>

#include "model/NumberText.h"

namespace valtriq {

namespace {

// Where the text of a rounded value reads back as that very value. Beyond it (and for
// decimals no field has) the text is written at once and kept as text, as it always was.
bool keptAsNumber(double rounded, int decimals) {
    // Compared as it stands, not through std::fabs, which the 32-bit build computes in the
    // x87 unit, through memory.
    return decimals >= 0 && decimals <= 15 && rounded < 1e15 && rounded > -1e15;
}

}  // namespace

ControlText& ControlText::operator=(std::string text) {
    text_ = std::move(text);
    textWritten_ = true;
    fromNumber_ = false;
    numberRead_ = false;
    return *this;
}

const std::string& ControlText::str() const {
    if (!textWritten_) {
        text_ = formatFixed(*number_, decimals_);
        textWritten_ = true;
    }
    return text_;
}

std::optional<double> ControlText::number() const {
    if (!numberRead_) {
        number_ = parseNumber(text_);
        numberRead_ = true;
    }
    return number_;
}

bool ControlText::setNumber(double rounded, int decimals) {
    if (!keptAsNumber(rounded, decimals)) {
        std::string text = formatFixed(rounded, decimals);
        if (text == str()) return false;
        *this = std::move(text);
        return true;
    }
    bool changed = true;
    if (fromNumber_) {
        // Two values rounded to the same decimals have the same text only when they are equal.
        if (decimals_ == decimals && *number_ == rounded) return false;
        textWritten_ = false;
    } else {
        // Compared with the text as written: the same text again changes nothing.
        std::string text = formatFixed(rounded, decimals);
        changed = text != text_;
        text_ = std::move(text);
        textWritten_ = true;
    }
    fromNumber_ = true;
    decimals_ = decimals;
    number_ = rounded;
    numberRead_ = true;
    return changed;
}

std::ostream& operator<<(std::ostream& out, const ControlText& text) {
    return out << text.str();
}

}  // namespace valtriq
