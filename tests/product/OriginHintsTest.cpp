// The origin hints: which boxes a store shows for a product, and that they belong to the
// product being loaded.

#include <gtest/gtest.h>

#include "product/OriginHints.h"
#include "product/ProductFill.h"
#include "tests/product/ProductFixture.h"

namespace valtriq::test {
namespace {

using product::KindOf;
using product::OriginHintTexts;

// The last line of each box, which tells the boxes apart.
std::vector<std::string> lastLines(const std::vector<std::string>& texts) {
    std::vector<std::string> r;
    // A carriage return separates the lines of a box. If a text has none, rfind returns npos,
    // adding 1 wraps to 0, and the whole text is kept.
    for (const std::string& t : texts) r.push_back(t.substr(t.rfind('\r') + 1));
    return r;
}

TEST(OriginHints, BoxesByStoreFamilyAndKind) {
    struct Case {
        const char* store;
        const char* filo;
        const char* nome;
        const char* descricao;
        std::vector<std::string> lastLines;
    };
    // Spacing is part of the expected text: at VARENS, filo P has two spaces before 3,50% and filo
    // M has one, which is how those two boxes are told apart. A case may expect several boxes, as
    // DORVALEX does for grease with filo P, or none, as KELDRAIN and LTM-1 do.
    const Case cases[] = {
        {"VARENS", "P", "PASTILHA", "PASTILHA COBREQ", {"Imp.Nacional -  3,50%"}},
        {"VARENS", "M", "PASTILHA", "PASTILHA COBREQ", {"Imp.Nacional - 3,50%"}},
        {"VARENS",
         "M",
         "CAMARA 18",
         "CAMARA 18 PIRELLI",
         {"Imp.Nacional - 28,67%", "Imp.Nacional - 28,88%"}},
        {"VARENS", "M", "PNEU 90/90", "PNEU 90/90 PIRELLI", {"Imp.Nacional - 32,17%"}},
        {"VARENS", "P", "GRAXA", "GRAXA BRANCA MOBIL", {"S/SE - 35,41%"}},
        {"VARENS", "M", "OLEO 2T", "OLEO 2T MOBIL", {"S/SE - 35,41%"}},
        // Case-sensitive: a tyre written in small letters is no tyre.
        {"VARENS", "M", "pneu 90/90", "pneu 90/90 X", {"Imp.Nacional - 3,50%"}},
        {"DORVALEX", "P", "PASTILHA", "PASTILHA COBREQ", {"Imp.Nacional -  3,00%"}},
        {"DORVALEX",
         "M",
         "CARRO MAO",
         "CARRO MAO TRAMONTINA",
         {"Imp.Nacional -  3,00%", "Imp.Nacional - 10,06%"}},
        {"DORVALEX", "M", "CAMARA 18", "CAMARA 18 X", {"Imp.Nacional - 28,88%"}},
        {"DORVALEX", "M", "PNEU 18", "PNEU 18 X", {"Imp.Nacional - 32,17%"}},
        {"DORVALEX", "M", "GRAXA", "GRAXA X", {"S/SE - 35,41%"}},
        {"DORVALEX", "P", "GRAXA", "GRAXA X", {"Imp.Nacional -  3,00%", "S/SE - 35,41%"}},
        {"SIRFA", "P", "PASTILHA", "PASTILHA COBREQ", {}},
        {"SIRFA", "M", "PASTILHA", "PASTILHA COBREQ", {"Imp.Nacional - 28,71%"}},
        {"SIRFA", "M", "CAMARA 18", "CAMARA 18 X", {"Imp.Nacional - 26,88%"}},
        {"SIRFA", "M", "PNEU 18", "PNEU 18 X", {"Imp.Nacional - 30,03%"}},
        {"SIRFA", "M", "OLEO", "OLEO X", {"S/SE - 35,41%"}},
        {"KELDRAIN", "M", "CAMARA 18", "CAMARA 18 X", {}},
        {"LTM-1", "P", "GRAXA", "GRAXA X", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.store) + " " + c.filo + " " + c.descricao);
        const auto texts =
            OriginHintTexts(c.store, c.filo, KindOf(0, c.nome, c.descricao), c.descricao);
        // Comparing whole vectors checks the number of boxes and their order as well as their last
        // lines.
        EXPECT_EQ(lastLines(texts), c.lastLines);
    }
}

TEST(OriginHints, WholeTexts) {
    const auto varens = OriginHintTexts("VARENS", "P", KindOf(0, "X", "X"), "X");
    // The size is asserted first because the next check indexes the box; the same holds for the
    // two stores below.
    ASSERT_EQ(varens.size(), 1u);
    EXPECT_EQ(varens[0],
              "ORIGEM DO PRODUTO\r\rDentro UF - 1,00%\rCrédito 4/7/0 -  3,50%\rCrédito 12 -  "
              "3,00%\rImp.Direta - 3,50%\rImp.Nacional -  3,50%");
    const auto sirfa = OriginHintTexts("SIRFA", "M", KindOf(0, "CAMARA", "CAMARA"), "CAMARA");
    ASSERT_EQ(sirfa.size(), 1u);
    EXPECT_EQ(sirfa[0],
              "ORIGEM DO PRODUTO\r\rDentro UF - 0,00%\rN/NE - 16,74\rS/SE - 23,20%\rImp.Direta - "
              "0,00%\rImp.Nacional - 26,88%");
    const auto grease = OriginHintTexts("DORVALEX", "M", KindOf(0, "GRAXA", "GRAXA"), "GRAXA");
    ASSERT_EQ(grease.size(), 1u);
    EXPECT_EQ(grease[0], "ORIGEM DO PRODUTO\r\rDentro UF - 0,00%\rN/NE - 35,41%\rS/SE - 35,41%");
}

// The tests above call the text function directly; these go through a real load, where the hints
// arrive as messages on the window's interaction.
class OriginHintsOnLoad : public ProductFixture {};

TEST_F(OriginHintsOnLoad, ShowTheHintsOfTheProductBeingLoaded) {
    ProductRow tyre;
    tyre.nome = "PNEU 90/90";
    tyre.filo = "M";
    insert(store("VARENS"), tyre);
    ProductRow tube;
    // The tyre keeps the fixture's code, 1000001, and the tube gets its own. Loading the tyre
    // first means that hints built from the previous product's kind would show 32,17% for the
    // tube.
    tube.codigo = 1000002;
    tube.nome = "CAMARA 18";
    tube.filo = "M";
    insert(store("VARENS"), tube);
    open("VARENS");
    load("1000001");
    EXPECT_EQ(lastLines(io.texts()), (std::vector<std::string>{"Imp.Nacional - 32,17%"}));
    // Messages accumulate in io, so it is cleared between loads to leave only those of the next
    // one.
    io.clear();
    load("1000002");
    EXPECT_EQ(lastLines(io.texts()),
              (std::vector<std::string>{"Imp.Nacional - 28,67%", "Imp.Nacional - 28,88%"}));
    for (const auto& shown : io.shown) EXPECT_EQ(shown.message.icon, MessageIcon::Information);
    io.clear();
    // An unknown code must give the error alone, with no hints repeated for the tube loaded before
    // it.
    load("1000003");
    EXPECT_EQ(io.texts(), std::vector<std::string>{"Código não encontrado"});
}

TEST_F(OriginHintsOnLoad, NoneDuringABatch) {
    insert(store("VARENS"), ProductRow{});
    open("VARENS");
    // Outside a batch this product would bring up a hint box at VARENS. With the flag set before
    // the load, the form is still filled, but no message appears and the last-calculation label
    // stays empty.
    state.BatchRunning = true;
    load("1000001");
    EXPECT_TRUE(io.shown.empty());
    EXPECT_EQ(text("lblCodigo"), "1000001 ");
    EXPECT_EQ(text("Label57"), "");
}

}  // namespace
}  // namespace valtriq::test
