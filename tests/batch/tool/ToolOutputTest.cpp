// What valtriq-batch prints, written a row at a time: every field of a row by its name and
// type, and the very text the whole report would give dumped at once by the JSON library,
// so that scripts reading the output see no difference.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tools/valtriq-batch/ListJson.h"

namespace valtriq::batchtool {
namespace {

using batch::Field;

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
        for (const batch::FieldSpec& f : batch::listFields()) {
            const batch::ListValue v = report.rows.value(r, f.field);
            if (const auto* i = std::get_if<long long>(&v))
                row[std::string(f.name)] = *i;
            else if (const auto* d = std::get_if<double>(&v))
                row[std::string(f.name)] = *d;
            else if (const auto* t = std::get_if<std::string>(&v))
                row[std::string(f.name)] = *t;
            else
                row[std::string(f.name)] = nullptr;
        }
        rows.push_back(std::move(row));
    }
    Json out = Json::object();
    out["rows"] = rows;
    out["messages"] = report.messages;
    out["errors"] = report.errors;
    out["written"] = report.written;
    out["refused"] = report.refused;
    out["stoppedAt"] = report.stoppedAt ? Json(*report.stoppedAt) : Json(nullptr);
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
                                             "stoppedAt"}));
    ASSERT_EQ(out["rows"].size(), 1u);
    const Json& row = out["rows"][0];
    std::vector<std::string> keys, names;
    for (const auto& [key, value] : row.items()) keys.push_back(key);
    for (const batch::FieldSpec& f : batch::listFields()) names.emplace_back(f.name);
    EXPECT_EQ(keys, names);
    EXPECT_NE(text.find("\"NovoPreco2\": 88.0,"), std::string::npos) << "a float stays a float";
    EXPECT_EQ(row["Codigo"].dump(), "1010011");
    EXPECT_EQ(row["Preco1"].dump(), "12.5");
    EXPECT_EQ(row["Produto"], "PASTILHA AÇÃO");
    EXPECT_TRUE(row["Obs"].is_null());
    EXPECT_TRUE(row["Perc"].is_null());
    EXPECT_EQ(out["messages"][0], "Código 1 não encontrado");
    EXPECT_TRUE(out["errors"].is_array());
    EXPECT_EQ(out["written"], 0);
    EXPECT_TRUE(out["stoppedAt"].is_null());
}

TEST(ToolOutput, TheStreamedReportIsTheTextOfTheWholeDocument) {
    struct Case {
        const char* what;
        RunReport report;
    };
    std::vector<Case> cases;
    cases.push_back({"nothing at all", {}});

    RunReport full;
    const double floats[] = {
        0.1 + 0.2, 1e20, -2.5e-7, 88.0, 1.0 / 3, -0.0,  123456789.125,
        5e-324,    1e-5, 1e15,    1e16, 1e21,    0.001, 1.7976931348623157e308};
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const std::size_t r = full.rows.append();
        full.rows.set(r, Field::Codigo, static_cast<long long>(1000000 + i));
        full.rows.set(r, Field::CodRef,
                      std::numeric_limits<int>::min() + static_cast<long long>(i));
        full.rows.set(r, Field::NovoPreco1, floats[i]);
        full.rows.set(r, Field::Produto, std::string("PEÇA \"X\" \\ / \t\n\r\b\f\x01\x1f\x7f € 𝄞"));
        full.rows.set(r, Field::Obs, std::string(i % 2 ? "-" : ""));
        full.rows.set(r, Field::Calculado, std::string(i % 3 ? "SIM" : "NÃO"));
    }
    full.rows.append();  // a row of nulls
    full.messages = {"Código 1 não encontrado", "bytes \xFF\xFE of no text", ""};
    full.errors.push_back({{"type", "EListFileError"}, {"text", "linha 1\nlinha 2"}});
    full.errors.push_back({{"type", "Exception"}, {"text", "\xC3"}});
    full.written = 6;
    full.refused = 3;
    full.stoppedAt = 9;
    cases.push_back({"rows, messages and errors", std::move(full)});

    RunReport rowsOnly;
    rowsOnly.rows.append();
    cases.push_back({"one row of nulls", std::move(rowsOnly)});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(written(c.report), dumpedWhole(c.report));
    }
}

}  // namespace
}  // namespace valtriq::batchtool
