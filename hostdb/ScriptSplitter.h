#pragma once
// An SQL script cut into statements as isql reads it.

#include <string>
#include <string_view>
#include <vector>

namespace valtriq::hostdb {

// One run of a script up to and without its terminator: a statement, a SET TERM that
// changes the terminator, or only blanks and comments. The pieces of a script, each with
// its terminator, follow one another without gap and make up the whole script.
struct ScriptPiece {
    enum class Kind { Statement, SetTerm, Blank };
    Kind kind;
    std::size_t offset;
    std::size_t length;            // without the terminator
    std::size_t terminatorLength;  // 0 for the last piece when the script ends without one
};

// Throws valtriq::Error for a SET TERM whose terminator could never end a statement.
std::vector<ScriptPiece> scriptPieces(std::string_view script);

// The statements of a script, each without its terminator, SET TERM applied and left out.
// Blank statements (only comments or blanks) are left out too.
std::vector<std::string> splitScript(std::string_view script);

// The statement with leading blanks and comments removed, upper case: what it starts with.
std::string statementHead(std::string_view statement);

}  // namespace valtriq::hostdb
