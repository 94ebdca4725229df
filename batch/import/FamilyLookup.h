#pragma once
// The product family of a sheet row's code: the reference product (tabela 'NR') and its
// promotional codes in the tables the layout deals with, each with its current and its
// previous prices.
//
// Families are read for many codes at once, in one transaction: the codes sorted and
// gathered into runs of near codes, one statement (prepared once) per run over the codes
// between its first and its last, the products of codes nobody asked for left out. A
// supplier list of neighbouring codes costs a few statements, a scattered one a statement
// per code, and neither a transaction per code.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "batch/list/ColumnLayout.h"
#include "hostdb/Database.h"

namespace valtriq::batch {

struct FamilyMember {
    long long Codigo = 0;
    std::string Nome, Tipo, Cor, Fabricante;
    std::array<double, 6> varens{};  // current prices 1 to 6
    std::array<double, 6> p_ant{};   // previous prices; 0 without a preco_anterior row
};
// Ordered by code.
using Family = std::vector<FamilyMember>;

// The promotional tables ('50' ... '90') the family takes in: those with price letters, an
// S/N letter, or the rule "Preço Anterior".
std::vector<std::string> familyTables(const ColumnLayout& layout);

// The statement reading the families of the codes from :De to :Ate, one line per piece.
// The previous prices are read only when a group takes them (AnyPrevious).
std::vector<std::string> familyStatementLines(const ColumnLayout& layout);

class FamilyLookup {
  public:
    // Codes this far apart or nearer share a statement: the products of the few codes
    // between them cost less than a statement of their own.
    static constexpr long long kRunGap = 16;

    // Reads on the given pair; each read restarts its transaction and commits it.
    FamilyLookup(hostdb::Query& query, hostdb::Transaction& transaction,
                 const ColumnLayout& layout);

    // Reads the families of those codes that were not read yet. A code without products
    // gets an empty family.
    void read(std::span<const long long> codes);
    // The family of a code read before; nullptr when it was not read.
    const Family* find(long long code) const;
    // Lets go of the families read so far, so that a long sheet holds only those of the rows
    // at hand; a code asked for again is read again.
    void forget() { families_.clear(); }
    // Statements run so far.
    std::size_t statements() const { return statements_; }

  private:
    void readRun(long long from, long long to, const std::vector<long long>& wanted);

    hostdb::Query& query_;
    hostdb::Transaction& transaction_;
    std::string sql_;
    bool previousPrices_;
    std::size_t statements_ = 0;
    std::unordered_map<long long, Family> families_;
};

}  // namespace valtriq::batch
