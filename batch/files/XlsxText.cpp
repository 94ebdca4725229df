/*
 * Turns the string elements of an .xlsx into plain text. readRichText joins the text runs of one
 * element and then resolves the escapes in what it added, while SharedStrings::read calls it for
 * each <si> and packs the results end to end. Both depend on the reader's position: readRichText
 * starts just after the element's start and consumes its end.
 */
#include "batch/files/XlsxText.h"

#include "batch/list/Utf8Text.h"

namespace valtriq::batch {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// _xHHHH_ as the character it stands for, from `from` on.
void unescapeFrom(std::string& text, std::size_t from) {
    std::string out = text.substr(0, from);
    for (std::size_t i = from; i < text.size(); ++i) {
        // An escape takes 7 characters, so the last one is at i + 6. Output is not scanned again:
        // "_x005F_x0041_" gives "_" for its first 7 characters, and the rest is copied, leaving
        // "_x0041_".
        if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_') {
            unsigned c = 0;
            bool hex = true;
            for (std::size_t k = 2; k < 6; ++k) {
                const int v = hexValue(text[i + k]);
                if (v < 0) hex = false;
                c = c * 16 + static_cast<unsigned>(v < 0 ? 0 : v);
            }
            // Half of a surrogate pair is no character by itself, so such an escape stays as
            // written.
            if (hex && (c < 0xD800 || c > 0xDFFF)) {
                appendUtf8(out, static_cast<char32_t>(c));
                i += 6;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    text = std::move(out);
}

}  // namespace

void readRichText(XmlReader& reader, std::string& out) {
    // Text that out already held lies before this point and is not unescaped.
    const std::size_t start = out.size();
    int depth = 0;
    int skipFrom = 0;  // the depth of the phonetic guide being left out, 0 when none
    bool inText = false;
    for (;;) {
        switch (reader.next()) {
            case XmlReader::Event::Start:
                ++depth;
                if (skipFrom != 0) break;
                if (reader.name() == "rPh")
                    skipFrom = depth;
                else if (reader.name() == "t")
                    inText = true;
                break;
            case XmlReader::Event::End:
                // At depth 0 this is the end of the caller's own element, since its start was
                // never counted here.
                if (depth == 0) {
                    const std::size_t escape = out.find("_x", start);
                    if (escape != std::string::npos) unescapeFrom(out, escape);
                    return;
                }
                // Compared before depth goes down, so it matches the end of the same rPh that set
                // it; a <t> nested inside cannot clear it.
                if (skipFrom == depth) skipFrom = 0;
                if (reader.name() == "t") inText = false;
                --depth;
                break;
            case XmlReader::Event::Text:
                if (inText && skipFrom == 0) out += reader.text();
                break;
            case XmlReader::Event::End_Of_Document:
                throw XmlError("the document ends inside a text");
        }
    }
}

void SharedStrings::read(XmlReader& reader) {
    std::string text;
    for (auto e = reader.next(); e != XmlReader::Event::End_Of_Document; e = reader.next()) {
        if (e != XmlReader::Event::Start || reader.name() != "si") continue;
        text.clear();
        readRichText(reader, text);
        chars_ += text;
        // An empty <si> is recorded too, which keeps the later indexes right: "ab", "" and "c"
        // give the ends 2, 2, 3.
        ends_.push_back(chars_.size());
    }
}

}  // namespace valtriq::batch
