// Runs case files through the real valtriq-calc program and compares what it prints with
// values worked out by hand (each expected file says how in its "why").

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/CommandOutput.h"

namespace {

using nlohmann::json;
using valtriq::test::CommandOutput;
using valtriq::test::runCommand;
using valtriq::test::shellQuoted;

json runProgram(const std::string& casePath) {
    return json::parse(
        runCommand(std::string(VALTRIQ_CALC_PROGRAM) + " " + shellQuoted(casePath)).text);
}

json readJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    return json::parse(in);
}

// "179,04" as the number the program prints beside it.
double numberOf(std::string text) {
    // Every comma becomes a dot, so the text must have no thousands separator: "1.234,50" would
    // turn into "1.234.50" and be read as 1.234.
    for (char& c : text)
        if (c == ',') c = '.';
    return std::stod(text);
}

class CalcCase : public ::testing::TestWithParam<const char*> {};

TEST_P(CalcCase, PrintsTheHandWorkedResult) {
    const std::string name = GetParam();
    const json out = runProgram(std::string(VALTRIQ_CALC_CASES) + "/cases/" + name + ".json");
    const json expected = readJson(std::string(VALTRIQ_CALC_CASES) + "/expected/" + name + ".json");
    for (const auto& [field, text] : expected["fields"].items()) {
        ASSERT_TRUE(out["fields"].contains(field)) << field;
        EXPECT_EQ(out["fields"][field]["text"], text) << field;
        EXPECT_EQ(out["fields"][field]["value"].get<double>(), numberOf(text)) << field;
    }
    for (const auto& [field, locked] : expected["locked"].items())
        EXPECT_EQ(out["locked"][field], locked) << field;
    EXPECT_EQ(out["eLucroColour"], expected["eLucroColour"]);
    EXPECT_EQ(out["messages"], expected["messages"]);
    // The errors the window's handler would report; a case names those it has.
    EXPECT_EQ(out["errors"], expected.value("errors", json::array()));
}

INSTANTIATE_TEST_SUITE_P(Cases, CalcCase,
                         ::testing::Values("varens-regular", "varens-ladder", "sirfa-imported",
                                           "varens-typed-icms", "manual-calculation",
                                           "manual-calculation-button", "ltm1-bicycle-store-ladder",
                                           "varens-reload", "varens-unknown-code"),
                         [](const auto& p) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "varens-ladder" becomes "varens_ladder".
                             std::string n = p.param;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

// A case that does not fit the format is refused with a reason, not run.
TEST(CalcProgram, RefusesABrokenCase) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {R"({"store": "VARENS", "code": "1", "events": []})", "the case has no product row"},
        // Without its code the row would answer to no code at all.
        {R"({"store": "VARENS", "code": "1", "product": {"Nome": "X"}})",
         "the product row has no whole-number Codigo"},
    };
    const std::string path = ::testing::TempDir() + "broken-case.json";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(path) << c.text;
        const CommandOutput out =
            runCommand(std::string(VALTRIQ_CALC_PROGRAM) + " " + shellQuoted(path) + " 2>&1");
        EXPECT_NE(out.status, 0);
        EXPECT_NE(out.text.find(c.reason), std::string::npos) << out.text;
    }
}

}  // namespace
