// What valtriq-batch prints, written a row at a time: every field of a row by its name and
// type, and the very text the whole report would give dumped at once by the JSON library,
// so that scripts reading the output see no difference.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/valtriq-batch/ListJson.h"

namespace valtriq::batchtool {
namespace {

using batch::Field;

// Checks the JSON that writeReport() streams in two ways: parsed again, to look at keys, types and
// values, and as text, against a document that dumpedWhole() builds in memory from the same
// report. Rows and their results after a run are separate lists in the report, matched by index.
// The order of keys counts in both ways, so a new key, or a change in how a value is written, has
// to be made in writeReport() and in dumpedWhole() alike.
std::string written(const RunReport& report) {
    std::ostringstream out;
    writeReport(report, out);
    return out.str();
}

// The report as one document, dumped whole as the program printed it before it streamed.
std::string dumpedWhole(const RunReport& report) {
    Json rows = Json::array();
    for (std::size_t r = 0; r < report.rows.size(); ++r) {
        Json row = Json::object();
        // Keys go in by the order of listFields(), which is the order they are dumped in. A field
        // with no value still gets its key, with null, so every row has the same fields.
        for (const batch::FieldSpec& f : batch::listFields()) {
            const batch::ListValue v = report.rows.value(r, f.field);
            // Integers and doubles are stored apart because they print differently: 88 against
            // 88.0.
            if (const auto* i = std::get_if<long long>(&v))
                row[std::string(f.name)] = *i;
            else if (const auto* d = std::get_if<double>(&v))
                row[std::string(f.name)] = *d;
            else if (const auto* t = std::get_if<std::string>(&v))
                row[std::string(f.name)] = *t;
            else
                row[std::string(f.name)] = nullptr;
        }
        // No results at all means that no run was made, and the row ends with the list's own
        // fields.
        if (!report.shown.empty()) {
            // With 4 rows and 3 results, row 3 takes an empty result: its Resultado and prices are
            // null, but the keys are there.
            const batch::ShownResult result =
                r < report.shown.size() ? report.shown[r] : batch::ShownResult{};
            // Calculado is already among the list's fields, so this replaces its value in place
            // and adds no key. An empty mark leaves the list's own value standing.
            if (!result.mark.empty()) row["Calculado"] = result.mark;
            row["Resultado"] = result.text.empty() ? Json(nullptr) : Json(result.text);
            // The names count from 1: prices[0] becomes PrecoGravado1 and prices[5] PrecoGravado6.
            for (std::size_t k = 0; k < result.prices.size(); ++k)
                row["PrecoGravado" + std::to_string(k + 1)] =
                    result.prices[k] ? Json(*result.prices[k]) : Json(nullptr);
        }
        rows.push_back(std::move(row));
    }
    // The order of these assignments is the order of the keys in the text.
    Json out = Json::object();
    out["rows"] = rows;
    out["messages"] = report.messages;
    out["errors"] = report.errors;
    out["written"] = report.written;
    out["refused"] = report.refused;
    out["simulated"] = report.simulated;
    out["stoppedAt"] = report.stoppedAt ? Json(*report.stoppedAt) : Json(nullptr);
    // Two blanks of indent, and letters beyond ASCII left as they are. With replace, bytes that
    // are not valid UTF-8 become U+FFFD; the default handler would throw on them.
    return out.dump(2, ' ', false, Json::error_handler_t::replace);
}

TEST(ToolOutput, EveryFieldOfARowByNameWithItsType) {
    RunReport report;
    const std::size_t r = report.rows.append();
    report.rows.set(r, Field::Codigo, 1010011LL);
    report.rows.set(r, Field::NovoPreco2, 88.0);
    report.rows.set(r, Field::Produto, std::string("PASTILHA AÇÃO"));
    report.rows.set(r, Field::Preco1, 12.5);
    report.messages = {"Código 1 não encontrado"};
    const std::string text = written(report);
    const Json out = Json::parse(text);

    std::vector<std::string> top;
    for (const auto& [key, value] : out.items()) top.push_back(key);
    EXPECT_EQ(top, (std::vector<std::string>{"rows", "messages", "errors", "written", "refused",
                                             "simulated", "stoppedAt"}));
    ASSERT_EQ(out["rows"].size(), 1u);
    const Json& row = out["rows"][0];
    std::vector<std::string> keys, names;
    for (const auto& [key, value] : row.items()) keys.push_back(key);
    for (const batch::FieldSpec& f : batch::listFields()) names.emplace_back(f.name);
    // Compares order as well as names, and covers the fields this row never set.
    EXPECT_EQ(keys, names);
    // Looked for in the raw text, because once parsed 88 and 88.0 compare equal. The comma closes
    // the number, so 88.05 would not match.
    EXPECT_NE(text.find("\"NovoPreco2\": 88.0,"), std::string::npos) << "a float stays a float";
    // dump() shows how the number was written; compared as a value, 1010011.0 would pass too.
    EXPECT_EQ(row["Codigo"].dump(), "1010011");
    EXPECT_EQ(row["Preco1"].dump(), "12.5");
    EXPECT_EQ(row["Produto"], "PASTILHA AÇÃO");
    EXPECT_TRUE(row["Obs"].is_null());
    EXPECT_TRUE(row["Perc"].is_null());
    EXPECT_EQ(out["messages"][0], "Código 1 não encontrado");
    EXPECT_TRUE(out["errors"].is_array());
    EXPECT_EQ(out["written"], 0);
    EXPECT_TRUE(out["stoppedAt"].is_null());

    // Four different numbers, so that two counts written under each other's names would show.
    report.written = 7;
    report.refused = 2;
    report.simulated = 3;
    report.stoppedAt = 9;
    const Json stopped = Json::parse(written(report));
    EXPECT_EQ(stopped["written"], 7);
    EXPECT_EQ(stopped["refused"], 2);
    EXPECT_EQ(stopped["simulated"], 3);
    EXPECT_EQ(stopped["stoppedAt"], 9);
}

// After a run each row is as its result shows it: the mark it shows (a dry run's own), what
// the run made of it in words and the prices written to its code, after the list's fields.
TEST(ToolOutput, AfterARunEachRowTellsItsResult) {
    RunReport report;
    for (long long code : {1010011LL, 5010011LL, 1010028LL}) {
        const std::size_t r = report.rows.append();
        report.rows.set(r, Field::Codigo, code);
    }
    // Only the first two results are filled in below; the third stays empty, as for a row the run
    // did not reach.
    report.shown.resize(3);
    report.shown[0] = {{32.9, 34.9, 35.9, 39.9, 41.9, 44.9}, "SIMULADO", "simulado"};
    // Only the first price was written for this code; the other five must come out as null, not as
    // 0 or a missing key.
    report.shown[1] = {{29.9, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                       "SIMULADO",
                       "simulado pela referência 1010011 (registro 1)"};
    const Json rows = Json::parse(written(report))["rows"];
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : rows[0].items()) keys.push_back(key);
    std::vector<std::string> names;
    for (const batch::FieldSpec& f : batch::listFields()) names.emplace_back(f.name);
    // Only Resultado and the prices are new names: Calculado keeps its place among the list's
    // fields although the run gives its value.
    names.emplace_back("Resultado");
    for (int k = 1; k <= 6; ++k) names.push_back("PrecoGravado" + std::to_string(k));
    EXPECT_EQ(keys, names);
    EXPECT_EQ(rows[0]["Calculado"], "SIMULADO");
    EXPECT_EQ(rows[0]["Resultado"], "simulado");
    EXPECT_EQ(rows[0]["PrecoGravado6"].dump(), "44.9");
    EXPECT_EQ(rows[1]["Resultado"], "simulado pela referência 1010011 (registro 1)");
    EXPECT_EQ(rows[1]["PrecoGravado1"].dump(), "29.9");
    EXPECT_TRUE(rows[1]["PrecoGravado2"].is_null());
    // A row the run did not reach keeps its list mark and tells nothing.
    EXPECT_TRUE(rows[2]["Calculado"].is_null());
    EXPECT_TRUE(rows[2]["Resultado"].is_null());
    EXPECT_TRUE(rows[2]["PrecoGravado1"].is_null());
}

TEST(ToolOutput, TheStreamedReportIsTheTextOfTheWholeDocument) {
    struct Case {
        const char* what;
        RunReport report;
    };
    std::vector<Case> cases;
    // An empty report: the empty lists must also be laid out as the library does it.
    cases.push_back({"nothing at all", {}});

    RunReport full;
    // Values whose text is easy to get wrong: 0.1 + 0.2 needs 17 digits, -0.0 must keep its sign,
    // 5e-324 is the smallest positive double and the last one the largest finite. The others are
    // fractions, whole values and magnitudes from small to large.
    const double floats[] = {
        0.1 + 0.2, 1e20, -2.5e-7, 88.0, 1.0 / 3, -0.0,  123456789.125,
        5e-324,    1e-5, 1e15,    1e16, 1e21,    0.001, 1.7976931348623157e308};
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const std::size_t r = full.rows.append();
        full.rows.set(r, Field::Codigo, static_cast<long long>(1000000 + i));
        // Starts at the lowest 32-bit value, -2147483648, and goes up by one with each row.
        full.rows.set(r, Field::CodRef,
                      std::numeric_limits<int>::min() + static_cast<long long>(i));
        full.rows.set(r, Field::NovoPreco1, floats[i]);
        // Quotes, a backslash, control characters with and without a short escape, and characters
        // of one to four bytes in UTF-8.
        full.rows.set(r, Field::Produto, std::string("PEÇA \"X\" \\ / \t\n\r\b\f\x01\x1f\x7f € 𝄞"));
        // Even rows hold an empty string, which must be written as "" and not as the null of an
        // unset field.
        full.rows.set(r, Field::Obs, std::string(i % 2 ? "-" : ""));
        full.rows.set(r, Field::Calculado, std::string(i % 3 ? "SIM" : "NÃO"));
    }
    full.rows.append();  // a row of nulls
    full.messages = {"Código 1 não encontrado", "bytes \xFF\xFE of no text", ""};
    full.errors.push_back({{"type", "EListFileError"}, {"text", "linha 1\nlinha 2"}});
    // A lone first byte of a two-byte character, so the text ends in the middle of a sequence.
    full.errors.push_back({{"type", "Exception"}, {"text", "\xC3"}});
    full.written = 6;
    full.refused = 3;
    full.stoppedAt = 9;
    cases.push_back({"rows, messages and errors", std::move(full)});

