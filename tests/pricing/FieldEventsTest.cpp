// The field events as the user drives them: tracking values that override a rule, the
// cash price that derives and recalculates, instalments that round on their own.

#include <gtest/gtest.h>

#include <vector>

#include "PricingForm.h"
#include "controls/Principal.h"
#include "model/NumberText.h"
#include "pricing/Lock.h"

namespace valtriq::testing {
namespace {

// VARENS, Filo X, invoice 100, order 100, IPI 10 %, ST 5 %, ICMS 12 %, cash 200.
void stPurchase(PricingForm& form) {
    form.putProduct("VARENS", 1234567, "GUIDAO FABRIKA");
    form.set({{"eNF", 100},
              {"ePedido", 100},
              {"eIPI_Entrada", 10},
              {"eSubstituicao", 5},
              {"eICMS_Entrada", 12},
              {"VlCalculado1", 200}});
}

// With ST the purchase ICMS is 0, unless the user typed a rate: then 12 % of 110 = 13.20
// stays through later calculations, until the field is entered and left unchanged.
TEST(TrackingValues, TypedIcmsOverridesTheStRuleUntilLeftUnchanged) {
    PricingForm form;
    stPurchase(form);
    form.w.userFocus("eICMS_Entrada");
    form.w.userFocus("ePedido");  // left unchanged: the rule applies
    EXPECT_EQ(form.w.text("eICMS_Entrada"), "0,00");
    EXPECT_TRUE(form.f.flags.CalculationReady);

    form.w.userFocus("eICMS_Entrada");
    form.w.userText("eICMS_Entrada", "12");
    form.w.userFocus("eFrete");  // leaving recalculates; entering eFrete zeroes and recalculates
    EXPECT_EQ(form.w.text("eICMS_Entrada"), "12,00");
    EXPECT_EQ(form.w.text("vICMS_Entrada"), "13,2000");

    form.w.userFocus("eNF");  // another recalculation keeps the typed rate
    EXPECT_EQ(form.w.text("vICMS_Entrada"), "13,2000");

    form.w.userFocus("eICMS_Entrada");
    form.w.userFocus("ePedido");
    EXPECT_EQ(form.w.text("eICMS_Entrada"), "0,00");
    EXPECT_EQ(form.w.text("vICMS_Entrada"), "0,0000");
}

// A used bike has its purchase IPI locked at 0, but a typed rate still wins:
// 7 % of 100 = 7.
TEST(TrackingValues, TypedIpiOverridesTheUsedBikeRule) {
    PricingForm form;
    stPurchase(form);
    form.f.kind.IsBikeUsada = true;
    form.w.userFocus("eIPI_Entrada");
    form.w.userText("eIPI_Entrada", "7");
    form.w.userFocus("ePedido");
    EXPECT_EQ(form.w.text("eIPI_Entrada"), "7,00");
    EXPECT_EQ(form.w.text("vIPI_Entrada"), "7,0000");
    EXPECT_TRUE(pricing::isLocked(form.w, controls::principal::eIPI_Entrada));
}

// Entering eDataEntrada takes the ST field's value as its exit value, so a rate shown
// there at that moment counts as typed. Here ST 5 % is shown; the bike rule would zero it.
TEST(TrackingValues, EnteringTheArrivalDateFixesTheStRate) {
    PricingForm form;
    stPurchase(form);
    form.f.flags.OutOfStateDone = true;
    form.w.userFocus("eDataEntrada");
    EXPECT_FALSE(form.f.flags.OutOfStateDone);
    form.f.kind.IsBikeUsada = true;
    form.w.userFocus("ePedido");  // eDataEntrada has no recalculation of its own
    form.w.userFocus("eNF");
    EXPECT_EQ(form.w.text("eSubstituicao"), "5,00");
    EXPECT_EQ(form.w.text("vSubstituicao"), "5,0000");
}

TEST(IcmsSaida, ExitValueIsPutBackOnEntry) {
    PricingForm form;
    stPurchase(form);
    form.w.setNumber("eSubstituicao", 0);
    form.w.userFocus("eICMS_Saida");
    form.w.userText("eICMS_Saida", "4");
    form.w.userFocus("eNF");  // the routine imposes 7.1 again
    EXPECT_EQ(form.w.text("eICMS_Saida"), "7,10");
    EXPECT_EQ(form.f.calc.IcmsSaidaExit, 4);
    form.w.modify("eICMS_Saida", [](Control& c) { c.readOnly = false; });
    form.w.userFocus("eICMS_Saida");
    EXPECT_EQ(form.w.text("eICMS_Saida"), "4,00");
}

TEST(Frete, EnteringWithStZeroesThePurchaseIcmsWithoutMarkingReady) {
    PricingForm form;
    stPurchase(form);
    form.w.userFocus("eFrete");
    EXPECT_EQ(form.w.text("eICMS_Entrada"), "0,00");
    EXPECT_EQ(form.w.text("vSubstituicao"), "5,0000");  // the calculation ran
    EXPECT_FALSE(form.f.flags.CalculationReady);
}

TEST(RecalculatingExits, EachSetsReadyAndRecalculates) {
    for (const char* field :
         {"ePIS_Entrada", "eCofins_Entrada", "ePREVIDENCIA", "eNF", "ePedido", "eFrete",
          "eValorFabrica", "eFilial", "eCAT", "ePIS_Saida", "eCofins_Saida", "eCusto", "eLucro",
          "eIPI_Entrada", "eSubstituicao", "eICMS_Entrada", "eICMS_Saida"}) {
        PricingForm form;
        stPurchase(form);
        form.w.modify(field, [](Control& c) { c.readOnly = false; });
        form.w.setFocus(field);
        form.f.flags.CalculationReady = false;
        form.w.setFocus("eData");
        EXPECT_TRUE(form.f.flags.CalculationReady) << field;
        EXPECT_EQ(form.w.text("vSubstituicao"), "5,0000") << field;
    }
}

TEST(QuietFields, IncomeTaxExitsDoNotRecalculate) {
    for (const char* field : {"eIRPJ", "eCSLL"}) {
        PricingForm form;
        stPurchase(form);
        form.w.setFocus(field);
        form.w.setFocus("eData");
        EXPECT_EQ(form.w.text("vSubstituicao"), "0,0000") << field;
        EXPECT_FALSE(form.f.flags.CalculationReady) << field;
    }
}

// The factory value, the income taxes, the card fee and the results are the calculation's:
// a fresh window takes no typing in them.
TEST(ReadOnlyAtStart, CalculatedFieldsTakeNoTyping) {
    struct Case {
        const char* field;
        const char* zero;
    };
    const Case cases[] = {{"eValorFabrica", "0,000"}, {"eIRPJ", "0,00"},  {"eCSLL", "0,00"},
                          {"eCartaoCredito", "0,00"}, {"eCusto", "0,00"}, {"eLucro", "0,00"}};
    for (const Case& c : cases) {
        PricingForm form;
        form.w.userFocus(c.field);
        form.w.userText(c.field, "5");
        EXPECT_EQ(form.w.text(c.field), c.zero) << c.field;
    }
}

// VARENS leaves IRPJ and CSLL alone for a tyre of Filo "M", so a rate typed there would be
// charged: 5 % of the cash price 200 = 10. Untypeable, both stay 0.
TEST(ReadOnlyAtStart, AnUntouchedIncomeTaxCannotBeTypedIn) {
    PricingForm form;
    form.putProduct("VARENS", 1234567, "PNEU ARO 18 FABRIKA", "M");
    form.f.kind.IsPneu = true;
    form.f.kind.IsPneuCamara = true;
    form.setCommonPurchase(200);
    for (const char* field : {"eIRPJ", "eCSLL"}) {
        form.w.userFocus(field);
        form.w.userText(field, "5");
    }
    form.w.userFocus("eNF");
    form.w.userFocus("ePedido");  // leaving eNF recalculates
    EXPECT_EQ(form.w.text("vIRPJ"), "0,0000");
    EXPECT_EQ(form.w.text("vCSLL"), "0,0000");
}

// Leaving the cash price derives the ladder (10.00 -> 11.00, 11.90, 12.90, 14.90, 19.90)
// and recalculates for the new cash price.
TEST(CashPrice, LeavingDerivesTheTermsAndRecalculates) {
    PricingForm form;
    form.setStandardValues({9.90, 10.00, 11.00, 11.90, 12.90, 14.90, 19.90});
    form.selectStore("KELDRAIN");
    form.setCode(1234567);
    form.set({{"ePedido", 5}});
    form.w.userFocus("VlCalculado1");
    form.w.userText("VlCalculado1", "10,04");
    form.w.userFocus("VlCalculado2");
    EXPECT_EQ(form.w.text("VlCalculado1"), "10,00");
    EXPECT_EQ(form.w.text("VlCalculado2"), "11,00");
    EXPECT_EQ(form.w.text("VlBalcao6"), "19,90");
    // Cost 5 + 0.90 ICMS + 1.70 expenses = 7.60, margin 24.
    EXPECT_EQ(form.w.text("eCusto"), "7,60");
    EXPECT_EQ(form.w.text("eLucro"), "24,00");
    // Counter margins followed: 1 - 7.60/14.90 and 1 - 7.60/19.90.
    EXPECT_EQ(form.w.text("eDifBalcao1"), "48,99");
    EXPECT_EQ(form.w.text("eDifBalcao2"), "61,81");
}

// A 0 typed over a priced cash price: every price follows it to 0 and the margin says 0,
// not the 24 % of the price before.
TEST(CashPrice, AZeroTypedLeavesAMarginOfZero) {
    PricingForm form;
    form.setStandardValues({9.90, 10.00, 11.00, 11.90, 12.90, 14.90, 19.90});
    form.selectStore("KELDRAIN");
    form.setCode(1234567);
    form.set({{"ePedido", 5}});
    form.w.userFocus("VlCalculado1");
    form.w.userText("VlCalculado1", "10,00");
    form.w.userFocus("VlCalculado2");
    ASSERT_EQ(form.w.text("eLucro"), "24,00");
    form.w.userFocus("VlCalculado1");
    form.w.userText("VlCalculado1", "0");
    form.w.userFocus("VlCalculado2");
    for (const char* price :
         {"VlCalculado1", "VlCalculado2", "VlCalculado3", "VlCalculado4", "VlBalcao5", "VlBalcao6"})
        EXPECT_EQ(form.w.text(price), "0,00") << price;
    EXPECT_EQ(form.w.text("eLucro"), "0,00");
    EXPECT_EQ(form.w["eLucro"].fontColour, colour::Black);
}

TEST(Instalments, LeavingRoundsAgainstThePreviousTermOnly) {
    struct Case {
        const char* field;
        const char* typed;
        const char* expected;
    };
    // Prices 10.00, 11.00, 11.90, 12.90 before the user types.
    const Case cases[] = {
        {"VlCalculado2", "10,30", "11,00"},  // nearest 10.00 equals the cash price
        {"VlCalculado2", "12,00", "11,90"},
        {"VlCalculado3", "11,20", "11,90"},  // nearest 11.00 equals the 30-day price
        {"VlCalculado3", "10,00", "11,90"},  // raised to 11.00, then past it
        {"VlCalculado4", "13,90", "14,90"},  // a tie between 12.90 and 14.90 goes up
        {"VlCalculado4", "13,80", "12,90"},
        {"VlCalculado4", "12,00", "12,90"},
    };
    for (const Case& c : cases) {
        PricingForm form;
        form.setStandardValues({9.90, 10.00, 11.00, 11.90, 12.90, 14.90, 19.90});
        form.selectStore("VARENS");
        form.setCode(1234567);
        form.set({{"VlCalculado1", 10},
                  {"VlCalculado2", 11},
                  {"VlCalculado3", 11.9},
                  {"VlCalculado4", 12.9},
                  {"VlBalcao5", 14.9},
                  {"eCusto", 3}});
        form.w.userFocus(c.field);
        form.w.userText(c.field, c.typed);
        form.w.userFocus("eData");
        EXPECT_EQ(form.w.text(c.field), c.expected) << c.field << " " << c.typed;
        // No recalculation and no other price changes.
        EXPECT_EQ(form.w.text("eCusto"), "3,00");
        EXPECT_EQ(form.w.text("VlCalculado1"), "10,00");
        EXPECT_EQ(form.w.text("VlBalcao5"), "14,90");
    }
}

TEST(DollarQuotes, AChangedQuoteDatesItself) {
    PricingForm form;
    form.w.setVisible("eDolar", true);  // the quotes show for an imported product
    form.w.setText("eDtDolarPago", "01/02/2020");
    form.w.setText("eDtDolarCalculado", "01/02/2020");
    form.w.userFocus("eDolarPago");
    form.w.userText("eDolarPago", "5,25");
    form.w.userFocus("eDtDolarPago");
    EXPECT_EQ(form.w.text("eDtDolarPago"), formatDate(today()));
    form.w.userFocus("eDolarCalculado");
    form.w.userFocus("eDtDolarCalculado");  // unchanged quote: the date stays
    EXPECT_EQ(form.w.text("eDtDolarCalculado"), "01/02/2020");
}

TEST(PackagePanel, KeysAndSair) {
    PricingForm form;
    form.w.setVisible("panEmbalagem", true);
    form.w.userFocus("eEmbalagem");
    form.w.userText("eEmbalagem", "");
    form.w.userKey("eEmbalagem", Key::character("1"));
    form.w.userKey("eEmbalagem", Key::character("."));
    form.w.userKey("eEmbalagem", Key::character("5"));
    EXPECT_EQ(form.w.text("eEmbalagem"), "1,5");
    form.w.userKey("eEmbalagem", Key::of(Key::Enter));
    EXPECT_EQ(form.w.focused(), "eEstoqueMinimo");
    form.w.userKey("eEstoqueMinimo", Key::of(Key::Backspace));
    EXPECT_EQ(form.w.focused(), "eEmbalagem");
    EXPECT_EQ(form.w.text("eEstoqueMinimo"), "0");
    form.w.userClick("Button6");
    EXPECT_FALSE(form.w["panEmbalagem"].visible);
    EXPECT_EQ(form.w.focused(), "VlCalculado2");
}

}  // namespace
}  // namespace valtriq::testing
