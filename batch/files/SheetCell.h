#pragma once
// The value of one spreadsheet cell: a number, a text, an error value or nothing. Dates and
// times are their serial numbers (days since 30/12/1899, the time of day as the fraction),
// as spreadsheet applications keep them; a true/false cell is the number 1 or 0; a formula
// cell is the value of its result as the file keeps it.

#include <string>
#include <utility>

namespace valtriq::batch {

class SheetCell {
  public:
    enum class Kind : unsigned char { Empty, Number, Text, Error, Uncalculated, Failed };

    SheetCell() = default;
    static SheetCell number(double v) { return SheetCell(Kind::Number, v, {}); }
    static SheetCell text(std::string t) { return SheetCell(Kind::Text, 0, std::move(t)); }
    // An error value as the application shows it ("#DIV/0!", "#N/A"): of an error cell, or
    // the result of a formula.
    static SheetCell error(std::string code) { return SheetCell(Kind::Error, 0, std::move(code)); }
    // A formula the file keeps without a result: its value is calculated when it is read.
    static SheetCell uncalculated() { return SheetCell(Kind::Uncalculated, 0, {}); }
    // A cell whose value could not be had (a formula that could not be calculated); reading
    // it through a worksheet throws with the reason.
    static SheetCell failed(std::string reason) {
        return SheetCell(Kind::Failed, 0, std::move(reason));
    }

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isError() const { return kind_ == Kind::Error; }

    double number() const { return number_; }  // 0 unless a number
    // A text cell's text, an error's code, a failed cell's reason; empty otherwise.
    const std::string& text() const { return text_; }

    bool operator==(const SheetCell&) const = default;

  private:
    SheetCell(Kind k, double n, std::string t) : kind_(k), number_(n), text_(std::move(t)) {}

    Kind kind_ = Kind::Empty;
    double number_ = 0;
    std::string text_;
};

}  // namespace valtriq::batch
