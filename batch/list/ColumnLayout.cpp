/*
 * Reads a supplier sheet's column layout from an INI file, writes it back, and finds the price
 * group a product code belongs to. Loading fills the layout key by key; saving first flattens it
 * into a list of section, key and value, then writes that list in one call. Both directions share
 * the key tables, the group list and hasQuantity, so a key added to one must be added to the
 * other.
 */
#include "batch/list/ColumnLayout.h"

#include <algorithm>

#include "workbench/settings/IniFile.h"

namespace valtriq::batch {

namespace {

// Drives both loading and saving, so a group left out here would be neither read nor written.
constexpr PriceGroup kGroups[] = {PriceGroup::Normal, PriceGroup::T50000, PriceGroup::T60000,
                                  PriceGroup::T70000, PriceGroup::T80000, PriceGroup::T90000};

// In these tables index i goes with element i of the layout's array: "Flag1" is Flag[0]. The
// strings are the keys in the file, so a renamed one no longer finds the values saved before.
const char* const kFlagKeys[] = {"Flag1", "Flag2", "Flag3", "Flag4", "Flag5", "Flag6"};
const char* const kPriceKeys[] = {"Preco1", "Preco2", "Preco3", "Preco4", "Preco5", "Preco6"};
const char* const kPurchaseKeys[] = {"COMPRAS1", "COMPRAS2", "COMPRAS3"};

// True for the groups 50000 to 80000. Reading and writing both ask it, so the key is handled for
// the same groups each way.
bool hasQuantity(PriceGroup g) {
    return g != PriceGroup::Normal && g != PriceGroup::T90000;
}

// An empty string counts as blank too, since all_of is true for an empty range.
bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || c == '\t'; });
}

void readGroup(const settings::IniText& ini, PriceGroup g, TTabela& t) {
    const char* section = sectionOf(g);
    for (std::size_t i = 0; i < 6; ++i) t.Preco[i] = ini.readString(section, kPriceKeys[i], "");
    // NORMAL has no such key, so its letter is cleared and not looked up.
    t.EntraSaiTabela =
        g == PriceGroup::Normal ? std::string() : ini.readString(section, "EntraSaiTabela", "");
    // Computed once the price letters are in place; the flag is not a key of the file and has to
    // follow from them.
    t.HasPrices = HasPrices(t);
    t.RegraPrecoCalculo = ini.readInteger(section, "RegraPrecoCalculo", 0);
    // For NORMAL and 90000 the quantity is not touched and keeps what the layout held.
    if (hasQuantity(g)) t.Quantidade = ini.readString(section, "Quantidade", "");
}

}  // namespace

const char* sectionOf(PriceGroup g) {
    switch (g) {
        case PriceGroup::Normal:
            return "NORMAL";
        case PriceGroup::T50000:
            return "50000";
        case PriceGroup::T60000:
            return "60000";
        case PriceGroup::T70000:
            return "70000";
        case PriceGroup::T80000:
            return "80000";
        case PriceGroup::T90000:
            return "90000";
    }
    return "";
}

// For seven-digit codes the first digit decides: 1 to 4 share NORMAL, and 5 to 9 each have their
// own group. 5123456 gives T50000, while 999999 and 10000000 give none.
std::optional<PriceGroup> priceGroupOfCode(long long code) {
    if (code >= 1000000 && code <= 4999999) return PriceGroup::Normal;
    if (code >= 5000000 && code <= 5999999) return PriceGroup::T50000;
    if (code >= 6000000 && code <= 6999999) return PriceGroup::T60000;
    if (code >= 7000000 && code <= 7999999) return PriceGroup::T70000;
    if (code >= 8000000 && code <= 8999999) return PriceGroup::T80000;
    if (code >= 9000000 && code <= 9999999) return PriceGroup::T90000;
    return std::nullopt;
}