    RunReport afterRun;
    for (long long code : {1010011LL, 5010011LL, 1010028LL, 1010035LL}) {
        const std::size_t r = afterRun.rows.append();
        afterRun.rows.set(r, Field::Codigo, code);
        afterRun.rows.set(r, Field::Calculado, std::string("NÃO"));
    }
    afterRun.shown.resize(3);  // the last row beyond what the run shows
    afterRun.shown[0] = {{32.9, 1e20, 0.1 + 0.2, 88.0, 41.9, 44.9}, "SIMULADO", "simulado"};
    // The empty mark leaves the NÃO set above in Calculado, and the text mixes quotes, a line
    // break and an invalid byte.
    afterRun.shown[1] = {{29.9, std::nullopt, std::nullopt, std::nullopt, std::nullopt, -0.0},
                         "",
                         "gravado pela referência 1010011 (registro 1) \"x\"\n\xFF"};
    afterRun.simulated = 1;
    cases.push_back({"rows after a run", std::move(afterRun)});

    // A single row is both first and last, so no comma may follow it.
    RunReport rowsOnly;
    rowsOnly.rows.append();
    cases.push_back({"one row of nulls", std::move(rowsOnly)});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Compared as text, not as parsed JSON, so that spacing, key order, escapes and number
        // format all count.
        EXPECT_EQ(written(c.report), dumpedWhole(c.report));
    }
}

}  // namespace
}  // namespace valtriq::batchtool
