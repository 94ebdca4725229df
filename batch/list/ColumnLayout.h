#pragma once
// Where a supplier sheet keeps each datum: the header line, the worksheet, and the column
// letters of the code, the store, the origin, the flags, the purchase notes and, per price
// group, the six new prices, the promotional quantity, the in/out mark of the promotional
// table and the group's price rule. Kept in config_columns.ini beside dbconfig.ini.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace valtriq::batch {

// The price groups, in the order of their sections in the file.
enum class PriceGroup { Normal, T50000, T60000, T70000, T80000, T90000 };
inline constexpr int kPriceGroupCount = 6;

// How a group's new prices are set.
enum PriceRule : int {
    RuleCalculo = 0,        // one given price; the other five are derived
    RuleIndividual = 1,     // each price has its own column
    RulePrecoAnterior = 2,  // the saved previous prices
};

// The columns of one price group.
struct TTabela {
    std::array<std::string, 6> Preco;  // letters of the new prices 1 to 6
    std::string EntraSaiTabela;        // letter of the "S"/"N" mark; never for NORMAL
    bool HasPrices = false;            // a price letter, trimmed, is not empty
    int RegraPrecoCalculo = 0;         // a value outside 0..2 behaves like 1
    std::string Quantidade;            // letter of the promotional quantity; 50 000 to 80 000

    bool operator==(const TTabela&) const = default;
};

struct ColumnLayout {
    int Cabecalho = 0;  // header line
    int Aba = 0;        // worksheet number, from 1
    std::string Codigo;
    std::string Empresa;
    std::string Origem;
    std::array<std::string, 6> Flag;
    std::string ABC;
    std::array<std::string, 3> Compras;
    std::string Obs;
    std::array<TTabela, kPriceGroupCount> Tabelas;  // by PriceGroup

    TTabela& group(PriceGroup g) { return Tabelas[static_cast<std::size_t>(g)]; }
    const TTabela& group(PriceGroup g) const { return Tabelas[static_cast<std::size_t>(g)]; }

    bool operator==(const ColumnLayout&) const = default;
};

// The section name of a group: "NORMAL", "50000" ... "90000".
const char* sectionOf(PriceGroup g);
// The group of a product code by its range; none below 1 000 000 or above 9 999 999.
std::optional<PriceGroup> priceGroupOfCode(long long code);
// The columns of a code's group, or an empty record (no letters, no prices, rule 0).
const TTabela& PriceGroupOf(const ColumnLayout& layout, long long code);
// Computed from the letters: at least one price letter, trimmed, is not empty.
bool HasPrices(const TTabela& group);

// The file's folder is the host's: beside dbconfig.ini.
std::filesystem::path columnLayoutFile(const std::filesystem::path& dbConfigFile);

// Reads the file into `layout`. When the file does not exist nothing is read and `layout`
// keeps what it holds. Missing keys take their defaults: header line and worksheet 1, empty
// letters, rule 0. Throws settings::IniFileError when the file cannot be read.
void LoadColumnLayout(const std::filesystem::path& file, ColumnLayout& layout);

// The keys of the file in the order they are written, with the values of `layout`.
struct LayoutEntry {
    std::string section;
    std::string key;
    std::string value;
};
std::vector<LayoutEntry> columnLayoutEntries(const ColumnLayout& layout);
// Writes every key of the layout in one rewrite (all of it or nothing).
void SaveColumnLayout(const std::filesystem::path& file, const ColumnLayout& layout);

}  // namespace valtriq::batch
