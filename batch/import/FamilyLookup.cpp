/*
 * Reads product families from the database in batches and keeps them in a map by reference code.
 * The constructor builds one SQL text from the layout. read() drops the codes already held, splits
 * the rest into runs of near codes and has readRun run the statement once per run, all inside one
 * transaction. find() then answers from the map without touching the database. The query and the
 * transaction are held by reference and must outlive the object.
 */
#include "batch/import/FamilyLookup.h"

#include <algorithm>

#include "batch/import/ImportPrices.h"

namespace valtriq::batch {

namespace {

struct TableLine {
    PriceGroup group;
    const char* tabela;
};
// Pairs each price group with the value its products carry in the tabela column.
constexpr TableLine kTables[] = {{PriceGroup::T50000, "50"},
                                 {PriceGroup::T60000, "60"},
                                 {PriceGroup::T70000, "70"},
                                 {PriceGroup::T80000, "80"},
                                 {PriceGroup::T90000, "90"}};

const char* const kVarens[] = {"varens1", "varens2", "varens3", "varens4", "varens5", "varens6"};
const char* const kPrevious[] = {"p_ant1", "p_ant2", "p_ant3", "p_ant4", "p_ant5", "p_ant6"};

std::string joined(const std::vector<std::string>& lines) {
    std::string sql;
    for (const std::string& line : lines) sql += line + "\n";
    return sql;
}

}  // namespace

std::vector<std::string> familyTables(const ColumnLayout& layout) {
    std::vector<std::string> tables;
    for (const TableLine& t : kTables) {
        const TTabela& g = layout.group(t.group);
        if (g.HasPrices || !g.EntraSaiTabela.empty() || g.RegraPrecoCalculo == RulePrecoAnterior)
            tables.emplace_back(t.tabela);
    }
    return tables;
}

std::vector<std::string> familyStatementLines(const ColumnLayout& layout) {
    std::vector<std::string> lines{
        "Select p.Codigo, p.Nome, p.Tipo, p.Cor, p.Fabricante,",
        "p.varens1, p.varens2, p.varens3, p.varens4, p.varens5, p.varens6,",
    };
    // The same test sets previousPrices_ in the constructor, so readRun looks up the p_ant columns
    // exactly when the statement selects them.
    const bool previous = AnyPrevious(layout);
    if (previous) {
        lines.emplace_back("a.preco1 p_ant1, a.preco2 p_ant2, a.preco3 p_ant3,");
        lines.emplace_back("a.preco4 p_ant4, a.preco5 p_ant5, a.preco6 p_ant6,");
    }
    // Which family a row belongs to, as several are read at once.
    lines.emplace_back("p.codigo_referencia");
    lines.emplace_back("From Produtos p");
    // The left join keeps products that have no row of previous prices.
    if (previous)
        lines.emplace_back("left join preco_anterior a on (a.codigo_promocional = p.codigo)");
    // The outer parenthesis opened here is closed by the last line. It holds the "or" pieces
    // together; without it they would escape the code range and match products of any code.
    lines.emplace_back("Where p.codigo_referencia between :De and :Ate  and (( p.tabela = 'NR' )");
    for (const std::string& t : familyTables(layout)) lines.push_back("or p.tabela = '" + t + "'");
    // Each family is put in the order of its codes as it is read: no sort of all the run's
    // rows in the database.
    lines.emplace_back(")");
    return lines;
}

FamilyLookup::FamilyLookup(hostdb::Query& query, hostdb::Transaction& transaction,
                           const ColumnLayout& layout)
    : query_(query),
      transaction_(transaction),
      sql_(joined(familyStatementLines(layout))),
      previousPrices_(AnyPrevious(layout)) {}

void FamilyLookup::read(std::span<const long long> codes) {
    std::vector<long long> wanted;
    for (long long code : codes)
        if (!families_.contains(code)) wanted.push_back(code);
    // Sorted order is needed twice: to measure the gaps between neighbours below, and for the
    // binary search in readRun.
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    if (wanted.empty()) return;
    // An entry goes in first for each code, so a code that returns no rows still counts as read,
    // with an empty family.
    for (long long code : wanted) families_.emplace(code, Family{});
    try {
        transaction_.restart();
        // Setting the text again is skipped while the query still holds it, and done if the query
        // has been given another statement in the meantime.
        if (query_.sql() != sql_) query_.setSql(sql_);
        std::size_t first = 0;
        // Going one step past the end closes the last run. With 100, 110, 126 and 200, the gaps
        // are 10, 16 and 74, so the runs are 100 to 126 and 200 to 200.
        for (std::size_t i = 1; i <= wanted.size(); ++i) {
            if (i < wanted.size() && wanted[i] - wanted[i - 1] <= kRunGap) continue;
            readRun(wanted[first], wanted[i - 1], wanted);
            first = i;
        }
        transaction_.commit();
    } catch (...) {
        // Not read after all: a later read asks again.
        for (long long code : wanted) families_.erase(code);
        throw;
    }
}

void FamilyLookup::readRun(long long from, long long to, const std::vector<long long>& wanted) {
    query_.param("De").setInteger(from);
    query_.param("Ate").setInteger(to);
    ++statements_;
    query_.open();
    // Positions are looked up once per statement, so the row loop does no search by name.
    const int reference = query_.columnIndex("codigo_referencia");
    const int codigo = query_.columnIndex("Codigo");
    const int nome = query_.columnIndex("Nome");
    const int tipo = query_.columnIndex("Tipo");
    const int cor = query_.columnIndex("Cor");
    const int fabricante = query_.columnIndex("Fabricante");
    std::array<int, 6> varens{}, previous{};
    for (std::size_t i = 0; i < 6; ++i) {
        varens[i] = query_.columnIndex(kVarens[i]);
        if (previousPrices_) previous[i] = query_.columnIndex(kPrevious[i]);
    }
    std::vector<Family*> touched;
    for (; !query_.eof(); query_.next()) {
        const long long code = query_.fieldAt(reference).asInteger();
        // A code between the wanted ones, or one read before: not this read's.
        if (!std::binary_search(wanted.begin(), wanted.end(), code)) continue;
        Family& family = families_[code];
        // A family is still empty at its first row, so it is noted once. Its code is already in
        // the map, so the lookup inserts nothing and the pointer stays good until the sort.
        if (family.empty()) touched.push_back(&family);
        FamilyMember& m = family.emplace_back();
        m.Codigo = query_.fieldAt(codigo).asInteger();
        m.Nome = query_.fieldAt(nome).asText();
        m.Tipo = query_.fieldAt(tipo).asText();
        m.Cor = query_.fieldAt(cor).asText();
        m.Fabricante = query_.fieldAt(fabricante).asText();
        for (std::size_t i = 0; i < 6; ++i) {
            m.varens[i] = query_.fieldAt(varens[i]).asDouble();
            if (previousPrices_) m.p_ant[i] = query_.fieldAt(previous[i]).asDouble();
        }
    }
    query_.close();
    // A code falls in a single run, so its family is complete here and can be sorted for good.
    for (Family* family : touched)
        std::sort(family->begin(), family->end(),
                  [](const FamilyMember& a, const FamilyMember& b) { return a.Codigo < b.Codigo; });
}

const Family* FamilyLookup::find(long long code) const {
    const auto it = families_.find(code);
    // Later reads add entries without moving existing ones, and a failed read erases just the
    // codes it added, so a pointer returned here stays valid as long as the object lives.
    return it == families_.end() ? nullptr : &it->second;
}

}  // namespace valtriq::batch
