// The pull reader of workbook parts over any bytes: read whole or fed in pieces of any size
// (as an inflating zip entry feeds it), it gives the same events, or fails the same way,
// and it fails only as an XmlError.
//
// Input: the first byte sets the size of the pieces (1 to 256); the rest is the document.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/files/XmlReader.h"
#include "tests/fuzz/FuzzCheck.h"

using valtriq::batch::XmlError;
using valtriq::batch::XmlReader;

namespace {

// The events of a document, each as its kind, its name or text, and its attributes' count;
// the last one "error" when the reader refused the document.
std::vector<std::string> eventsOf(XmlReader& reader) {
    std::vector<std::string> events;
    try {
        for (int i = 0; i < 100000; ++i) {
            const XmlReader::Event e = reader.next();
            if (e == XmlReader::Event::End_Of_Document) {
                events.emplace_back("end of document");
                break;
            }
            if (e == XmlReader::Event::Text) {
                events.push_back("text " + std::string(reader.text()));
            } else {
                std::string event =
                    (e == XmlReader::Event::Start ? "start " : "end ") + std::string(reader.name());
                if (e == XmlReader::Event::Start)
                    event += " a=" + std::string(reader.attribute("a"));
                events.push_back(event);
            }
        }
    } catch (const XmlError&) {
        events.emplace_back("error");
    }
    return events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = static_cast<std::size_t>(data[0]) + 1;
    const std::string_view document(reinterpret_cast<const char*>(data + 1), size - 1);

    XmlReader whole(document);
    std::size_t at = 0;
    XmlReader streamed([&](char* out, std::size_t room) {
        const std::size_t n = std::min({piece, room, document.size() - at});
        document.copy(out, n, at);
        at += n;
        return n;
    });
    // A text is whole up to the next tag either way: the pieces change nothing.
    FUZZ_CHECK(eventsOf(whole) == eventsOf(streamed));
    return 0;
}
