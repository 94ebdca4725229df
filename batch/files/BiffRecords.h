#pragma once
// The records of an .xls workbook stream (BIFF5, BIFF7 and BIFF8, Excel 5 to 2003), and the
// pieces of them the sheet reader needs: little-endian numbers, strings in the workbook's
// code page or in UTF-16, error codes.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace valtriq::batch::biff {

constexpr std::uint16_t kFormula = 0x0006;
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kFilePass = 0x002F;
constexpr std::uint16_t kContinue = 0x003C;
constexpr std::uint16_t kCodePage = 0x0042;
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kMulRk = 0x00BD;
constexpr std::uint16_t kSst = 0x00FC;
constexpr std::uint16_t kLabelSst = 0x00FD;
constexpr std::uint16_t kRString = 0x00D6;
constexpr std::uint16_t kNumber = 0x0203;
constexpr std::uint16_t kLabel = 0x0204;
constexpr std::uint16_t kBoolErr = 0x0205;
constexpr std::uint16_t kString = 0x0207;
constexpr std::uint16_t kRk = 0x027E;
constexpr std::uint16_t kBof = 0x0809;
constexpr std::uint16_t kBiff8 = 0x0600;

// A workbook stream that ends or points where it may not.
class BrokenWorkbook : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::uint16_t u16(std::string_view d, std::size_t at);
std::uint32_t u32(std::string_view d, std::size_t at);
double f64(std::string_view d, std::size_t at);
// An RK number: a whole number or the high bits of a double, either perhaps divided by 100.
double rkNumber(std::uint32_t rk);

struct Record {
    std::uint16_t id;
    std::string_view data;
};

// The records of a stream from a position on.
class Records {
  public:
    Records(std::string_view stream, std::size_t at) : stream_(stream), at_(at) {}
    std::optional<Record> next();
    std::optional<Record> peek() const { return Records(*this).next(); }

  private:
    std::string_view stream_;
    std::size_t at_;
};

// The error value of a BOOLERR or FORMULA record's code, as Excel shows it ("#DIV/0!").
const char* errorText(unsigned char code);

// The characters of a BIFF8 string whose option byte stands at `at`, up to `chars` of them
// or the end of `d`, appended as UTF-8; returns how many were taken.
std::size_t appendBiff8Chars(std::string& out, std::string_view d, std::size_t at,
                             std::size_t chars);
// A BIFF8 string's option byte and characters continued across CONTINUE records: the rest
// of a text read so far, `got` of `chars`.
std::string continuedText(Records& records, std::string text, std::size_t got, std::size_t chars);

// 8-bit text of a BIFF5/7 workbook in its code page (1252 and the ASCII ones; others are read
// as 1252, the code page of the stores' machines).
std::string codePageText(std::string_view bytes, unsigned codePage);

}  // namespace valtriq::batch::biff
