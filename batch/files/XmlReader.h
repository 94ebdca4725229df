#pragma once
// A pull reader of the XML parts of workbooks, fed a piece at a time from a stream (an
// inflating zip entry), so that a worksheet of any size is read in a buffer of its largest
// element. It knows what workbook parts use: elements, attributes, character data, entity
// and character references, CDATA, comments and processing instructions. Names are given
// without their namespace prefix. A document type declaration is refused: no workbook part
// has one, and its entities could make a small part large.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace valtriq::batch {

class XmlError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
// An element or a text longer than any workbook part holds.
class XmlTooLarge : public XmlError {
  public:
    using XmlError::XmlError;
};

class XmlReader {
  public:
    // Fills up to `size` bytes; 0 at the end of the document.
    using Source = std::function<std::size_t(char* out, std::size_t size)>;
    enum class Event { Start, End, Text, End_Of_Document };

    explicit XmlReader(Source source);
    // The whole document already in memory.
    explicit XmlReader(std::string_view document);

    // The next event. An empty element gives Start and then End. XmlError when the text is
    // not well formed (as far as this reader looks).
    Event next();

    // Of Start and End: the element's name without its prefix.
    std::string_view name() const { return name_; }
    // Of Start: an attribute's value, entities replaced; empty when it is absent.
    std::string_view attribute(std::string_view localName);
    bool hasAttribute(std::string_view localName) const;
    // The same by the name as written, prefix included ("calcext:value-type").
    std::string_view qualifiedAttribute(std::string_view name);
    // Of Text: the character data, references replaced and line ends made line feeds.
    std::string_view text();
    // Of Text: only blanks, tabs and line ends.
    bool isBlank() const;

    // Largest element or text the reader takes; beyond it the part is refused.
    static constexpr std::size_t kMaxToken = std::size_t{64} << 20;

  private:
    struct Attribute {
        std::string_view name;  // without the prefix
        std::string_view raw;   // as written
        std::string_view qualified;
    };
    bool fill(std::size_t keepFrom);
    std::size_t findIn(char c, std::size_t from);
    std::size_t findIn(std::string_view s, std::size_t from);
    Event startTag();
    void skipDeclaration(std::size_t at);
    std::string_view decoded(std::string_view raw, bool attribute);

    Source source_;
    std::string buffer_;
    std::size_t begin_ = 0;  // the unread bytes
    std::size_t end_ = 0;
    bool sourceEnded_ = false;
    bool pendingEnd_ = false;
    int depth_ = 0;
    bool rootSeen_ = false;

    std::string_view name_;
    std::vector<Attribute> attributes_;
    std::string_view rawText_;
    bool cdata_ = false;
    std::string scratch_;
    std::string nameCopy_;
};

}  // namespace valtriq::batch
