#include "batch/import/FamilyLookup.h"

#include <stdexcept>

namespace valtriq::batch {

namespace {

struct TableLine {
    PriceGroup group;
    const char* tabela;
};
constexpr TableLine kTables[] = {{PriceGroup::T50000, "50"},
                                 {PriceGroup::T60000, "60"},
                                 {PriceGroup::T70000, "70"},
                                 {PriceGroup::T80000, "80"},
                                 {PriceGroup::T90000, "90"}};

const char* const kVarens[] = {"varens1", "varens2", "varens3", "varens4", "varens5", "varens6"};
const char* const kPrevious[] = {"p_ant1", "p_ant2", "p_ant3", "p_ant4", "p_ant5", "p_ant6"};

std::string parameterName(std::size_t i) {
    return "Codigo" + std::to_string(i + 1);
}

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

std::vector<std::string> familyStatementLines(const ColumnLayout& layout, std::size_t codes) {
    if (codes == 0) throw std::invalid_argument("a family statement needs a code");
    std::string in;
    for (std::size_t i = 0; i < codes; ++i) in += (i ? ", :" : ":") + parameterName(i);
    std::vector<std::string> lines{
        "Select p.Codigo, p.Nome, p.Tipo, p.Cor, p.Fabricante,",
        "p.varens1, p.varens2, p.varens3, p.varens4, p.varens5, p.varens6,",
        "a.preco1 p_ant1, a.preco2 p_ant2, a.preco3 p_ant3,",
        "a.preco4 p_ant4, a.preco5 p_ant5, a.preco6 p_ant6,",
        // Which family a row belongs to, as several are read at once.
        "p.codigo_referencia",
        "From Produtos p",
        "left join preco_anterior a on (a.codigo_promocional = p.codigo)",
        "Where p.codigo_referencia in (" + in + ")  and (( p.tabela = 'NR' )",
    };
    for (const std::string& t : familyTables(layout)) lines.push_back("or p.tabela = '" + t + "'");
    lines.emplace_back(") order by p.codigo_referencia, 1");
    return lines;
}

FamilyLookup::FamilyLookup(hostdb::Query& query, hostdb::Transaction& transaction,
                           const ColumnLayout& layout, std::size_t chunk)
    : query_(query),
      transaction_(transaction),
      sql_(joined(familyStatementLines(layout, chunk))),
      chunk_(chunk) {}

void FamilyLookup::read(std::span<const long long> codes) {
    std::vector<long long> missing;
    missing.reserve(std::min(codes.size(), chunk_));
    for (long long code : codes) {
        if (families_.contains(code)) continue;
        families_.emplace(code, Family{});  // known from here on, also when it stays empty
        missing.push_back(code);
        if (missing.size() == chunk_) {
            readChunk(missing);
            missing.clear();
        }
    }
    if (!missing.empty()) readChunk(missing);
}

void FamilyLookup::readChunk(std::span<const long long> codes) {
    try {
        transaction_.restart();
        if (query_.sql() != sql_) query_.setSql(sql_);
        // A short chunk repeats its first code: the statement, and its preparation, stay
        // the same for every chunk.
        for (std::size_t i = 0; i < chunk_; ++i)
            query_.param(parameterName(i)).setInteger(i < codes.size() ? codes[i] : codes[0]);
        ++statements_;
        for (query_.open(); !query_.eof(); query_.next()) {
            FamilyMember m;
            m.Codigo = query_.field("Codigo").asInteger();
            m.Nome = query_.field("Nome").asText();
            m.Tipo = query_.field("Tipo").asText();
            m.Cor = query_.field("Cor").asText();
            m.Fabricante = query_.field("Fabricante").asText();
            for (std::size_t i = 0; i < 6; ++i) {
                m.varens[i] = query_.field(kVarens[i]).asDouble();
                m.p_ant[i] = query_.field(kPrevious[i]).asDouble();
            }
            families_[query_.field("codigo_referencia").asInteger()].push_back(std::move(m));
        }
        query_.close();
        transaction_.commit();
    } catch (...) {
        // Not read after all: a later read asks again.
        for (long long code : codes) families_.erase(code);
        throw;
    }
}

const Family* FamilyLookup::find(long long code) const {
    const auto it = families_.find(code);
    return it == families_.end() ? nullptr : &it->second;
}

}  // namespace valtriq::batch
