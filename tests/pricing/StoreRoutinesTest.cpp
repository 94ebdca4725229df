// Each store's routine over one purchase, worked out by hand.
//
// Common purchase unless a row says otherwise: invoice (eNF) 100, order (ePedido) 100,
// IPI 10 %, ST 0, PIS 1 %, COFINS 2 %, freight 5 %, ICMS 12 %, cash price 200, code 1 234 567.
// Then vIPI_Entrada = 10, PIS/COFINS base 110 -> 1.10 and 2.20, freight 5 % of 110 = 5.50,
// ICMS 12 % of 110 = 13.20 (3.5 % = 3.85 where VARENS replaces the rate), expenses
// 17 % of 200 = 34 for a general product and 15 % = 30 for tyres and bicycles.

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>
#include <vector>

#include "PricingForm.h"
#include "controls/Principal.h"
#include "pricing/Lock.h"
#include "pricing/StoreRoutines.h"
#include "workbench/Stores.h"

namespace valtriq::testing {

using namespace controls::principal;
namespace {

struct ProductSetup {
    std::string filo = "X";
    long long origem = 0;
    std::string cst = "10";
    double ipiSaida = 0;
    std::string description = "GUIDAO CROMADO FABRIKA";
    ProductKind kind{};
};

struct StoreCase {
    const char* name;
    const char* store;
    ProductSetup product;
    std::vector<std::pair<id::Numeric, double>> inputs;        // over the common purchase
    std::vector<std::pair<id::Number, const char*>> expected;  // field -> text
    std::vector<id::Input> locked;
    std::vector<id::Input> unlocked;
};

// Test names show the case by its name, not its bytes.
void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

ProductKind tyre() {
    ProductKind k;
    k.IsPneu = true;
    k.IsPneuCamara = true;
    return k;
}

ProductKind usedBike() {
    ProductKind k;
    k.IsBikeUsada = true;
    k.IsBicicleta = true;
    return k;
}

ProductKind tyreAndGrease() {
    ProductKind k = tyre();
    k.IsGraxaOleo = true;
    return k;
}

ProductKind bicycle() {
    ProductKind k;
    k.IsBicicleta = true;
    return k;
}

const std::vector<StoreCase>& cases() {
    static const std::vector<StoreCase> all = {
        // VARENS, Filo X: purchase ICMS replaced by 3.5 -> 3.85; factory value
        // 100 + 10 + 1.10 + 2.20 + 5.50 + 3.85 = 122.65; sale ICMS 7.1 % of 200 = 14.20 less
        // 3.85 = 10.35; PIS 1.30 - 1.10 = 0.20; COFINS 6 - 2.20 = 3.80; IRPJ 3.60; CSLL 2.40;
        // social security 2.04. Cost 122.65 + 34 + 2.04 + 3.60 + 2.40 + 10.35 + 0.20 + 3.80 =
        // 179.04; branch 122.65 + 22.39 / 2 = 133.845 -> 133.85; margin 100 - 89.52.
        {"VarensRegular",
         "VARENS",
         {},
         {},
         {{eICMS_Entrada, "3,50"}, {vICMS_Entrada, "3,8500"}, {eValorFabrica, "122,650"},
          {eICMS_Saida, "7,10"},   {vICMS_Saida, "10,3500"},  {ePIS_Saida, "0,65"},
          {vPIS_Saida, "0,2000"},  {eCofins_Saida, "3,00"},   {vCofins_Saida, "3,8000"},
          {eIRPJ, "1,80"},         {vIRPJ, "3,6000"},         {eCSLL, "1,20"},
          {vCSLL, "2,4000"},       {ePREVIDENCIA, "1,02"},    {vPrevidencia, "2,0400"},
          {eDespesas, "17,00"},    {vDespesas, "34,0000"},    {eCartaoCredito, "0,00"},
          {eCAT, "100,00"},        {eCusto, "179,04"},        {eFilial, "133,85"},
          {eLucro, "10,48"}},
         {eICMS_Saida, ePIS_Saida, eCofins_Saida, eIRPJ, eCSLL, ePREVIDENCIA, eCAT, eIPI_Saida,
          eDespesas, eCusto, eFilial, eLucro},
         {eIPI_Entrada}},
        // VARENS, Filo M tyre: ICMS 12 stays (13.20) and stays out of the factory value
        // 118.80; no sale ICMS, PIS or COFINS; IRPJ keeps the 2.5 it showed (5.00) and is not
        // locked; expenses 15 %. Cost 118.80 + 30 + 2.04 + 5 = 155.84; branch
        // 118.80 + 7.04 / 2 = 122.32; margin 100 - 77.92.
        {"VarensMotoTyre",
         "VARENS",
         {.filo = "M", .description = "PNEU 90/90 FABRIKA", .kind = tyre()},
         {{eIRPJ, 2.5}, {eCSLL, 0}},
         {{eICMS_Entrada, "12,00"},
          {vICMS_Entrada, "13,2000"},
          {eValorFabrica, "118,800"},
          {eICMS_Saida, "0,00"},
          {vICMS_Saida, "0,0000"},
          {ePIS_Saida, "0,00"},
          {vCofins_Saida, "0,0000"},
          {eIRPJ, "2,50"},
          {vIRPJ, "5,0000"},
          {vCSLL, "0,0000"},
          {vPrevidencia, "2,0400"},
          {eDespesas, "15,00"},
          {eCusto, "155,84"},
          {eFilial, "122,32"},
          {eLucro, "22,08"}},
         {eICMS_Saida},
         {eIRPJ, eCSLL}},
        // A used bike: no purchase taxes or freight, factory value = order 100; no sale
        // taxes; expenses 10 % = 20. Cost 120, branch 100, margin 40.
        {"VarensUsedBike",
         "VARENS",
         {.description = "BICICLETA USADA ARO 26 FABRIKA", .kind = usedBike()},
         {},
         {{eIPI_Entrada, "0,00"}, {vIPI_Entrada, "0,0000"},  {eSubstituicao, "0,00"},
          {ePIS_Entrada, "0,00"}, {eCofins_Entrada, "0,00"}, {eFrete, "0,00"},
          {vFrete, "0,0000"},     {eICMS_Entrada, "0,00"},   {eValorFabrica, "100,000"},
          {eICMS_Saida, "0,00"},  {ePIS_Saida, "0,00"},      {eCofins_Saida, "0,00"},
          {eIRPJ, "0,00"},        {eCSLL, "0,00"},           {ePREVIDENCIA, "0,00"},
          {eDespesas, "10,00"},   {vDespesas, "20,0000"},    {eCusto, "120,00"},
          {eFilial, "100,00"},    {eLucro, "40,00"}},
         {eIPI_Entrada},
         {}},
        // DORVALEX, Filo M imported: factory value 100 + 10 + 13.20 + 1.10 + 2.20 + 5.50 =
        // 132; sale ICMS 18.91 % of 200 = 37.82 (plain); PIS 3.30 - 1.10 = 2.20; COFINS
        // 15.20 - 2.20 = 13; IRPJ 1.3 % = 2.60; CSLL 1.03 % = 2.06. Cost 132 + 34 + 2.04 +
        // 2.60 + 2.06 + 37.82 + 2.20 + 13 = 225.72; the branch cost leaves out the sale ICMS:
        // 132 + 21.90 / 2 = 142.95; margin 100 - 112.86.
        {"DorvalexImportedMoto",
         "DORVALEX",
         {.filo = "M", .origem = 1, .description = "ESCAPAMENTO FABRIKA"},
         {},
         {{eValorFabrica, "132,000"},
          {eICMS_Saida, "18,91"},
          {vICMS_Saida, "37,8200"},
          {ePIS_Saida, "1,65"},
          {vPIS_Saida, "2,2000"},
          {eCofins_Saida, "7,60"},
          {vCofins_Saida, "13,0000"},
          {eIRPJ, "1,30"},
          {vIRPJ, "2,6000"},
          {eCSLL, "1,03"},
          {vCSLL, "2,0600"},
          {eCusto, "225,72"},
          {eFilial, "142,95"},
          {eLucro, "-12,86"}},
         {eICMS_Saida, ePIS_Saida},
         {}},
        // SIRFA, CST 00, imported, product IPI 20: CAT 50; sale IPI 10 % of 200 less 10 =
        // 10; sale ICMS 19 % of half the price, 19, less 13.20 = 5.80; PIS 0.20; COFINS 3.80;
        // IRPJ and CSLL 0.54 % = 1.08; social security 4.6 % = 9.20; card fee 3. CAT halves
        // IPI, PIS, COFINS, CSLL, IRPJ and social security: 5, 0.10, 1.90, 0.54, 0.54, 4.60.
        // Factory value 100 + 10 + 13.20 + 5.50 = 128.70. Cost 128.70 + 34 + 4.60 + 0.54 +
        // 0.54 + 5 + 5.80 + 0.10 + 1.90 = 181.18; branch 128.70 + 18.48 / 2 = 137.94.
        {"SirfaCst00Imported",
         "SIRFA",
         {.origem = 1, .cst = "00", .ipiSaida = 20},
         {},
         {{eCAT, "50,00"},
          {eIPI_Saida, "10,00"},
          {vIPI_Saida, "5,0000"},
          {eICMS_Saida, "19,00"},
          {vICMS_Saida, "5,8000"},
          {vPIS_Saida, "0,1000"},
          {vCofins_Saida, "1,9000"},
          {eIRPJ, "0,54"},
          {vIRPJ, "0,5400"},
          {eCSLL, "0,54"},
          {vCSLL, "0,5400"},
          {ePREVIDENCIA, "4,60"},
          {vPrevidencia, "4,6000"},
          {vDespesas, "34,0000"},
          {eCartaoCredito, "3,00"},
          {eValorFabrica, "128,700"},
          {eCusto, "181,18"},
          {eFilial, "137,94"},
          {eLucro, "9,41"}},
         {eIRPJ, ePREVIDENCIA},
         {}},
        // SIRFA, CST 60: no sale ICMS; IRPJ, CSLL 0.5 % = 1 -> 0.50 after CAT; social
        // security 4.1 % = 8.20 -> 4.10; no sale IPI for a national product. PIS/COFINS as
        // above halved: 0.10 and 1.90. Cost 128.70 + 34 + 4.10 + 0.50 + 0.50 + 0.10 + 1.90 =
        // 169.80; branch 128.70 + 7.10 / 2 = 132.25; margin 100 - 84.90.
        {"SirfaCst60",
         "SIRFA",
         {.cst = "60", .ipiSaida = 20},
         {},
         {{eIPI_Saida, "0,00"},
          {vIPI_Saida, "0,0000"},
          {eICMS_Saida, "0,00"},
          {vICMS_Saida, "0,0000"},
          {eIRPJ, "0,50"},
          {vIRPJ, "0,5000"},
          {vPrevidencia, "4,1000"},
          {eCusto, "169,80"},
          {eFilial, "132,25"},
          {eLucro, "15,10"}},
         {},
         {}},
        // LTM-1 with ST of -1 %: no ST amount, no purchase ICMS, but the sale ICMS stays:
        // 9.5 % = 19. Factory value 100 + 10 + 5.50 = 115.50; card fee 3 (bicycle store).
        // Cost 115.50 + 34 + 19 = 168.50; branch 115.50 + 9.50 = 125; margin 100 - 84.25.
        {"Ltm1NegativeSt",
         "LTM-1",
         {},
         {{eSubstituicao, -1}},
         {{vSubstituicao, "0,0000"},
          {eICMS_Entrada, "0,00"},
          {eValorFabrica, "115,500"},
          {eICMS_Saida, "9,50"},
          {vICMS_Saida, "19,0000"},
          {ePIS_Saida, "0,00"},
          {eIRPJ, "0,00"},
          {eCartaoCredito, "3,00"},
          {eCusto, "168,50"},
          {eFilial, "125,00"},
          {eLucro, "15,75"}},
         {ePIS_Saida, eIRPJ, eCSLL, ePREVIDENCIA},
         {}},
        // LTN-1 with the same ST: 10.7 % = 21.40, no card fee. Cost 170.90; branch 126.20.
        {"Ltn1NegativeSt",
         "LTN-1",
         {},
         {{eSubstituicao, -1}},
         {{eICMS_Saida, "10,70"},
          {vICMS_Saida, "21,4000"},
          {eCartaoCredito, "0,00"},
          {eCusto, "170,90"},
          {eFilial, "126,20"},
          {eLucro, "14,55"}},
         {},
         {}},
        // VARENS with the same ST loses its sale ICMS and the purchase ICMS: factory value
        // 100 + 10 + 1.10 + 2.20 + 5.50 = 118.80, cost 118.80 + 34 + 2.04 + 3.60 + 2.40 +
        // 0.20 + 3.80 = 164.84, margin 100 - 82.42.
        {"VarensNegativeSt",
         "VARENS",
         {},
         {{eSubstituicao, -1}},
         {{eICMS_Entrada, "0,00"},
          {eICMS_Saida, "0,00"},
          {vICMS_Saida, "0,0000"},
          {eValorFabrica, "118,800"},
          {eCusto, "164,84"},
          {eLucro, "17,58"}},
         {},
         {}},
        // LT-GIRVA drops the ST of a bicycle that is not electric: ICMS 12 stays (13.20),
        // factory value 128.70, sale ICMS 21.40, expenses 15 % = 30, card fee 3. Cost
        // 180.10; branch 128.70 + 10.70 = 139.40; margin 100 - 90.05.
        {"LtGirvaBicycle",
         "LT-GIRVA",
         {.description = "BICICLETA ARO 29 FABRIKA", .kind = bicycle()},
         {{eSubstituicao, 5}},
         {{eSubstituicao, "0,00"},
          {vSubstituicao, "0,0000"},
          {vICMS_Entrada, "13,2000"},
          {eValorFabrica, "128,700"},
          {eDespesas, "15,00"},
          {eCusto, "180,10"},
          {eFilial, "139,40"},
          {eLucro, "9,95"}},
         {},
         {}},
        // KELDRAIN: sale ICMS 9 % = 18 set without a lock; card fee 3. Factory value 128.70;
        // cost 128.70 + 34 + 18 = 180.70; branch 128.70 + 9 = 137.70; margin 100 - 90.35.
        {"Keldrain",
         "KELDRAIN",
         {},
         {},
         {{eICMS_Saida, "9,00"},
          {vICMS_Saida, "18,0000"},
          {ePIS_Saida, "0,00"},
          {eCartaoCredito, "3,00"},
          {eCusto, "180,70"},
          {eFilial, "137,70"},
          {eLucro, "9,65"}},
         {ePIS_Saida, eIRPJ},
         {eICMS_Saida}},
        // LT-DORVALE: 10.7 % = 21.40; no card fee. Cost 184.10; branch 139.40.
        {"LtDorvale",
         "LT-DORVALE",
         {},
         {},
         {{eICMS_Saida, "10,70"},
          {vICMS_Saida, "21,4000"},
          {eCartaoCredito, "0,00"},
          {eCusto, "184,10"},
          {eFilial, "139,40"},
          {eLucro, "7,95"}},
         {eICMS_Saida},
         {}},
        // TESMORA, an ordinary product: PIS/COFINS imposed 0; sale ICMS 7.3 % = 14.60.
        // Cost 177.30; branch 128.70 + 7.30 = 136; margin 100 - 88.65.
        {"TesmoraRegular",
         "TESMORA",
         {},
         {{ePIS_Saida, 1}, {eCofins_Saida, 4}},
         {{ePIS_Saida, "0,00"},
          {eCofins_Saida, "0,00"},
          {eICMS_Saida, "7,30"},
          {vICMS_Saida, "14,6000"},
          {eCusto, "177,30"},
          {eFilial, "136,00"},
          {eLucro, "11,35"}},
         {ePIS_Saida},
         {}},
        // TESMORA, a tyre: the product's PIS 1 and COFINS 4 stay, unlocked, with credits:
        // 2 - 1.10 = 0.90 and 8 - 2.20 = 5.80. Cost 128.70 + 30 + 14.60 + 0.90 + 5.80 = 180;
        // branch 128.70 + 21.30 / 2 = 139.35; margin 10.
        {"TesmoraTyre",
         "TESMORA",
         {.description = "PNEU ARO 26 FABRIKA", .kind = tyre()},
         {{ePIS_Saida, 1}, {eCofins_Saida, 4}},
         {{ePIS_Saida, "1,00"},
          {vPIS_Saida, "0,9000"},
          {eCofins_Saida, "4,00"},
          {vCofins_Saida, "5,8000"},
          {eCusto, "180,00"},
          {eFilial, "139,35"},
          {eLucro, "10,00"}},
         {},
         {ePIS_Saida, eCofins_Saida}},
        // TESMORA, the same tyre with CST 00: the rates go to 0. Cost 173.30.
        {"TesmoraTyreCst00",
         "TESMORA",
         {.cst = "00", .description = "PNEU ARO 26 FABRIKA", .kind = tyre()},
         {{ePIS_Saida, 1}, {eCofins_Saida, 4}},
         {{ePIS_Saida, "0,00"}, {vPIS_Saida, "0,0000"}, {eCusto, "173,30"}, {eLucro, "13,35"}},
         {},
         {}},
        // ZOBERANI keeps the product's PIS 1 and COFINS 4, locked: 0.90 and 5.80; no sale
        // ICMS; IRPJ 3.60, CSLL 2.40, social security 2.04. Cost 128.70 + 34 + 2.04 + 3.60 +
        // 2.40 + 0.90 + 5.80 = 177.44; branch 128.70 + 14.74 / 2 = 136.07.
        {"ZoberaniKeepsPisCofins",
         "ZOBERANI",
         {},
         {{ePIS_Saida, 1}, {eCofins_Saida, 4}},
         {{eICMS_Saida, "0,00"},
          {vICMS_Saida, "0,0000"},
          {ePIS_Saida, "1,00"},
          {vPIS_Saida, "0,9000"},
          {vCofins_Saida, "5,8000"},
          {eCusto, "177,44"},
          {eFilial, "136,07"},
          {eLucro, "11,28"}},
         {ePIS_Saida, eCofins_Saida, eICMS_Saida},
         {}},
        // QUILMETA, Filo M, a tyre that is also grease: IRPJ is left at the 2.5 it showed
        // (5.00), CSLL imposed 1.2 (2.40); PIS/COFINS 0; expenses 15 % = 30. Cost 128.70 +
        // 30 + 2.04 + 5 + 2.40 = 168.14; branch 128.70 + 9.44 / 2 = 133.42.
        {"QuilmetaTyreGrease",
         "QUILMETA",
         {.filo = "M", .description = "PNEU GRAXA FABRIKA", .kind = tyreAndGrease()},
         {{eIRPJ, 2.5}, {ePIS_Saida, 1}},
         {{eIRPJ, "2,50"},
          {vIRPJ, "5,0000"},
          {eCSLL, "1,20"},
          {vCSLL, "2,4000"},
          {ePIS_Saida, "0,00"},
          {eCusto, "168,14"},
          {eFilial, "133,42"},
          {eLucro, "15,93"}},
         {eCSLL},
         {eIRPJ}},
        {"PrendovaTyreGrease",
         "PRENDOVA",
         {.filo = "M", .description = "PNEU GRAXA FABRIKA", .kind = tyreAndGrease()},
         {{eIRPJ, 2.5}, {ePIS_Saida, 1}},
         {{eIRPJ, "2,50"},
          {vIRPJ, "5,0000"},
          {eCSLL, "1,20"},
          {eCusto, "168,14"},
          {eFilial, "133,42"},
          {eLucro, "15,93"}},
         {eCSLL},
         {eIRPJ}},
        // DORVALEX, grease: no purchase IPI (locked) or ICMS; PIS/COFINS base 100 -> 1, 2;
        // freight 5 % of 100 = 5; factory value 105. No sale ICMS, PIS, COFINS; IRPJ and CSLL
        // untouched (0); social security 2.04; expenses 34. Cost 141.04; branch 105 + 1.02.
        {"DorvalexGrease",
         "DORVALEX",
         {.description = "GRAXA LITIO FABRIKA", .kind = {.IsGraxaOleo = true}},
         {},
         {{eIPI_Entrada, "0,00"},
          {vIPI_Entrada, "0,0000"},
          {eICMS_Entrada, "0,00"},
          {eValorFabrica, "105,000"},
          {eICMS_Saida, "0,00"},
          {ePIS_Saida, "0,00"},
          {eCofins_Saida, "0,00"},
          {vIRPJ, "0,0000"},
          {eCusto, "141,04"},
          {eFilial, "106,02"},
          {eLucro, "29,48"}},
         {eIPI_Entrada, ePIS_Saida},
         {eIRPJ}},
        // DORVALEX, a bicycle tyre outside Filo "M": factory value 128.70; sale ICMS 4 % = 8;
        // PIS and COFINS stay: 3.30 - 1.10 = 2.20 and 15.20 - 2.20 = 13; IRPJ 2.60, CSLL 2.06,
        // social security 2.04, expenses 15 % = 30. Cost 188.60; branch 128.70 + 29.90 / 2 =
        // 143.65; margin 100 - 94.30.
        {"DorvalexBicycleTyre",
         "DORVALEX",
         {.description = "PNEU BICICLETA ARO 26 FABRIKA", .kind = tyre()},
         {},
         {{eValorFabrica, "128,700"},
          {eICMS_Saida, "4,00"},
          {vICMS_Saida, "8,0000"},
          {ePIS_Saida, "1,65"},
          {vPIS_Saida, "2,2000"},
          {vCofins_Saida, "13,0000"},
          {eCusto, "188,60"},
          {eFilial, "143,65"},
          {eLucro, "5,70"}},
         {},
         {}},
        // VARENS, a tyre of Filo "O": ICMS credit 3.85 counts (factory value 122.65), but the
        // sale ICMS and PIS/COFINS are 0; IRPJ 3.60, CSLL 2.40, social security 2.04,
        // expenses 15 % = 30. Cost 160.69; branch 122.65 + 8.04 / 2 = 126.67.
        {"VarensFiloOTyre",
         "VARENS",
         {.filo = "O", .description = "PNEU 90/90 FABRIKA", .kind = tyre()},
         {},
         {{eValorFabrica, "122,650"},
          {eICMS_Saida, "0,00"},
          {vICMS_Saida, "0,0000"},
          {ePIS_Saida, "0,00"},
          {eIRPJ, "1,80"},
          {eCusto, "160,69"},
          {eFilial, "126,67"}},
         {eICMS_Saida, eIRPJ},
         {}},
        // VARENS, Filo "M": ICMS 12 % = 13.20 in the factory value 132; sale ICMS 10 % = 20
        // less 13.20 = 6.80. Cost 132 + 34 + 2.04 + 3.60 + 2.40 + 6.80 + 0.20 + 3.80 = 184.84;
        // branch 132 + 18.84 / 2 = 141.42; margin 100 - 92.42.
        {"VarensMoto",
         "VARENS",
         {.filo = "M", .description = "ESCAPAMENTO FABRIKA"},
         {},
         {{eICMS_Entrada, "12,00"},
          {eValorFabrica, "132,000"},
          {eICMS_Saida, "10,00"},
          {vICMS_Saida, "6,8000"},
          {eCusto, "184,84"},
          {eFilial, "141,42"},
          {eLucro, "7,58"}},
         {},
         {}},
        // The same with paint: no sale ICMS. Cost 178.04; branch 132 + 12.04 / 2 = 138.02.
        {"VarensMotoPaint",
         "VARENS",
         {.filo = "M", .description = "TINTA SPRAY FABRIKA"},
         {},
         {{eICMS_Saida, "0,00"},
          {vICMS_Saida, "0,0000"},
          {eCusto, "178,04"},
          {eFilial, "138,02"},
          {eLucro, "10,98"}},
         {eICMS_Saida},
         {}},
        // VARENS, CST 60: the regular product without its sale ICMS: cost 179.04 - 10.35 =
        // 168.69; branch 122.65 + 12.04 / 2 = 128.67.
        {"VarensCst60",
         "VARENS",
         {.cst = "60"},
         {},
         {{eICMS_Saida, "0,00"}, {vICMS_Saida, "0,0000"}, {eCusto, "168,69"}, {eFilial, "128,67"}},
         {eICMS_Saida},
         {}},
        // KELDRAIN, paint of Filo "M": no sale ICMS. Cost 128.70 + 34 = 162.70.
        {"KeldrainMotoPaint",
         "KELDRAIN",
         {.filo = "M", .description = "TINTA SPRAY FABRIKA"},
         {},
         {{eICMS_Saida, "0,00"},
          {vICMS_Saida, "0,0000"},
          {eCusto, "162,70"},
          {eFilial, "128,70"},
          {eLucro, "18,65"}},
         {},
         {eICMS_Saida}},
        // SIRFA, grease: no purchase IPI; PIS/COFINS base 100, freight 5, ICMS 12 % of 100 =
        // 12; factory value 117. Sale ICMS 19 % of 100 - 12 = 7; no PIS/COFINS; IRPJ, CSLL
        // 0.5 % = 1 and social security 4.1 % = 8.20, halved: 0.50, 0.50, 4.10. Cost 117 + 34
        // + 4.10 + 0.50 + 0.50 + 7 = 163.10; branch 117 + 12.10 / 2 = 123.05.
        {"SirfaGrease",
         "SIRFA",
         {.description = "GRAXA LITIO FABRIKA", .kind = {.IsGraxaOleo = true}},
         {},
         {{vIPI_Entrada, "0,0000"},
          {vICMS_Entrada, "12,0000"},
          {eValorFabrica, "117,000"},
          {vICMS_Saida, "7,0000"},
          {ePIS_Saida, "0,00"},
          {vIRPJ, "0,5000"},
          {vPrevidencia, "4,1000"},
          {eCusto, "163,10"},
          {eFilial, "123,05"},
          {eLucro, "18,45"}},
         {eIPI_Entrada},
         {}},
    };
    return all;
}

class StoreRoutine : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreRoutine, WritesTheHandWorkedFields) {
    const StoreCase& c = GetParam();
    PricingForm form;
    form.putProduct(c.store, 1234567, c.product.description, c.product.filo);
    form.f.loaded.LoadedOrigem = c.product.origem;
    form.f.loaded.LoadedCstIcms = c.product.cst;
    form.f.loaded.LoadedIpiSaida = c.product.ipiSaida;
    form.f.kind = c.product.kind;
    form.setCommonPurchase(200);
    form.set(c.inputs);

