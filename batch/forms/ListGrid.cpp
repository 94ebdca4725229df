/*
 * Presents the list of batch rows as a grid whose columns are either fields of the list or figures
 * worked out for display. columns_ and visible_ share the column index, while shown_, the results
 * of a run, follows the row index of list_. An edit goes into list_ first, then the grid's notice
 * goes out, then changed calls afterChange. Code that alters the list directly must call rowStored
 * or replaced afterwards, as the window's commands do.
 */
#include "batch/forms/ListGrid.h"

#include <algorithm>

#include "batch/list/Utf8Text.h"
#include "model/Control.h"
#include "model/Errors.h"
#include "model/NumberText.h"
#include "pricing/PriceVariation.h"
#include "workbench/VariationLimit.h"

namespace valtriq::batch {

namespace {

// The texts the import takes trimmed and in upper case (the ABC class, the table mark, the
// purchase notes and the remark) are typed into the grid the same way: a class "b" typed
// there is the class "B" of the sheets, and a mark "s" puts the product into its table.
bool upperCased(Field f) {
    switch (f) {
        case Field::ABC:
        case Field::Tabela:
        case Field::Compras1:
        case Field::Compras2:
        case Field::Compras3:
        case Field::Obs:
            return true;
        default:
            return false;
    }
}

constexpr Figure kWritten[] = {Figure::Written1, Figure::Written2, Figure::Written3,
                               Figure::Written4, Figure::Written5, Figure::Written6};

// Counts from Written1, so the six must stay consecutive in Figure: Written3 gives 2. Meant for
// those six alone.
int writtenIndex(Figure f) {
    return static_cast<int>(f) - static_cast<int>(Figure::Written1);
}

// Places a figure right after the field it belongs to. A field missing from gridColumns() would
// take its figures with it, and the constructor and the Figure overloads of setVisible and visible
// index those columns unchecked.
std::vector<GridColumn> gridLayout() {
    std::vector<GridColumn> columns;
    for (Field f : gridColumns()) {
        columns.emplace_back(f);
        if (f == Field::Lucro) columns.emplace_back(Figure::Variation);
        if (f == Field::Calculado) columns.emplace_back(Figure::Outcome);
        if (f == Field::NovoPreco6)
            for (Figure w : kWritten) columns.emplace_back(w);
    }
    return columns;
}

}  // namespace

ListGrid::ListGrid(BatchList& list)
    : list_(list),
      columns_(gridLayout()),
      visible_(columns_.size(), true),
      variationLimit_(kDefaultVariationLimit) {
    // What a run made of the rows shows only in a result, once a run gave it.
    for (Figure w : kWritten) visible_[static_cast<std::size_t>(columnOf(w))] = false;
    visible_[static_cast<std::size_t>(columnOf(Figure::Outcome))] = false;
}

// Gives -1 when the grid has no such column; the Field overloads of setVisible and visible check
// for it.
int ListGrid::indexOf(const GridColumn& c) const {
    const auto it = std::find(columns_.begin(), columns_.end(), c);
    return it == columns_.end() ? -1 : static_cast<int>(it - columns_.begin());
}

int ListGrid::columnOf(Field f) const {
    return indexOf(f);
}

int ListGrid::columnOf(Figure f) const {
    return indexOf(f);
}

int ListGrid::rowCount() const {
    return static_cast<int>(list_.size());
}

int ListGrid::columnCount() const {
    return static_cast<int>(columns_.size());
}

std::string ListGrid::columnTitle(int column) const {
    const GridColumn& c = columns_[static_cast<std::size_t>(column)];
    if (const Field* f = std::get_if<Field>(&c)) return std::string(spec(*f).title);
    const Figure figure = std::get<Figure>(c);
    if (figure == Figure::Variation) return "Variação %";
    if (figure == Figure::Outcome) return "Resultado";
    // Just the written prices get this far: Written1 is titled PrecoGravado1.
    return "PrecoGravado" + std::to_string(writtenIndex(figure) + 1);
}

bool ListGrid::columnVisible(int column) const {
    return visible_[static_cast<std::size_t>(column)];
}

int ListGrid::columnWidth(int column) const {
    // Descriptions and remarks are long texts; most of the rest fit the grid's usual width.
    const GridColumn& c = columns_[static_cast<std::size_t>(column)];
    if (c == GridColumn(Field::Produto)) return 40;
    if (c == GridColumn(Field::Obs)) return 30;
    // Tested before the catch-all for figures below, which would give it 17.
    if (c == GridColumn(Figure::Outcome)) return 60;
    // Short numbers: narrow, so that "Gravado" stays in view beside the margin.
    if (c == GridColumn(Field::Perc)) return 5;
    if (c == GridColumn(Figure::Variation)) return 11;
    // The titles of the written prices are longer than the usual width.
    if (std::holds_alternative<Figure>(c) && c != GridColumn(Figure::Variation)) return 17;
    return 0;
}

std::string ListGrid::cellText(int row, int column) const {
    const GridColumn& c = columns_[static_cast<std::size_t>(column)];
    const auto r = static_cast<std::size_t>(row);
    if (const Field* f = std::get_if<Field>(&c)) {
        // A result's mark takes the place of the stored one; without a mark the list's own text
        // shows.
        if (*f == Field::Calculado && r < shown_.size() && !shown_[r].mark.empty())
            return shown_[r].mark;
        return list_.displayText(r, *f);
    }
    const Figure figure = std::get<Figure>(c);
    if (figure == Figure::Outcome) return outcomeText(r);
    // The local figure hides the method of that name, hence this->.
    const std::optional<double> v = this->figure(r, figure);
    if (!v) return {};
    return figure == Figure::Variation ? pricing::variationText(*v) : formatFixed(*v, 2);
}

bool ListGrid::cellReadOnly(int, int column) const {
    const GridColumn& c = columns_[static_cast<std::size_t>(column)];
    const Field* f = std::get_if<Field>(&c);
    // Figures are worked out from other values and have no field to store an edit in.
    return f == nullptr || spec(*f).readOnly;
}

int ListGrid::cellColour(int row, int column) const {
    if (columns_[static_cast<std::size_t>(column)] != GridColumn(Figure::Variation))
        return colour::Default;
    return variationBeyondLimit(static_cast<std::size_t>(row)) ? colour::Highlight
                                                               : colour::Default;
}

void ListGrid::setCellText(int row, int column, const std::string& text) {
    const GridColumn& c = columns_[static_cast<std::size_t>(column)];
    const Field* f = std::get_if<Field>(&c);
    if (f == nullptr || spec(*f).readOnly) return;
    try {
        // A text that raises ConvertError ends here: refused gets the message if it is set, and
        // neither the row's notice nor changed follows.
        list_.set(static_cast<std::size_t>(row), *f, upperCased(*f) ? upperText(trim(text)) : text);
    } catch (const ConvertError& e) {
        if (refused) refused(e.what());
        return;
    }
    rowStored(static_cast<std::size_t>(row));
}

void ListGrid::setCurrentRow(int row) {
    // Of 5 rows, 9 becomes 4 and -3 becomes 0. An empty list must not reach clamp, whose upper
    // bound would be -1, below the lower one.
    const int clamped = list_.empty() ? -1 : std::clamp(row, 0, rowCount() - 1);
    if (clamped == current_) return;
    current_ = clamped;
    notifyCurrentRowChanged(current_);
}

void ListGrid::setVisible(Field f, bool visible) {
    const int c = columnOf(f);
    if (c < 0 || visible_[static_cast<std::size_t>(c)] == visible) return;
    visible_[static_cast<std::size_t>(c)] = visible;
    notifyColumnsChanged();
}

bool ListGrid::visible(Field f) const {
    const int c = columnOf(f);
    return c >= 0 && visible_[static_cast<std::size_t>(c)];
}

void ListGrid::setVisible(Figure f, bool visible) {
    const auto c = static_cast<std::size_t>(columnOf(f));
    if (visible_[c] == visible) return;
    visible_[c] = visible;
    notifyColumnsChanged();
}

bool ListGrid::visible(Figure f) const {
    return visible_[static_cast<std::size_t>(columnOf(f))];
}

// Null when the row has no result, or a result without a single written price; figure then falls
// back to the new price in the list. The pointer leads into shown_ and goes stale when that is
// replaced or a row is erased.
const WrittenPrices* ListGrid::writtenFor(std::size_t row) const {
    if (row >= shown_.size()) return nullptr;
    const WrittenPrices& w = shown_[row].prices;
    return std::any_of(w.begin(), w.end(), [](const auto& p) { return p.has_value(); }) ? &w
                                                                                        : nullptr;
}

std::optional<double> ListGrid::figure(std::size_t row, Figure f) const {
    const WrittenPrices* written = writtenFor(row);
    // The outcome is text and comes from outcomeText.
    if (f == Figure::Outcome) return std::nullopt;
    if (f != Figure::Variation) {
        if (row >= shown_.size()) return std::nullopt;
        return shown_[row].prices[static_cast<std::size_t>(writtenIndex(f))];
    }
    // The variation sets the first price against Preco1. Once the run wrote any of the six prices,
    // the written one counts and NovoPreco1 is no longer looked at.
    const double current = list_.number(row, Field::Preco1);
    if (written) {
        // A row written without its cash price (a table without its factor) left it.
        if (!(*written)[0]) return std::nullopt;
        return pricing::PriceVariation(*(*written)[0], current);
    }
    const double given = list_.number(row, Field::NovoPreco1);
    // Put this way round, the test also turns away NaN.
    if (!(given > 0)) return std::nullopt;  // no new cash price
    return pricing::PriceVariation(given, current);
}

void ListGrid::setVariationLimit(double percent) {
    if (percent == variationLimit_) return;
    variationLimit_ = percent;
    // The limit decides the highlight of the variation in all rows, so the whole grid is
    // refreshed.
    notifyReset();
}

bool ListGrid::variationBeyondLimit(std::size_t row) const {
    const std::optional<double> v = figure(row, Figure::Variation);
    return v && pricing::BeyondVariationLimit(*v, variationLimit_);
}

// Results are matched to rows by index, so they must come in list order; a shorter vector leaves
// the later rows without one. The list itself is untouched, so changed is not called, and the
// result columns stay hidden until setVisible shows them.
void ListGrid::showResults(std::vector<ShownResult> results) {
    shown_ = std::move(results);
    notifyReset();
}

std::string ListGrid::outcomeText(std::size_t row) const {
    return row < shown_.size() ? shown_[row].text : std::string();
}

std::size_t ListGrid::append(BatchList::Row values) {
    // Stored before anything is told, as setCurrentRow clamps to the rows the list has.
    const std::size_t row = list_.append(std::move(values));
    notifyRowsInserted(static_cast<int>(row), 1);
    setCurrentRow(static_cast<int>(row));
    changed();
    return row;
}

void ListGrid::rowStored(std::size_t row) {
    notifyRowChanged(static_cast<int>(row));
    changed();
}

void ListGrid::remove(std::size_t row) {
    list_.remove(row);
    // Erased in step with the list, or the rows after it would show their neighbours' results. The
    // list may have more rows than there are results, hence the check.
    if (row < shown_.size()) shown_.erase(shown_.begin() + static_cast<long>(row));
    notifyRowsRemoved(static_cast<int>(row), 1);
    // The row after the deleted one takes its place; the last row when there is none.
    const int next = list_.empty() ? -1 : std::min(static_cast<int>(row), rowCount() - 1);
    // Set directly because setCurrentRow stays silent when the index is the same: deleting row 2
    // of 5 keeps index 2, though another row now holds it. Deleting row 4 of those 5 gives 3.
    current_ = next;
    notifyCurrentRowChanged(current_);
    changed();
}

void ListGrid::clear() {
    list_.clear();
    replaced();
}

// For a list whose rows were exchanged as a whole, as Abrir does by loading a file. The old
// results go before the reset notice, so a redraw cannot pair them with the new rows.
void ListGrid::replaced() {
    shown_.clear();  // they were of the rows before
    current_ = list_.empty() ? -1 : 0;
    notifyReset();
    changed();
}

void ListGrid::changed() {
    // The callback is optional; the grid works without one.
    if (afterChange) afterChange();
}

}  // namespace valtriq::batch
