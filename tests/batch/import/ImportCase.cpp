/*
 * Runs one import case described in JSON and compares the outcome with what the case expects. The
 * products, the column layout and the sheet's cells are put into a new ImportScene first, since
 * the import works from all three; the import then fills the scene's list and reports its progress
 * through a callback. Only the expectations a case names are compared, apart from the error, which
 * is compared each time. A case with the wrong shape throws instead of failing an expectation.
 */
#include "tests/batch/import/ImportCase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "tests/batch/CaseFolder.h"
#include "tests/batch/import/ImportFixture.h"

namespace valtriq::test {

using namespace valtriq::batch;

namespace {

// readLayout looks for sections only through this list, so a group left out here would have its
// section skipped.
constexpr PriceGroup kGroups[] = {PriceGroup::Normal, PriceGroup::T50000, PriceGroup::T60000,
                                  PriceGroup::T70000, PriceGroup::T80000, PriceGroup::T90000};

// Positions matter: ["S", "T"] for six letters sets the first two and leaves the other four empty,
// while a seventh letter throws.
template <std::size_t N>
std::array<std::string, N> letters(const Json& given, const char* what) {
    if (!given.is_array() || given.size() > N)
        throw std::runtime_error(std::string(what) + " takes up to " + std::to_string(N) +
                                 " letters");
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < given.size(); ++i) out[i] = given[i].get<std::string>();
    return out;
}

template <std::size_t N>
std::array<double, N> numbers(const Json& given, const char* what) {
    if (!given.is_array() || given.size() > N)
        throw std::runtime_error(std::string(what) + " takes up to " + std::to_string(N) +
                                 " numbers");
    // The braces set each place to 0 first; without them the places a short list leaves out would
    // hold indeterminate values. With six places, [10, 11] gives 10, 11, 0, 0, 0, 0.
    std::array<double, N> out{};
    for (std::size_t i = 0; i < given.size(); ++i) out[i] = given[i].get<double>();
    return out;
}

void readGroup(const Json& given, const char* section, TTabela& t) {
    onlyKeys(given, {"Preco", "EntraSaiTabela", "Quantidade", "RegraPrecoCalculo"}, section);
    if (given.contains("Preco")) t.Preco = letters<6>(given["Preco"], "Preco");
    t.EntraSaiTabela = given.value("EntraSaiTabela", "");
    t.Quantidade = given.value("Quantidade", "");
    t.RegraPrecoCalculo = given.value("RegraPrecoCalculo", 0);
    // Worked out from the table itself, so it has to come after the fields above are filled.
    t.HasPrices = HasPrices(t);
}

// The layout as config_columns.ini would hold it; the keys it lacks take the file's defaults.
ColumnLayout readLayout(const Json& given) {
    // A new layout key has to be added to this list and also read below. The section names must
    // match what sectionOf returns, as that is how the loop finds them.
    onlyKeys(given,
             {"Cabecalho", "Aba", "Codigo", "Empresa", "Origem", "Flag", "ABC", "Compras", "Obs",
              "NORMAL", "50000", "60000", "70000", "80000", "90000"},
             "layout");
    ColumnLayout layout;
    layout.Cabecalho = given.value("Cabecalho", 1);
    layout.Aba = given.value("Aba", 1);
    layout.Codigo = given.value("Codigo", "");
    layout.Empresa = given.value("Empresa", "");
    layout.Origem = given.value("Origem", "");
    if (given.contains("Flag")) layout.Flag = letters<6>(given["Flag"], "Flag");
    layout.ABC = given.value("ABC", "");
    if (given.contains("Compras")) layout.Compras = letters<3>(given["Compras"], "Compras");
    layout.Obs = given.value("Obs", "");
    for (PriceGroup g : kGroups)
        if (given.contains(sectionOf(g)))
            readGroup(given[sectionOf(g)], sectionOf(g), layout.group(g));
    return layout;
}

void arrangeStore(ImportScene& scene, const Json& input) {
    for (const Json& f : input.value("families", Json::array())) {
        onlyKeys(f, {"code", "tables"}, "a family");
        scene.family(f.at("code").get<long long>(), f.value("tables", std::vector<int>{}));
    }
    for (const Json& p : input.value("products", Json::array())) {
        onlyKeys(p, {"code", "reference", "tabela", "varens", "nome", "tipo", "cor"}, "a product");
        // Code and reference are required, and at() throws without them; the rest have defaults,
        // and a product without varens gets six prices of 0.
        scene.product(
            p.at("code").get<long long>(), p.at("reference").get<long long>(),
            p.value("tabela", "NR"), numbers<6>(p.value("varens", Json::array()), "varens"),
            p.value("nome", "PNEU"), p.value("tipo", "90/90-18"), p.value("cor", "PRETO"));
    }
    for (const Json& p : input.value("previousPrices", Json::array())) {
        onlyKeys(p, {"code", "prices"}, "previous prices");
        scene.previousPrices(p.at("code").get<long long>(), numbers<6>(p.at("prices"), "prices"));
    }
    // Runs last, so a statement can change or delete rows that the lists above put in.
    for (const Json& sql : input.value("sql", Json::array())) scene.db.exec(sql.get<std::string>());
}

// The sheet's cells by address: a number is a numeric cell, a text a text cell.
void putSheet(ImportScene& scene, const Json& sheet) {
    if (!sheet.is_object()) throw std::runtime_error("the sheet is a JSON object of cells");
    for (const auto& [address, value] : sheet.items()) {
        // Whole numbers and fractions both become double, so 5 goes in as 5.0, while "5" stays a
        // text cell.
        if (value.is_number())
            scene.put(address, value.get<double>());
        else if (value.is_string())
            scene.put(address, value.get<std::string>());
        else if (value.is_boolean())
            scene.put(address, value.get<bool>());
        else
            throw std::runtime_error("the cell " + address + " is a number, a text or true/false");
    }
}

}  // namespace