const TTabela& PriceGroupOf(const ColumnLayout& layout, long long code) {
    // Static because a reference to it is returned. Otherwise the reference points into `layout`
    // and lasts only as long as that does.
    static const TTabela none{};
    const auto g = priceGroupOfCode(code);
    return g ? layout.group(*g) : none;
}

bool HasPrices(const TTabela& group) {
    return std::any_of(group.Preco.begin(), group.Preco.end(),
                       [](const std::string& letter) { return !blank(letter); });
}

std::filesystem::path columnLayoutFile(const std::filesystem::path& dbConfigFile) {
    return dbConfigFile.parent_path() / "config_columns.ini";
}

void LoadColumnLayout(const std::filesystem::path& file, ColumnLayout& layout) {
    const std::optional<settings::IniText> ini = settings::IniFile(file).read();
    // Leaves before the first assignment. Once a file is found, a missing key does overwrite the
    // layout's value with the default.
    if (!ini) return;
    layout.Cabecalho = ini->readInteger("LINHA", "Cabecalho", 1);
    layout.Aba = ini->readInteger("ABA", "Aba", 1);
    layout.Codigo = ini->readString("COLUNA", "Codigo", "");
    layout.Empresa = ini->readString("COLUNA", "Empresa", "");
    layout.Origem = ini->readString("COLUNA", "Origem", "");
    for (std::size_t i = 0; i < 6; ++i)
        layout.Flag[i] = ini->readString("COLUNA", kFlagKeys[i], "");
    layout.ABC = ini->readString("COLUNA", "ABC", "");
    for (std::size_t i = 0; i < 3; ++i)
        layout.Compras[i] = ini->readString("COMPRAS", kPurchaseKeys[i], "");
    layout.Obs = ini->readString("COMPRAS", "OBS", "");
    for (PriceGroup g : kGroups) readGroup(*ini, g, layout.group(g));
}

std::vector<LayoutEntry> columnLayoutEntries(const ColumnLayout& layout) {
    std::vector<LayoutEntry> e;
    e.push_back({"LINHA", "Cabecalho", std::to_string(layout.Cabecalho)});
    e.push_back({"ABA", "Aba", std::to_string(layout.Aba)});
    e.push_back({"COLUNA", "Codigo", layout.Codigo});
    e.push_back({"COLUNA", "Empresa", layout.Empresa});
    e.push_back({"COLUNA", "Origem", layout.Origem});
    for (std::size_t i = 0; i < 6; ++i) e.push_back({"COLUNA", kFlagKeys[i], layout.Flag[i]});
    e.push_back({"COLUNA", "ABC", layout.ABC});
    for (std::size_t i = 0; i < 3; ++i)
        e.push_back({"COMPRAS", kPurchaseKeys[i], layout.Compras[i]});
    e.push_back({"COMPRAS", "OBS", layout.Obs});
    // Sections differ in length: 7 entries for NORMAL, 9 for each of 50000 to 80000 and 8 for
    // 90000. With the 16 entries before them that makes 67, blank letters included.
    for (PriceGroup g : kGroups) {
        const TTabela& t = layout.group(g);
        const char* section = sectionOf(g);
        for (std::size_t i = 0; i < 6; ++i) e.push_back({section, kPriceKeys[i], t.Preco[i]});
        if (hasQuantity(g)) e.push_back({section, "Quantidade", t.Quantidade});
        if (g != PriceGroup::Normal) e.push_back({section, "EntraSaiTabela", t.EntraSaiTabela});
        e.push_back({section, "RegraPrecoCalculo", std::to_string(t.RegraPrecoCalculo)});
    }
    return e;
}

void SaveColumnLayout(const std::filesystem::path& file, const ColumnLayout& layout) {
    std::vector<settings::IniEntry> entries;
    // The strings can be moved out because the list is a temporary that lives just for this loop.
    for (LayoutEntry& e : columnLayoutEntries(layout))
        entries.push_back({std::move(e.section), std::move(e.key), std::move(e.value)});
    settings::IniFile(file).write(entries);
}

}  // namespace valtriq::batch
