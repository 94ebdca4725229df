/*
 * Writes a workbook of catalog products through libxlsxwriter and, separately, the column layout
 * under which an import reads that workbook. The two functions share no data, so the column
 * letters set in writeDemoLayout must stay in step with the zero-based column indexes used in
 * writeDemoSheet: A is 0, H is 7. A workbook that cannot be created or closed ends in a
 * std::runtime_error naming the file.
 */
#include "DemoSheet.h"

#include <xlsxwriter.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "batch/list/ColumnLayout.h"
#include "schema/demo/Catalog.h"

namespace valtriq::demo {

namespace {

constexpr int kProducts = 8;

void text(lxw_worksheet* sheet, int row, int column, const std::string& value) {
    worksheet_write_string(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                           value.c_str(), nullptr);
}

void number(lxw_worksheet* sheet, int row, int column, double value) {
    worksheet_write_number(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                           value, nullptr);
}

}  // namespace

void writeDemoSheet(const std::filesystem::path& file) {
    lxw_workbook* book = workbook_new(file.c_str());
    if (book == nullptr) throw std::runtime_error("cannot write " + file.string());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Lista");
    const char* headers[] = {"Código",  "Loja",   "Preço à vista", "Tabela 50",
                             "Qtd. 50", "Flag 1", "ABC",           "Observação"};
    for (int c = 0; c < 8; ++c) text(sheet, 0, c, headers[c]);
    const auto& products = catalog();
    int row = 1;
    for (int i = 0; i < kProducts && i < static_cast<int>(products.size()); ++i, ++row) {
        const DemoProduct& p = products[static_cast<std::size_t>(i)];
        number(sheet, row, 0, p.code);
        text(sheet, row, 1, "VARENS");
        // Multiplying by 105 gives the raised price in cents, so the rounding falls on whole
        // cents: 10.50 becomes 1102.5, then 1103, and is written as 11.03.
        number(sheet, row, 2, std::round(p.price * 105) / 100);  // the supplier's 5 %
        // Among the first four products, those with table 50 get a mark: indexes 0 to 2 get S with
        // quantities 3 to 5, index 3 gets N and no quantity. For the others both cells stay empty.
        if ((p.tables & T50) != 0 && i < 4) {
            text(sheet, row, 3, i == 3 ? "N" : "S");
            if (i != 3) number(sheet, row, 4, 3 + i);
        }
        // Flag 1 is the commission promotion: a number of up to three digits.
        if (i % 3 == 0) text(sheet, row, 5, "12");
        text(sheet, row, 6, std::string(1, static_cast<char>('A' + i % 3)));
        text(sheet, row, 7, "Reajuste do fornecedor");
    }
    // A row of another store: an import at VARENS passes over it.
    const DemoProduct& other = products[static_cast<std::size_t>(kProducts)];
    number(sheet, row, 0, other.code);
    text(sheet, row, 1, "DORVALEX");
    number(sheet, row, 2, std::round(other.price * 105) / 100);
    // The file is written out only here, so a full disk or a bad path shows up in this result. The
    // call also frees the workbook.
    if (workbook_close(book) != LXW_NO_ERROR)
        throw std::runtime_error("cannot write " + file.string());
}

void writeDemoLayout(const std::filesystem::path& file) {
    using namespace valtriq::batch;
    ColumnLayout layout;
    layout.Cabecalho = 1;
    layout.Aba = 1;
    layout.Codigo = 'A';
    layout.Empresa = 'B';
    layout.Flag[0] = 'F';
    layout.ABC = 'G';
    layout.Obs = 'H';
    TTabela& normal = layout.group(PriceGroup::Normal);
    normal.Preco[0] = 'C';
    normal.RegraPrecoCalculo = RuleCalculo;
    TTabela& t50 = layout.group(PriceGroup::T50000);
    t50.EntraSaiTabela = 'D';
    t50.Quantidade = 'E';
    // Runs after the groups are filled in, since the flag is worked out from each group's own
    // settings.
    for (TTabela& t : layout.Tabelas) t.HasPrices = HasPrices(t);
    SaveColumnLayout(file, layout);
}

}  // namespace valtriq::demo