void runImportCase(const std::filesystem::path& folder) {
    const Json input = readCaseFile(folder / "input.json");
    const Json expected = readCaseFile(folder / "expected.json");
    onlyKeys(input,
             {"families", "products", "previousPrices", "sql", "layout", "sheet", "batchStore",
              "percent"},
             "input.json");
    onlyKeys(expected,
             {"why", "error", "codes", "rows", "everyRow", "shown", "rowsHandled", "progress"},
             "expected.json");
    // True for an empty object (0 == 0) and for one with only "why" (1 == 1); with "codes" beside
    // it, 2 differs from 1 and the case runs.
    if (expected.size() == expected.count("why"))
        throw std::runtime_error("the case checks nothing");

    ImportScene scene;
    arrangeStore(scene, input);
    scene.layout = readLayout(input.value("layout", Json::object()));
    putSheet(scene, input.value("sheet", Json::object()));

    std::vector<std::pair<long long, long long>> progress;
    ImportResult result;
    std::string error;
    // ImportError is the one exception a case can expect; others leave this function. After an
    // ImportError the result keeps its starting values, while progress still holds the calls made
    // before it.
    try {
        result =
            scene.import(input.value("batchStore", "VARENS"), input.value("percent", 0),
                         {[&](long long n, long long total) { progress.emplace_back(n, total); }});
    } catch (const ImportError& e) {
        error = e.what();
    }

    EXPECT_EQ(error, expected.value("error", ""));
    if (expected.contains("codes")) {
        EXPECT_EQ(scene.listCodes(), expected["codes"].get<std::vector<long long>>());
    }
    if (expected.contains("rows")) {
        const Json& rows = expected["rows"];
        ASSERT_EQ(scene.list.size(), rows.size()) << "list rows";
        for (std::size_t r = 0; r < rows.size(); ++r) expectListRow(scene.list, r, rows[r]);
    }
    if (expected.contains("everyRow")) {
        for (std::size_t r = 0; r < scene.list.size(); ++r)
            expectListRow(scene.list, r, expected["everyRow"]);
    }
    if (expected.contains("shown")) {
        EXPECT_EQ(scene.io.texts(), expected["shown"].get<std::vector<std::string>>());
    }
    if (expected.contains("rowsHandled")) {
        EXPECT_EQ(result.rowsHandled, expected["rowsHandled"].get<long long>());
    }
    // The calls are kept in order as pairs, so [[1, 3], [2, 3]] expects two calls, with 3 as the
    // total both times.
    if (expected.contains("progress")) {
        using Progress = std::vector<std::pair<long long, long long>>;
        EXPECT_EQ(progress, expected["progress"].get<Progress>());
    }
}

}  // namespace valtriq::test
