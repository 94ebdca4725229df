#pragma once
// The texts of an .xlsx: a shared string or an inline string is its plain text (the text of
// each rich-text run in order, phonetic guides left out, as the cell shows it), and the
// characters XML cannot carry come escaped as _xHHHH_.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "batch/files/XmlReader.h"

namespace valtriq::batch {

// Reads the content of an <si> or <is> element whose start `reader` has just given, up to
// its end, appending its plain text to `out`.
void readRichText(XmlReader& reader, std::string& out);

// The table of shared strings, held as one text and where each string ends.
class SharedStrings {
  public:
    // Reads the part's <si> elements, in order.
    void read(XmlReader& reader);
    std::size_t size() const { return ends_.size(); }
    // String i; i below size().
    std::string_view at(std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(chars_).substr(begin, ends_[i] - begin);
    }

  private:
    std::string chars_;
    std::vector<std::size_t> ends_;
};

}  // namespace valtriq::batch
