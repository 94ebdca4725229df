/*
 * Builds the data an import test needs and runs the import over it. Product and price rows go
 * straight into the database as SQL text, while sheet cells gather in memory until they are
 * written to a workbook. An import then opens that workbook through the layout and fills the list,
 * which the lookup helpers read. Layout changes must therefore come before the import, and the
 * cells, list and shown messages last until newSheet clears them.
 */
#include "tests/batch/import/ImportFixture.h"

#include <cctype>

#include "batch/files/CellAddress.h"
#include "model/NumberText.h"

namespace valtriq::test {

using namespace valtriq::batch;

namespace {

std::string sqlText(const std::string& s) {
    std::string out = "'";
    // Doubles each quote so it stays inside the literal: D'Or becomes 'D''Or'.
    for (char c : s) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

std::string sqlNumber(double v) {
    std::string t = formatFixed(v, 4);
    for (char& c : t)
        if (c == ',') c = '.';
    return t;
}

}  // namespace

ImportScene::ImportScene() {
    form.Repoint(db.path());
    layout.Cabecalho = 1;
    layout.Aba = 1;
    layout.Codigo = 'A';
    layout.Empresa = 'B';
}

void ImportScene::product(long long code, long long reference, const std::string& tabela,
                          std::array<double, 6> varens, const std::string& nome,
                          const std::string& tipo, const std::string& cor) {
    std::string sql = "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, TABELA, NOME, TIPO, COR";
    // Names and values are appended in the same order, so varens[0] lands in VARENS1.
    for (int i = 1; i <= 6; ++i) sql += ", VARENS" + std::to_string(i);
    sql += ") VALUES (" + std::to_string(code) + ", " + std::to_string(reference) + ", " +
           sqlText(tabela) + ", " + sqlText(nome) + ", " + sqlText(tipo) + ", " + sqlText(cor);
    for (double v : varens) sql += ", " + sqlNumber(v);
    db.exec(sql + ")");
}

void ImportScene::family(long long code, const std::vector<int>& tables) {
    product(code, code, "NR", {100, 103, 106, 109, 112, 118});
    for (int t : tables) {
        // Integer division keeps the tens digit of the table: table 50 and code 1000001 give
        // 5000001, with a first price of 95. Tables sharing that digit, such as 50 and 55, would
        // give the same code.
        const long long promo = t / 10 * 1000000 + code % 1000000;
        product(promo, code, std::to_string(t), {90 + t / 10.0, 93, 96, 99, 102, 108});
    }
}

void ImportScene::previousPrices(long long code, std::array<double, 6> p) {
    std::string sql = "INSERT INTO PRECO_ANTERIOR (CODIGO_PROMOCIONAL, PRODUTO";
    for (int i = 1; i <= 6; ++i) sql += ", PRECO" + std::to_string(i);
    sql += ") VALUES (" + std::to_string(code) + ", " + std::to_string(code);
    for (double v : p) sql += ", " + sqlNumber(v);
    db.exec(sql + ")");
}

void ImportScene::prices(PriceGroup group, std::array<std::string, 6> letters, int rule) {
    TTabela& t = layout.group(group);
    t.Preco = std::move(letters);
    t.RegraPrecoCalculo = rule;
    // Computed last, because it reads the letters just moved into the group.
    t.HasPrices = HasPrices(t);
}

void ImportScene::put(const std::string& address, CellValue value) {
    // Splits "C7" into "C" and "7"; an address without digits makes std::stoll throw.
    std::size_t split = 0;
    while (split < address.size() && std::isalpha(static_cast<unsigned char>(address[split])))
        ++split;
    const CellPosition p =
        cellPosition(address.substr(0, split), std::stoll(address.substr(split)));
    // Appends without looking for an earlier cell at the same address.
    cells_.push_back({static_cast<int>(p.row), p.column, std::move(value)});
}

std::string ImportScene::at(char column, long long row) {
    std::string address(1, column);
    address += std::to_string(row);
    return address;
}

// Relies on the A and B columns set by the constructor; the layout is not consulted.
void ImportScene::codeRow(long long row, CellValue code, const std::string& store) {
    put(at('A', row), std::move(code));
    put(at('B', row), store);
}

// Database rows and layout settings carry over to the next case.
void ImportScene::newSheet() {
    cells_.clear();
    list.clear();
    io.clear();
}

void ImportScene::writeSheet() const {
    writeWorkbook(sheetFile(), {WrittenSheet{"Lista", cells_}});
}

ImportResult ImportScene::import(const std::string& store, int percent,
                                 const ImportProgress& progress) {
    writeSheet();
    // Held in a local so it outlives the import that reads its rows.
    const ImportSheet sheet = openImportSheet(sheetFile(), layout);
    return importSheetRows(form, ImportRequest{layout, *sheet.rows, store, percent}, rowsInto(list),
                           progress);
}

std::string ImportScene::importFile(const std::filesystem::path& file, const std::string& store) {
    try {
        const ImportSheet sheet = openImportSheet(file, layout);
        importSheetRows(form, ImportRequest{layout, *sheet.rows, store, 0}, rowsInto(list));
    } catch (const ImportError& e) {
        return e.what();
    }
    return "";
}

std::string ImportScene::importError(const std::string& store) {
    try {
        import(store);
    } catch (const ImportError& e) {
        return e.what();
    }
    return "";
}

std::vector<long long> ImportScene::listCodes() const {
    std::vector<long long> codes;
    for (std::size_t r = 0; r < list.size(); ++r) codes.push_back(list.integer(r, Field::Codigo));
    return codes;
}

std::size_t ImportScene::rowOf(long long code) const {
    for (std::size_t r = 0; r < list.size(); ++r)
        if (list.integer(r, Field::Codigo) == code) return r;
    // This failure is not fatal, so the test goes on with row 0, which an empty list does not
    // have.
    ADD_FAILURE() << "no list row of " << code;
    return 0;
}

}  // namespace valtriq::test
