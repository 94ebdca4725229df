// Lists saved with their change log: the rows come as the log leaves them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/files/ListFile.h"
#include "tests/batch/ListFileFixture.h"

namespace valtriq::batch {
namespace {

using test::packet;

// A negative state leaves the RowState attribute out; 0 is written like any other state.
std::string row(int state, int codigo, const char* produto) {
    std::string r = "<ROW";
    if (state >= 0) r += " RowState=\"" + std::to_string(state) + "\"";
    return r + " Codigo=\"" + std::to_string(codigo) + "\" Produto=\"" + produto + "\"/>";
}

// nullptr stands for a file without a log, not for an empty log.
std::string params(const char* log) {
    return log == nullptr ? "<PARAMS/>"
                          : std::string("<PARAMS CHANGE_LOG=\"") + log + "\" LCID=\"1046\"/>";
}

std::vector<std::string> rowsOf(const BatchList& list) {
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < list.size(); ++r)
        rows.push_back(list.text(r, Field::Codigo) + " " + list.text(r, Field::Produto));
    return rows;
}

TEST(ChangeLog, RowsComeAsTheLogLeavesThem) {
    struct Case {
        const char* what;
        std::string rows;
        const char* log;
        std::vector<std::string> expected;
    };
    // The log is read in groups of three numbers: a row, the row it replaces or 0, and the kind of
    // change. In "3 1 8 4 3 8" row 3 replaces row 1 and row 4 replaces row 3, so A3 ends up in row
    // 1's place, ahead of B. Without a log the row states decide, and a change stands right after
    // its original.
    const Case cases[] = {
        {"inserted rows",
         row(4, 1, "A") + row(4, 2, "B") + row(4, 3, "C"),
         "1 0 4 2 0 4 3 0 4",
         {"1 A", "2 B", "3 C"}},
        {"no log, no states", row(-1, 1, "A") + row(-1, 2, "B"), nullptr, {"1 A", "2 B"}},
        {"a change right after its original, no log",
         row(1, 1, "A") + row(8, 1, "A2") + row(0, 2, "B"),
         nullptr,
         {"1 A2", "2 B"}},
        {"a change at the end takes its original's place",
         row(5, 1, "A") + row(4, 2, "B") + row(8, 1, "A2"),
         "1 0 4 2 0 4 3 1 8",
         {"1 A2", "2 B"}},
        {"a deleted row",
         row(0, 1, "A") + row(2, 2, "B") + row(4, 3, "C"),
         nullptr,
         {"1 A", "3 C"}},
        {"changed, then deleted",
         row(1, 1, "A") + row(10, 1, "A2") + row(4, 2, "B"),
         nullptr,
         {"2 B"}},
        {"changed twice, no log",
         row(1, 1, "A") + row(9, 1, "A2") + row(8, 1, "A3"),
         nullptr,
         {"1 A3"}},
        {"changed twice, with the log",
         row(5, 1, "A") + row(4, 2, "B") + row(9, 1, "A2") + row(8, 1, "A3"),
         "1 0 4 2 0 4 3 1 8 4 3 8",
         {"1 A3", "2 B"}},
        {"an original left without its change",
         row(1, 1, "A") + row(4, 2, "B"),
         nullptr,
         {"1 A", "2 B"}},
        {"a deletion in the log", row(0, 1, "A") + row(0, 2, "B"), "2 0 2", {"1 A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rowsOf(parseListFile(packet(c.rows, params(c.log)), "lista.xml")), c.expected);
    }
}

// Three rows meet one bad log at a time: an incomplete group, a row 7 that does not exist, a row 2
// changing the later row 3, no numbers, two changes of row 1, and a row 0 where counting starts at
// 1.
TEST(ChangeLog, ALogThatDoesNotFitTheRowsIsRefused) {
    const std::string rows = row(1, 1, "A") + row(8, 1, "A2") + row(4, 2, "B");
    for (const char* log : {"1 0", "1 0 4 7 0 4", "2 3 8", "x y z", "1 0 4 2 1 8 3 1 8", "0 0 4"}) {
        SCOPED_TRACE(log);
        try {
            parseListFile(packet(rows, params(log)), "lista.xml");
            ADD_FAILURE() << "read";
        } catch (const ListFileError& e) {
            // The message must name CHANGE_LOG, so a refusal for another reason does not pass.
            EXPECT_NE(std::string(e.what()).find("CHANGE_LOG"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace valtriq::batch
