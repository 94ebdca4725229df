/*
 * Builds the tax hints by origin for the product on the screen and shows each one in a message box
 * of its own. OriginHintTexts picks the store's function, which appends a text for every condition
 * that holds. The conditions are tested one after another, not as alternatives, so a product can
 * get several texts or none. The percentages are display text, and nothing here calculates with
 * them.
 */
#include "product/OriginHints.h"

#include <initializer_list>

#include "controls/Principal.h"
#include "stores/Stores.h"
#include "workbench/form/FormContext.h"

namespace valtriq::product {

using namespace controls::principal;

namespace {

std::string hint(std::initializer_list<const char*> lines) {
    // The title ends in one break and each line begins with another, which leaves a blank line
    // under the title.
    std::string text = "ORIGEM DO PRODUTO\r";
    for (const auto line : lines) text += std::string("\r") + line;
    return text;
}

const std::string& greaseAndOil() {
    // Built on the first call and kept; the three stores share this text, whatever the filo.
    static const std::string text = hint({"Dentro UF - 0,00%", "N/NE - 35,41%", "S/SE - 35,41%"});
    return text;
}

void varens(std::vector<std::string>& out, bool m, const ProductKind& k) {
    // Without filo M the tyre and tube flags play no part: anything but grease and oil gets this
    // one text.
    if (!m && !k.IsGraxaOleo)
        out.push_back(hint({"Dentro UF - 1,00%", "Crédito 4/7/0 -  3,50%", "Crédito 12 -  3,00%",
                            "Imp.Direta - 3,50%", "Imp.Nacional -  3,50%"}));
    if (m && !k.IsPneuCamara && !k.IsGraxaOleo)
        out.push_back(hint({"Dentro UF - 0,00%", "N/NE - 3,00%", "S/SE - 3,50%",
                            "Imp.Direta - 3,50%", "Imp.Nacional - 3,50%"}));
    if (m && k.IsCamara)
        out.push_back(hint({"Dentro UF - 0,00%", "N/NE - 18,73%", "S/SE - 24,94%",
                            "Imp.Direta - 0,00%", "Imp.Nacional - 28,67%"}));
    if (m && k.IsPneu)
        out.push_back(hint({"Dentro UF - 0,00%", "N/NE - 21,79%", "S/SE - 28,31%",
                            "Imp.Direta - 0,00%", "Imp.Nacional - 32,17%"}));
    if (k.IsGraxaOleo) out.push_back(greaseAndOil());
    if (m && k.IsCamara)
        out.push_back(hint({"Dentro UF - 0,00%", "N/NE - 18,73%", "S/SE - 24,94%",
                            "Imp.Direta - 0,00%", "Imp.Nacional - 28,88%"}));
}

void dorvalex(std::vector<std::string>& out, bool m, const ProductKind& k,
              const std::string& descricao) {
    // The description is searched for this exact upper-case text. A filo M product that contains
    // it, and is no tyre, tube, grease or oil, gets this hint and the next one. Grease and oil are
    // not excluded here, so without filo M they get this hint and their own.
    if (!m || descricao.find("CARRO MAO") != std::string::npos)
        out.push_back(hint({"Dentro UF - 0,00%", "N/NE -  2,00%", "S/SE -  3,00%",
                            "Imp.Direta - 2,50%", "Imp.Nacional -  3,00%"}));
    if (m && !k.IsPneuCamara && !k.IsGraxaOleo)
        out.push_back(hint({"Dentro UF - 0,00%", "N/NE - 9,22%", "S/SE - 9,74%",
                            "Imp.Direta - 2,50%", "Imp.Nacional - 10,06%"}));
    if (m && k.IsCamara)
        out.push_back(hint({"Dentro UF - 0,00%", "N/NE - 18,73%", "S/SE - 24,94%",
                            "Imp.Direta - 2,50%", "Imp.Nacional - 28,88%"}));
    if (m && k.IsPneu)
        out.push_back(hint({"Dentro UF - 0,00%", "N/NE - 21,79%", "S/SE - 28,31%",
                            "Imp.Direta - 2,50%", "Imp.Nacional - 32,17%"}));
    if (k.IsGraxaOleo) out.push_back(greaseAndOil());
}

void sirfa(std::vector<std::string>& out, bool m, const ProductKind& k) {
    // There is no branch for products without filo M in this store: unless they are grease or oil,
    // they produce no hint.
    if (m && !k.IsPneuCamara && !k.IsGraxaOleo)
        out.push_back(hint({"Dentro UF - 0,00%", "N/NE - 20,07%", "S/SE - 25,71%",
                            "Imp.Direta - 0,00%", "Imp.Nacional - 28,71%"}));
    if (m && k.IsCamara)
        out.push_back(hint({"Dentro UF - 0,00%", "N/NE - 16,74", "S/SE - 23,20%",
                            "Imp.Direta - 0,00%", "Imp.Nacional - 26,88%"}));
    if (m && k.IsPneu)
        out.push_back(hint({"Dentro UF - 0,00%", "N/NE - 19,60%", "S/SE - 26,26%",
                            "Imp.Direta - 0,00%", "Imp.Nacional - 30,03%"}));
    if (k.IsGraxaOleo) out.push_back(greaseAndOil());
}

}  // namespace

std::vector<std::string> OriginHintTexts(const std::string& store, const std::string& filo,
                                         const ProductKind& kind, const std::string& descricao) {
    std::vector<std::string> out;
    // Only the exact text "M" counts; an empty or lower-case filo takes the other branches.
    const bool m = filo == "M";
    // A store name that storeOf does not know matches none of the comparisons, so the list comes
    // back empty and no message appears.
    const std::optional<Store> s = storeOf(store);
    if (s == Store::Varens) varens(out, m, kind);
    if (s == Store::Dorvalex) dorvalex(out, m, kind, descricao);
    if (s == Store::Sirfa) sirfa(out, m, kind);
    return out;
}

// Needs the filo, the kind and the description of the current product, so it must run after the
// product read has filled them; called earlier, it would judge by whatever they held before. The
// messages appear in the order in which the store's function added the texts.
void ShowOriginHints(FormContext& f) {
    for (const std::string& text :
         OriginHintTexts(f.SelectedStore(), f.loaded.LoadedFilo, f.kind, f.w.text(lblProduto)))
        f.io.showMessage(Message{text, {}, MessageIcon::Information, MessageButtons::Ok});
}

}  // namespace valtriq::product
