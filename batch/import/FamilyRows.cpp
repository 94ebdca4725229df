/*
 * Turns one sheet row and the family of its code into list rows, handing each finished row to the
 * sink before the next product is looked at. For each product the prices come first, then the
 * in/out mark or the reference texts, and only then is it decided whether the product gets a row
 * at all. The reference product is the one whose code equals the sheet code, and the two kinds of
 * product read different cells. Nothing is kept between calls, so a cell failure ends the call
 * with the earlier products' rows already delivered.
 */
#include "batch/import/FamilyRows.h"

#include <algorithm>
#include <optional>

#include "batch/files/CellAddress.h"
#include "batch/import/ImportPrices.h"
#include "batch/list/Utf8Text.h"
#include "model/NumberText.h"

namespace valtriq::batch {

namespace {

// What the sheet gives the reference product, each text when its letter is set and its
// cell is not blank.
struct ReferenceTexts {
    std::optional<std::string> origem;
    std::array<std::optional<std::string>, 6> flag;
    std::optional<std::string> abc;
    std::array<std::optional<std::string>, 3> compras;
    std::optional<std::string> obs;
};

std::optional<std::string> takenText(const RowCells& cells, const std::string& letters) {
    if (letters.empty() || cells.isBlank(letters)) return std::nullopt;
    return cells.text(letters);
}

// Trimming comes after the blank test, so the result can be a present but empty text; emptyText
// treats that like an absent one.
std::optional<std::string> takenUpper(const RowCells& cells, const std::string& letters) {
    auto t = takenText(cells, letters);
    if (t) t = upperText(trim(*t));
    return t;
}

ReferenceTexts readReferenceTexts(const ColumnLayout& layout, const RowCells& cells) {
    ReferenceTexts r;
    r.origem = takenText(cells, layout.Origem);
    for (std::size_t i = 0; i < 6; ++i) {
        // Called only for its failure: the number is dropped and the list keeps the flag as text.
        // Flag 6 (index 5) is not checked here but converted when its row is filled.
        r.flag[i] = takenText(cells, layout.Flag[i]);
        // The store keeps the flags as whole numbers: a letter would be refused by it only
        // when the list runs.
        if (r.flag[i] && i < 5) cells.integer(layout.Flag[i]);
    }
    r.abc = takenUpper(cells, layout.ABC);
    for (std::size_t i = 0; i < 3; ++i) r.compras[i] = takenUpper(cells, layout.Compras[i]);
    r.obs = takenUpper(cells, layout.Obs);
    return r;
}

bool emptyText(const std::optional<std::string>& t) {
    return !t || t->empty();
}

// Nothing to set: no new price and no text but the origin, flag 6 and the quantity.
bool nothingToSet(const std::array<double, 6>& prices, const ReferenceTexts& r,
                  const std::string& tabela) {
    // Prices are compared as numbers and flags as text. A price of 0 sets nothing, while a flag 1
    // of "0" is a text and earns the product a row. The range stops before index 5, which leaves
    // flag 6 out.
    return std::all_of(prices.begin(), prices.end(), [](double p) { return p == 0; }) &&
           std::all_of(r.flag.begin(), r.flag.begin() + 5, emptyText) && emptyText(r.abc) &&
           tabela.empty() && std::all_of(r.compras.begin(), r.compras.end(), emptyText) &&
           emptyText(r.obs);
}

// A text the store's code page cannot hold: the cell and the character told.
void warnOutsideCodePage(const FamilyRowsContext& context, const RowCells& cells,
                         const std::string& letters, const std::optional<std::string>& text) {
    if (!context.warn || !text) return;
    if (const auto outside = outsideCp1252(*text))
        context.warn("Célula " + cellAddress(letters, cells.row()) + ": o caractere \"" +
                     outside->second +
                     "\" não existe no código de página da loja; a linha "
                     "será recusada na execução se não for corrigida.");
}

}  // namespace

void appendFamilyRows(const FamilyRowsContext& context, const RowCells& cells, long long sheetCode,
                      const Family& family, const RowSink& store) {
    const ColumnLayout& layout = context.layout;
    for (const FamilyMember& product : family) {
        const long long code = product.Codigo;
        const bool reference = code == sheetCode;
        // Chosen by the product's own code, not the sheet code, so members of one family can read
        // different columns of the same sheet row.
        const TTabela& group = PriceGroupOf(layout, code);
        const std::array<double, 6> prices =
            ImportPrices(group, context.anyPrevious, cells, product);

        std::string tabela;
        if (!group.EntraSaiTabela.empty() && !reference && !cells.isBlank(group.EntraSaiTabela))
            tabela = upperText(trim(cells.text(group.EntraSaiTabela)));

        const ReferenceTexts texts =
            reference ? readReferenceTexts(layout, cells) : ReferenceTexts{};
        // Must stay ahead of the warnings and the conversions below: a skipped product warns of
        // nothing, and an origin or flag 6 that is no number fails only when the row has something
        // else to set.
        if (nothingToSet(prices, texts, tabela)) continue;
        if (reference) {
            for (std::size_t i = 0; i < 5; ++i)
                warnOutsideCodePage(context, cells, layout.Flag[i], texts.flag[i]);
            warnOutsideCodePage(context, cells, layout.ABC, texts.abc);
            for (std::size_t i = 0; i < 3; ++i)
                warnOutsideCodePage(context, cells, layout.Compras[i], texts.compras[i]);
            warnOutsideCodePage(context, cells, layout.Obs, texts.obs);
        }

        BatchList::Row row{};
        const auto put = [&row](Field f, ListValue v) { row[index(f)] = std::move(v); };
        put(Field::CodRef, sheetCode);
        put(Field::Codigo, code);
        put(Field::Produto, product.Nome + " " + product.Tipo + " " + product.Cor);
        // Fields count from 1 and the arrays from 0: preco(1) takes varens[0], novoPreco(6) takes
        // prices[5].
        for (int i = 1; i <= 6; ++i) {
            put(preco(i), product.varens[static_cast<std::size_t>(i - 1)]);
            put(novoPreco(i), prices[static_cast<std::size_t>(i - 1)]);
        }
        put(Field::Perc, context.percent);
        put(Field::Empresa, context.batchStore);
        if (texts.origem) put(Field::Origem, static_cast<long long>(cells.integer(layout.Origem)));
        for (int i = 1; i <= 5; ++i)
            if (const auto& t = texts.flag[static_cast<std::size_t>(i - 1)]) put(flag(i), *t);
        if (texts.flag[5]) put(Field::Flag6, static_cast<long long>(cells.integer(layout.Flag[5])));
        // The dash replaces only an absent text, as on every promotional code; a text trimmed to
        // nothing stays empty. The same holds for the remark.
        put(Field::ABC, texts.abc.value_or("-"));
        for (int i = 1; i <= 3; ++i)
            if (const auto& t = texts.compras[static_cast<std::size_t>(i - 1)]) put(compras(i), *t);
        put(Field::Obs, texts.obs.value_or("-"));
        if (!tabela.empty()) put(Field::Tabela, tabela);  // none: the field stays null
        put(Field::RegraPrecoCalculo, static_cast<long long>(group.RegraPrecoCalculo));
        // Read only once the row is certain, since a quantity alone does not make one. It goes in
        // as the cell's text, without a number check here.
        if (!group.Quantidade.empty() && !reference && !cells.isBlank(group.Quantidade))
            put(Field::Quantidade, cells.text(group.Quantidade));
        store(std::move(row));
    }
}

}  // namespace valtriq::batch