    pricing::Recalculate(form.f);

    for (const auto& [field, text] : c.expected) EXPECT_EQ(form.w.text(field), text) << field;
    for (const auto field : c.locked) EXPECT_TRUE(pricing::isLocked(form.w, field)) << field;
    for (const auto field : c.unlocked) EXPECT_FALSE(pricing::isLocked(form.w, field)) << field;
    EXPECT_TRUE(form.io.shown.empty());
}

// A used bike pays no purchase taxes or freight (factory value = the order, 100) and no sale
// ICMS, PIS, COFINS, IRPJ, CSLL or social security in any store; expenses 10 % of 200.
TEST(StoreRoutineUsedBike, NoSaleTaxesInAnyStore) {
    for (const StoreInfo& s : kStores) {
        PricingForm form;
        form.putProduct(s.code, 1234567, "BICICLETA USADA ARO 26 FABRIKA");
        form.f.kind = usedBike();
        form.setCommonPurchase(200);
        form.set({{eSubstituicao, 5}, {ePIS_Saida, 1}, {eCofins_Saida, 4}, {eIRPJ, 2}, {eCSLL, 2}});
        pricing::Recalculate(form.f);
        for (const auto rate : {eICMS_Saida, ePIS_Saida, eCofins_Saida, eIRPJ, eCSLL, ePREVIDENCIA,
                                eSubstituicao, eICMS_Entrada})
            EXPECT_EQ(form.w.text(rate), "0,00") << s.code << " " << rate;
        EXPECT_EQ(form.w.text(eValorFabrica), "100,000") << s.code;
        EXPECT_EQ(form.w.text(eDespesas), "10,00") << s.code;
        EXPECT_EQ(form.w.text(eCusto), "120,00") << s.code;
        EXPECT_EQ(form.w.text(eFilial), "100,00") << s.code;
        EXPECT_EQ(form.w.text(eLucro), "40,00") << s.code;
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreRoutine, ::testing::ValuesIn(cases()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace valtriq::testing
