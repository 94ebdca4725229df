#pragma once
// The value of one spreadsheet cell: a number, a text or nothing. Dates and times are their
// serial numbers (days since 30/12/1899, the time of day as the fraction), as spreadsheet
// applications keep them; a true/false cell is the number 1 or 0; a formula cell is the value
// of its result.

#include <string>
#include <utility>

namespace valtriq::batch {

class SheetCell {
  public:
    enum class Kind : unsigned char { Empty, Number, Text, Failed };

    SheetCell() = default;
    static SheetCell number(double v) { return SheetCell(Kind::Number, v, {}); }
    static SheetCell text(std::string t) { return SheetCell(Kind::Text, 0, std::move(t)); }
    // A cell whose value could not be had (a formula without a result); reading it through
    // a worksheet throws with the reason.
    static SheetCell failed(std::string reason) {
        return SheetCell(Kind::Failed, 0, std::move(reason));
    }

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }

    double number() const { return number_; }  // 0 unless a number
    // A text cell's text, a failed cell's reason; empty otherwise.
    const std::string& text() const { return text_; }

    bool operator==(const SheetCell&) const = default;

  private:
    SheetCell(Kind k, double n, std::string t) : kind_(k), number_(n), text_(std::move(t)) {}

    Kind kind_ = Kind::Empty;
    double number_ = 0;
    std::string text_;
};

}  // namespace valtriq::batch
