#pragma once
// The text of a control. A number written into it stays a number, already rounded to its
// decimals, and its text is written the first time something reads it: a calculation that
// writes and reads the same fields many times over neither formats nor parses them. The
// text reads exactly as formatFixed writes the number, and the number as parseNumber
// reads that text. A text written as such is kept as written, and read as a number once.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace valtriq {

class ControlText {
  public:
    ControlText() = default;
    ControlText(std::string text) : text_(std::move(text)) {}
    ControlText(const char* text) : text_(text) {}
    ControlText& operator=(std::string text);
    ControlText& operator=(const char* text) { return *this = std::string(text); }
    ControlText& operator=(char letter) { return *this = std::string(1, letter); }

    const std::string& str() const;
    operator const std::string&() const { return str(); }
    bool empty() const { return str().empty(); }
    void clear() { *this = std::string(); }

    // The value the text reads as; nullopt when it is no number.
    std::optional<double> number() const;
    // The same, 0 for a text that is no number: what the calculation reads, inline.
    double numberOr0() const {
        if (!numberRead_) number();
        return number_ ? *number_ : 0.0;
    }
    // Writes a value rounded to these decimals (roundDecimals); false when the text stays
    // as it was.
    bool setNumber(double rounded, int decimals);

    friend bool operator==(const ControlText& a, std::string_view b) { return a.str() == b; }
    friend std::string operator+(std::string a, const ControlText& b) {
        a += b.str();
        return a;
    }
    friend std::string operator+(const ControlText& a, std::string_view b) {
        return std::string(a.str()).append(b);
    }

  private:
    mutable std::string text_;
    mutable bool textWritten_ = true;  // text_ holds the text of the number
    bool fromNumber_ = false;          // number_ and decimals_ are the value, not text_
    mutable bool numberRead_ = false;  // number_ holds what text_ reads as
    std::optional<double> mutable number_;
    int decimals_ = 0;
};

std::ostream& operator<<(std::ostream& out, const ControlText& text);

}  // namespace valtriq
