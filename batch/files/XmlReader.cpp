/*
 * Splits XML into start, end and text events while holding only a window of the document in one
 * buffer. next() looks at the bytes from begin_, and when a token is cut off, fill() moves the
 * unread part to the front and adds more from the source. Names, attributes and raw text are views
 * into that buffer, so they hold only until the following next(). References and line ends are
 * decoded when a value is asked for, not while scanning.
 */
#include "batch/files/XmlReader.h"

#include <cstring>
#include <string>

#include "batch/list/Utf8Text.h"

namespace valtriq::batch {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr std::size_t kFirstBuffer = std::size_t{1} << 20;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// "x:row" gives "row", and a name without a prefix is returned whole. The result is a view into
// the same characters.
std::string_view localName(std::string_view name) {
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// A character or entity reference at the start of `s` (after the '&'), appended to `out`;
// the characters it took, with its ';'.
std::size_t reference(std::string_view s, std::string& out) {
    const std::size_t semicolon = s.find(';');
    // The limit keeps a stray '&' from taking distant text as its name; the longest numeric form
    // without leading zeros, "#x10FFFF", has 8 characters.
    if (semicolon == std::string_view::npos || semicolon == 0 || semicolon > 12)
        throw XmlError("a broken reference");
    const std::string_view r = s.substr(0, semicolon);
    if (r == "lt") {
        out.push_back('<');
    } else if (r == "gt") {
        out.push_back('>');
    } else if (r == "amp") {
        out.push_back('&');
    } else if (r == "quot") {
        out.push_back('"');
    } else if (r == "apos") {
        out.push_back('\'');
    } else if (r[0] == '#') {
        const bool hex = r.size() > 1 && (r[1] == 'x' || r[1] == 'X');
        unsigned long c = 0;
        std::size_t digits = 0;
        for (std::size_t i = hex ? 2 : 1; i < r.size(); ++i, ++digits) {
            const char d = r[i];
            int v = -1;
            if (d >= '0' && d <= '9') v = d - '0';
            if (hex && d >= 'a' && d <= 'f') v = d - 'a' + 10;
            if (hex && d >= 'A' && d <= 'F') v = d - 'A' + 10;
            if (v < 0) throw XmlError("a broken character reference");
            c = c * (hex ? 16 : 10) + static_cast<unsigned long>(v);
            // Tested after each digit, so c cannot overflow however many digits follow. For
            // "#x41;" c goes 4, then 4 * 16 + 1 = 65, which is "A".
            if (c > 0x10FFFF) throw XmlError("a character reference past Unicode");
        }
        if (digits == 0 || c == 0 || (c >= 0xD800 && c <= 0xDFFF))
            throw XmlError("a broken character reference");
        appendUtf8(out, static_cast<char32_t>(c));
    } else {
        throw XmlError("an unknown entity &" + std::string(r) + ";");
    }
    // Counts the ';' but not the '&': "lt;" gives 3.
    return semicolon + 1;
}

}  // namespace

XmlReader::XmlReader(Source source) : source_(std::move(source)) {
    buffer_.resize(kFirstBuffer);
}

// Copies the document into the buffer and marks the source as ended, so fill() returns before it
// could call the empty source_.
XmlReader::XmlReader(std::string_view document)
    : buffer_(document), end_(document.size()), sourceEnded_(true) {}

// Callers pass begin_, so the unread bytes move to offset 0. Any position or view taken earlier is
// stale afterwards, even when this returns false, so callers keep offsets relative to begin_.
bool XmlReader::fill(std::size_t keepFrom) {
    if (sourceEnded_) return false;
    if (keepFrom > 0) {
        std::memmove(buffer_.data(), buffer_.data() + keepFrom, end_ - keepFrom);
        end_ -= keepFrom;
        begin_ -= keepFrom;
    }
    // Still full after the move means one token fills the whole buffer. It doubles from 1 MiB up
    // to 64 MiB, and a token that needs more is refused.
    if (end_ == buffer_.size()) {
        if (buffer_.size() >= kMaxToken)
            throw XmlTooLarge("an element or a text longer than " + std::to_string(kMaxToken) +
                              " bytes");
        buffer_.resize(buffer_.size() * 2);
    }
    const std::size_t got = source_(buffer_.data() + end_, buffer_.size() - end_);
    if (got == 0) {
        sourceEnded_ = true;
        return false;
    }
    end_ += got;
    return true;
}

std::size_t XmlReader::findIn(char c, std::size_t from) {
    for (;;) {
        if (from < end_) {
            const void* p = std::memchr(buffer_.data() + from, c, end_ - from);
            if (p != nullptr)
                return static_cast<std::size_t>(static_cast<const char*>(p) - buffer_.data());
        }
        // Everything up to end_ has been searched, so the search resumes at the first new byte,
        // wherever the move has put it.
        const std::size_t offset = end_ - begin_;
        if (!fill(begin_)) return kNone;
        from = begin_ + offset;
    }
}

std::size_t XmlReader::findIn(std::string_view s, std::size_t from) {
    for (;;) {
        const std::size_t at = std::string_view(buffer_.data(), end_).find(s, from);
        if (at != std::string_view::npos) return at;
        // Steps back s.size() - 1 bytes, as the mark may be split between two reads: with "--" at
        // the end of the buffer, the ">" of "-->" can come with the next piece.
        const std::size_t offset = end_ - begin_ >= s.size() ? end_ - begin_ - s.size() + 1 : 0;
        if (!fill(begin_)) return kNone;
        from = begin_ + offset;
    }
}

XmlReader::Event XmlReader::next() {
    // The second half of an empty element such as <c/>. name_ is still the one its Start gave, as
    // nothing has been read since.
    if (pendingEnd_) {
        pendingEnd_ = false;
        --depth_;
        return Event::End;
    }
    for (;;) {
        if (begin_ == end_ && !fill(begin_)) {
            if (depth_ != 0 || !rootSeen_) throw XmlError("the document ends early");
            return Event::End_Of_Document;
        }
        if (buffer_[begin_] != '<') {
            std::size_t at = findIn('<', begin_);
            // No further '<': the rest of the document is the text. Inside an element it is still
            // given, and the following call reports the early end.
            if (at == kNone) at = end_;
            rawText_ = std::string_view(buffer_.data() + begin_, at - begin_);
            cdata_ = false;
            begin_ = at;
            if (depth_ == 0) {
                // A byte order mark before the root element is dropped, as it would otherwise
                // count as text outside it.
                if (!rootSeen_ && rawText_.substr(0, 3) == "\xEF\xBB\xBF")
                    rawText_.remove_prefix(3);
                if (!isBlank()) throw XmlError("text outside the document's element");
                continue;
            }
            return Event::Text;
        }
        // Enough to tell a comment, CDATA or declaration from a tag.
        while (end_ - begin_ < 9 && fill(begin_)) {
        }
        const std::string_view head(buffer_.data() + begin_,
                                    std::min<std::size_t>(end_ - begin_, 9));
        if (head.substr(0, 2) == "<?") {
            skipDeclaration(findIn("?>", begin_ + 2));
            continue;
        }
        if (head.substr(0, 4) == "<!--") {
            skipDeclaration(findIn("-->", begin_ + 4));
            continue;
        }
        if (head == "<![CDATA[") {
            const std::size_t at = findIn("]]>", begin_ + 9);
            if (at == kNone) throw XmlError("an open CDATA section");
            // The 9 characters of the opening mark are left out. CDATA comes as a Text event of
            // its own, so one element's text can arrive in several events that the caller must
            // join.
            rawText_ = std::string_view(buffer_.data() + begin_ + 9, at - begin_ - 9);
            cdata_ = true;
            begin_ = at + 3;
            if (depth_ == 0) throw XmlError("CDATA outside the document's element");
            return Event::Text;
        }
        // Refuses whatever else starts with "<!", so no entity can be declared and reference()
        // needs only the five predefined names.
        if (head.substr(0, 2) == "<!") throw XmlError("a document type declaration");
        if (head.substr(0, 2) == "</") {
            const std::size_t at = findIn('>', begin_);
            if (at == kNone) throw XmlError("an open end tag");
            std::string_view n(buffer_.data() + begin_ + 2, at - begin_ - 2);
            while (!n.empty() && isSpace(n.back())) n.remove_suffix(1);
            name_ = localName(n);
            begin_ = at + 1;
            if (--depth_ < 0) throw XmlError("an end tag without its start");
            return Event::End;
        }
        return startTag();
    }
}

// Takes the position of "?>" or "-->"; its first character tells which, and so whether 2 or 3
// characters are to be passed.
void XmlReader::skipDeclaration(std::size_t at) {
    if (at == kNone) throw XmlError("an open declaration or comment");
    const std::size_t close = buffer_[at] == '?' ? 2 : 3;
    begin_ = at + close;
}

XmlReader::Event XmlReader::startTag() {
    if (depth_ == 0 && rootSeen_) throw XmlError("a second document element");
    std::size_t i = begin_ + 1;
    char quote = 0;
    // Looks for the '>' that closes the tag, passing over those inside quotes, as in a="x>y".
    // Nothing is parsed until the whole tag is in the buffer.
    for (;;) {
        if (i >= end_) {
            const std::size_t offset = i - begin_;
            if (!fill(begin_)) throw XmlError("an open tag");
            i = begin_ + offset;
            continue;
        }
        if (quote != 0) {
            const void* q = std::memchr(buffer_.data() + i, quote, end_ - i);
            if (q == nullptr) {
                i = end_;
                continue;
            }
            i = static_cast<std::size_t>(static_cast<const char*>(q) - buffer_.data()) + 1;
            quote = 0;
            continue;
        }
        const char c = buffer_[i];
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            break;
        }
        ++i;
    }
    // Pointers are taken only now: fill() is not called again in this method, so they and the
    // views made from them stay valid.
    const char* p = buffer_.data() + begin_ + 1;
    const char* const tagEnd = buffer_.data() + i;
    // A '/' just before '>' means an empty element. In <a b="x/"> the character there is the
    // quote, so a value ending in '/' is not mistaken for one.
    const bool empty = tagEnd > p && tagEnd[-1] == '/';
    const char* const last = empty ? tagEnd - 1 : tagEnd;
    const char* nameEnd = p;
    while (nameEnd < last && !isSpace(*nameEnd)) ++nameEnd;
    if (nameEnd == p) throw XmlError("a tag without a name");
    name_ = localName(std::string_view(p, static_cast<std::size_t>(nameEnd - p)));
    attributes_.clear();
    for (p = nameEnd;;) {
        while (p < last && isSpace(*p)) ++p;
        if (p >= last) break;
        const char* an = p;
        while (p < last && *p != '=' && !isSpace(*p)) ++p;
        const std::string_view attrName(an, static_cast<std::size_t>(p - an));
        while (p < last && isSpace(*p)) ++p;
        if (p >= last || *p != '=') throw XmlError("an attribute without a value");
        ++p;
        while (p < last && isSpace(*p)) ++p;
        if (p >= last || (*p != '"' && *p != '\'')) throw XmlError("an unquoted attribute");
        const char q = *p++;
        const char* value = p;
        while (p < last && *p != q) ++p;
        if (p >= last) throw XmlError("an open attribute value");
        attributes_.push_back({localName(attrName),
                               std::string_view(value, static_cast<std::size_t>(p - value)),
                               attrName});
        ++p;
    }
    begin_ = i + 1;
    ++depth_;
    rootSeen_ = true;
    // The depth has gone up for an empty element as well; the next call takes it down again when
    // it gives the End.
    pendingEnd_ = empty;
    return Event::Start;
}

