// SQL scripts of any text: the splitter ends, its pieces follow one another and make up
// the whole script, and a statement cut out after the last SET TERM before it and ended
// there splits back to itself.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "hostdb/ScriptSplitter.h"
#include "model/Errors.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace valtriq::hostdb;

namespace {

// The third word of a SET TERM statement.
std::string namedTerminator(std::string_view text) {
    const std::string head = statementHead(text);
    std::istringstream words{std::string(text.substr(text.size() - head.size()))};
    std::string set, term, terminator;
    words >> set >> term >> terminator;
    return terminator;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptPiece> pieces;
    try {
        pieces = scriptPieces(script);
    } catch (const valtriq::Error&) {
        return 0;  // a SET TERM that names no usable terminator, refused
    }
    std::size_t at = 0;
    std::string terminator = ";";
    std::size_t lastSetTermEnd = 0;  // where the terminator in force was set
    std::vector<std::string> statements, statementsBeforeThat;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const ScriptPiece& p = pieces[i];
        FUZZ_CHECK(p.offset == at);
        FUZZ_CHECK(p.offset + p.length + p.terminatorLength <= script.size());
        const std::string_view text = script.substr(p.offset, p.length);
        const std::string_view ends = script.substr(p.offset + p.length, p.terminatorLength);
        FUZZ_CHECK(p.terminatorLength == 0 ? i + 1 == pieces.size() : ends == terminator);
        FUZZ_CHECK((p.kind == ScriptPiece::Kind::Blank) == statementHead(text).empty());
        at = p.offset + p.length + p.terminatorLength;
        if (p.kind == ScriptPiece::Kind::Statement) {
            if (p.terminatorLength > 0) {
                std::vector<std::string> expected = statementsBeforeThat;
                expected.emplace_back(text);
                const std::string alone =
                    std::string(script.substr(0, lastSetTermEnd)) + std::string(text) + terminator;
                FUZZ_CHECK(splitScript(alone) == expected);
            }
            statements.emplace_back(text);
        } else if (p.kind == ScriptPiece::Kind::SetTerm) {
            FUZZ_CHECK(statementHead(text).starts_with("SET"));
            terminator = namedTerminator(text);
            FUZZ_CHECK(!terminator.empty());
            lastSetTermEnd = at;
            statementsBeforeThat = statements;
        }
    }
    FUZZ_CHECK(at == script.size());
    FUZZ_CHECK(splitScript(script) == statements);
    return 0;
}
