#pragma once
// The product family of a sheet row's code: the reference product (tabela 'NR') and its
// promotional codes in the tables the layout deals with, each with its current and its
// previous prices. Read for many codes at once: one statement per chunk of codes, the
// codes bound as parameters, so a long sheet costs a few statements, not one per row.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "batch/ColumnLayout.h"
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

// The statement for `codes` codes (parameters :Codigo1 ...), one line per piece.
std::vector<std::string> familyStatementLines(const ColumnLayout& layout, std::size_t codes);

class FamilyLookup {
  public:
    static constexpr std::size_t kChunk = 250;

    // Reads on the given pair; each statement restarts its transaction, and the lookup
    // commits it when the reading is done.
    FamilyLookup(hostdb::Query& query, hostdb::Transaction& transaction, const ColumnLayout& layout,
                 std::size_t chunk = kChunk);

    std::size_t chunk() const { return chunk_; }
    // Reads the families of those codes that were not read yet, up to chunk() codes per
    // statement. A code without products gets an empty family.
    void read(std::span<const long long> codes);
    // The family of a code read before; nullptr when it was not read.
    const Family* find(long long code) const;
    // Statements run so far.
    std::size_t statements() const { return statements_; }

  private:
    void readChunk(std::span<const long long> codes);

    hostdb::Query& query_;
    hostdb::Transaction& transaction_;
    std::string sql_;
    std::size_t chunk_;
    std::size_t statements_ = 0;
    std::unordered_map<long long, Family> families_;
};

}  // namespace valtriq::batch
