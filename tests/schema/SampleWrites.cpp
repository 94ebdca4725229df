/*
 * Supplies long write statements together with functions that build matching sample parameters,
 * for tests that run them through runStatement. A statement and its list of binds belong together:
 * values are attached by parameter name, so the names must agree while the order is free. Most
 * statements are fixed texts, but the Calculo upsert and its binds are both generated from one
 * shared column list. Several sample values are repeated as literals in the count queries of the
 * write tests, so changing one here means changing it there too.
 */
#include "tests/schema/SampleWrites.h"

#include <chrono>

namespace valtriq::test {

using std::string;

// A plain update by Codigo, not an upsert: for a code without a row it changes nothing and raises
// no error. ProductPricesOfCodeZero relies on this when it binds 0 and expects no product at 11.9.
const char* const kProductPrices =
    "Update Produtos Set Varens1 = :Varens1, Varens2 = :Varens2, Varens3 = :Varens3, Varens4 = "
    ":Varens4, Varens5 = :Varens5, Varens6 = :Varens6, Voltamire1 = :Voltamire1, Voltamire2 = "
    ":Voltamire2, Voltamire3 = :Voltamire3, Voltamire4 = :Voltamire4, VarensAnt1 = :VarensAnt1, "
    "VarensAnt2 = :VarensAnt2, VarensAnt3 = :VarensAnt3, VarensAnt4 = :VarensAnt4, Cat = :Cat, "
    "Custo_Filial = :Custo_Filial, Custo_Saida = :Custo_Saida, Despesa = :Despesa, "
    "Preco_Fabrica = :Preco_Fabrica, OBS = :OBS, Desconto = :Desconto, Quant1 = :Quant1, Quant2 "
    "= :Quant2, Quant3 = :Quant3, Quant4 = :Quant4, Comissao = :Comissao, Dolar_Entrada = "
    ":Dolar_Entrada, Dolar_Entrada_Calculado = :Dolar_Entrada_Calculado, Site = :Site Where "
    "Codigo = :Codigo";

// Binds every parameter of kProductPrices, with `code` going to the where clause. The
// ProductPrices check looks for Varens1 11.9, Varens6 29.9, Voltamire1 12.37, Quant4 4, Comissao
// 0.5, Site 'S', Cat 100 and the accented OBS text, so these values have to stay in step with it.
std::vector<Bind> productPriceParams(long long code) {
    return {{"Varens1", 11.9},       {"Varens2", 12.9},
            {"Varens3", 14.9},       {"Varens4", 19.9},
            {"Varens5", 24.9},       {"Varens6", 29.9},
            {"Voltamire1", 12.37},   {"Voltamire2", 12.95},
            {"Voltamire3", 13.27},   {"Voltamire4", 13.6},
            {"VarensAnt1", 10.0},    {"VarensAnt2", 11.0},
            {"VarensAnt3", 11.9},    {"VarensAnt4", 12.9},
            {"Cat", 100LL},          {"Custo_Filial", 7.85},
            {"Custo_Saida", 8.91},   {"Despesa", 17.0},
            {"Preco_Fabrica", 6.2},  {"OBS", string("NÃO DEVOLVER AO FORNECEDOR")},
            {"Desconto", 0.0},       {"Quant1", 4LL},
            {"Quant2", 4LL},         {"Quant3", 4LL},
            {"Quant4", 4LL},         {"Comissao", 0.5},
            {"Dolar_Entrada", 5.12}, {"Dolar_Entrada_Calculado", 5.15},
            {"Site", string("S")},   {"Codigo", code}};
}

namespace {

// The one source for both the column list of the upsert and its binds, which therefore cannot
// drift apart. A column added here gets the number 11.9 unless calculationParams has a branch for
// it. The spelling counts, because the names are compared with case; Codigo has to stay in the
// list, as the upsert matches on it.
const char* const kCalculationColumns[] = {"Loja",
                                           "Data",
                                           "Hora",
                                           "Usuario",
                                           "Dt_Entrada",
                                           "Nota_Fiscal",
                                           "IPI",
                                           "Frete",
                                           "Pedido",
                                           "Vlr_Frete",
                                           "ICM_Entrada",
                                           "CAT",
                                           "ICM_Saida",
                                           "Despesa",
                                           "Custo_Saida",
                                           "Lucro",
                                           "Vlr_AVista",
                                           "Vlr_30dd",
                                           "Vlr_3060dd",
                                           "Vlr_306090dd",
                                           "Vlr_BALCAO1",
                                           "Vlr_BALCAO2",
                                           "Lancado",
                                           "Vlr_IPI",
                                           "Vlr_ICME",
                                           "Substituicao",
                                           "Pis",
                                           "Cofins",
                                           "Valor_Fabrica",
                                           "Vlr_Filial",
                                           "Vlr_ICMS",
                                           "Vlr_PIS",
                                           "Vlr_Cofins",
                                           "Codigo",
                                           "Pis_Saida",
                                           "Vlr_Financeiro",
                                           "Cofins_Saida",
                                           "IPI_Saida",
                                           "Vlr_IPI_Saida",
                                           "dola_negociado",
                                           "dola_calculado",
                                           "dola_pago",
                                           "dola_recalculado",
                                           "dola_dt_negociado",
                                           "dola_dt_calculado",
                                           "dola_dt_pago",
                                           "dola_dt_recalculado",
                                           "novo_calculo",
                                           "calculo_lote",
                                           "arquivo"};

}  // namespace

// Builds the two lists of the upsert side by side, in the same order, so that each value lands in
// its column. After Loja and Data they read "Loja, Data" and ":Loja, :Data".
string calculationRecordSql() {
    string columns, params;
    for (const char* c : kCalculationColumns) {
        const string name(c);
        // Two parameters are spelled differently from their columns: column Vlr_BALCAO1 takes
        // :Vlr_Balcao1. calculationParams repeats this mapping, and the two must change together.
        const string param = name == "Vlr_BALCAO1"   ? "Vlr_Balcao1"
                             : name == "Vlr_BALCAO2" ? "Vlr_Balcao2"
                                                     : name;
        // An empty list means the first column, which gets no comma before it.
        columns += (columns.empty() ? "" : ", ") + name;
        params += (params.empty() ? ":" : ", :") + param;
    }
    // MATCHING (codigo) updates the row that already has this code and inserts one otherwise, so
    // repeated saves of a code leave a single row.
    return "Update or Insert Into Calculo (" + columns + ") Values (" + params +
           ") MATCHING (codigo)";
}

// Every parameter gets a number but the texts, dates and times, as the save binds them.
std::vector<Bind> calculationParams(long long code, const string& lote) {
    std::vector<Bind> params;
    for (const char* c : kCalculationColumns) {
        const string name(c);
        // Has to be a const char* into static storage, because Bind keeps the pointer and the
        // result outlives this loop. Taking it from `name` would leave it dangling once the
        // iteration ends.
        const char* param = name == "Vlr_BALCAO1"   ? "Vlr_Balcao1"
                            : name == "Vlr_BALCAO2" ? "Vlr_Balcao2"
                                                    : c;
        // Chooses the type of the value by column name; whatever no branch catches gets 11.9. The
        // prefix dola_dt catches the four dates, such as dola_dt_pago, while dola_pago falls
        // through to the number. Hora is 10 * 3600 + 61 = 36061 seconds, the 10:01:01 that the
        // check looks for, and Cofins_Saida has four decimals so that rounding to two would show.
        if (name == "Loja")
            params.push_back({param, string("GALMIRO")});
        else if (name == "Usuario")
            params.push_back({param, string("DEMO")});
        else if (name == "Lancado")
            params.push_back({param, string("SIM")});
        else if (name == "novo_calculo")
            params.push_back({param, string("S")});
        else if (name == "calculo_lote")
            params.push_back({param, lote});
        else if (name == "arquivo")
            params.push_back({param, string()});
        else if (name == "Hora")
            params.push_back({param, std::chrono::seconds(10 * 3600 + 61)});
        else if (name == "Codigo")
            params.push_back({param, code});
        else if (name == "CAT")
            params.push_back({param, 100LL});
        else if (name.starts_with("Data") || name.starts_with("Dt_") || name.starts_with("dola_dt"))
            params.push_back({param, today()});
        else if (name == "Cofins_Saida")
            params.push_back({param, 0.1235});
        else
            params.push_back({param, 11.9});
    }
    return params;
}

// Matches on codigo alone, so a code already in the table has its promocao replaced and does not
// gain a second row.
const char* const kTableRow =
    "Update or insert into tabela (promocao, loja, valor1, valor2, valor3, valor4, quant1, "
    "quant2, quant3, quant4, codigo, classe, nome, filo, codref) values (:promocao, :loja, "
    ":valor1, :valor2, :valor3, :valor4, :quant1, :quant2, :quant3, :quant4, :codigo, :classe, "
    ":nome, :filo, :codref) matching (codigo)";

// Whatever the code, codref is 1000001, so a new code adds to the row count of that family.
// `promocao` must not be null, as a std::string is made from it.
std::vector<Bind> tableRowParams(long long code, const char* promocao) {
    return {{"promocao", string(promocao)},
            {"loja", string("GALMIRO")},
            {"valor1", 11.9},
            {"valor2", 12.9},
            {"valor3", 14.9},
            {"valor4", 19.9},
            {"quant1", 2LL},
            {"quant2", 5LL},
            {"quant3", 10LL},
            {"quant4", 10LL},
            {"codigo", code},
            {"classe", string("PNEUS MOTO")},
            {"nome", string("PNEU 90/90-18 TRASEIRO")},
            {"filo", string("M")},
            {"codref", 1000001LL}};
}

// Has no matching clause, so a code that is already present violates the key instead of being
// updated. The loja is written into the statement and is not a parameter.
const char* const kTickedBoxInsert =
    "Insert Into Tabela (Quant1, Quant2, Quant3, Quant4, Valor1, Valor2, Valor3, Valor4, Codigo, "
    "Promocao, CodRef, loja) Values (:Quant1, :Quant2, :Quant3, :Quant4, :Valor1, :Valor2, "
    ":Valor3, :Valor4, :Codigo, :Promocao, :CodRef, 'GALMIRO')";

// Leaves out loja, since the statement has no parameter of that name to bind. The four quantities
// differ, so a value that landed in the wrong column would show; the TickedBoxInsert check reads
// Quant4 as 4.
std::vector<Bind> tickedBoxParams(long long code, const char* promocao) {
    return {{"Quant1", 1LL},
            {"Quant2", 2LL},
            {"Quant3", 3LL},
            {"Quant4", 4LL},
            {"Valor1", 239.9},
            {"Valor2", 249.9},
            {"Valor3", 279.9},
            {"Valor4", 299.9},
            {"Codigo", code},
            {"CodRef", 1000001LL},
            {"Promocao", string(promocao)}};
}

// The match is on codigo_promocional, which is filled from the differently named :cod_prom. The
// column promocao_n gets a fixed 0 and needs no bind.
const char* const kPreviousPricesWrite =
    "Update or insert into preco_anterior (Data, produto, codigo_promocional, tabela, "
    "promocao_n, preco1, preco2, preco3, preco4, preco5, preco6, custo_saida, custo_filial, "
    "preco_fabrica, estoque) Values (:Data, :produto, :cod_prom, :tabela, 0, :preco1, :preco2, "
    ":preco3, :preco4, :preco5, :preco6, :custo_saida, :custo_filial, :preco_fabrica, :estoque) "
    "Matching (codigo_promocional)";

// `code` goes to cod_prom, the key of the upsert, while produto stays 1000001 and tabela '50' for
// any code. The checks read preco1 as 229.9, estoque as 26 and Data as the current day.
std::vector<Bind> previousPriceParams(long long code) {
    return {{"Data", today()},        {"produto", 1000001LL}, {"cod_prom", code},
            {"tabela", string("50")}, {"preco1", 229.9},      {"preco2", 249.9},
            {"preco3", 279.9},        {"preco4", 299.9},      {"preco5", 329.9},
            {"preco6", 349.9},        {"custo_saida", 186.2}, {"custo_filial", 150.1},
            {"preco_fabrica", 120.0}, {"estoque", 26LL}};
}

}  // namespace valtriq::test