bool XmlReader::hasAttribute(std::string_view localName) const {
    for (const Attribute& a : attributes_)
        if (a.name == localName) return true;
    return false;
}

// The first match in tag order wins: with id="1" r:id="rId2", "id" gives "1", and
// qualifiedAttribute is needed for the other. A value with references is decoded into nameCopy_,
// which the next such value overwrites.
std::string_view XmlReader::attribute(std::string_view localName) {
    for (const Attribute& a : attributes_)
        if (a.name == localName) return decoded(a.raw, true);
    return {};
}

std::string_view XmlReader::qualifiedAttribute(std::string_view name) {
    for (const Attribute& a : attributes_)
        if (a.qualified == name) return decoded(a.raw, true);
    return {};
}

std::string_view XmlReader::text() {
    return decoded(rawText_, false);
}

bool XmlReader::isBlank() const {
    for (char c : rawText_)
        if (!isSpace(c)) return false;
    return true;
}

std::string_view XmlReader::decoded(std::string_view raw, bool attribute) {
    // cdata_ describes the last text, not the tag, so attributes ignore it. In CDATA an '&' is an
    // ordinary character.
    const bool references = !cdata_ || attribute;
    // With nothing to replace, the view into the buffer is returned without a copy.
    if (raw.find_first_of(references ? "&\r" : "\r") == std::string_view::npos) return raw;
    std::string& out = attribute ? nameCopy_ : scratch_;
    out.clear();
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '&' && references) {
            // Lands on the ';', which the loop's own step then passes: for "&lt;" i goes from 0 to
            // 3, then 4.
            i += reference(raw.substr(i + 1), out);
        } else if (c == '\r') {
            // "\r\n" and a lone "\r" both become one line feed. A carriage return written as &#13;
            // is added by reference() and stays.
            out.push_back('\n');
            if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace valtriq::batch
