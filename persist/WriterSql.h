/*
 * Keeps the SQL of the save as constants with named parameters, which the writers bind by name
 * before they execute. A parameter renamed here must be renamed in the writer too, or in the
 * plan's copied values where it comes from there. The updates and upserts pick their rows by a
 * product or reference code, while the deletions go by promocao alone.
 */
#pragma once
// The statements the save's writers run, as they run them: the writers and the benchmark
// that runs the same statements bare share them.

namespace valtriq::persist::sql {

// A plain update: a code without a row in Produtos changes nothing and gets no new row. The writer
// binds the prices, quantities, Custo_Saida, Despesa, OBS, Desconto, Comissao and Codigo itself;
// the other parameters, such as Cat and Site, have to come from the plan's productRow.
inline constexpr const char* kProductPricesSql =
    "Update Produtos Set Varens1 = :Varens1, Varens2 = :Varens2, Varens3 = :Varens3, "
    "Varens4 = :Varens4, Varens5 = :Varens5, Varens6 = :Varens6, Voltamire1 = :Voltamire1, "
    "Voltamire2 = :Voltamire2, Voltamire3 = :Voltamire3, Voltamire4 = :Voltamire4, "
    "VarensAnt1 = :VarensAnt1, VarensAnt2 = :VarensAnt2, VarensAnt3 = :VarensAnt3, "
    "VarensAnt4 = :VarensAnt4, Cat = :Cat, Custo_Filial = :Custo_Filial, "
    "Custo_Saida = :Custo_Saida, Despesa = :Despesa, Preco_Fabrica = :Preco_Fabrica, "
    "OBS = :OBS, Desconto = :Desconto, Quant1 = :Quant1, Quant2 = :Quant2, Quant3 = :Quant3, "
    "Quant4 = :Quant4, Comissao = :Comissao, Dolar_Entrada = :Dolar_Entrada, "
    "Dolar_Entrada_Calculado = :Dolar_Entrada_Calculado, Site = :Site Where Codigo = :Codigo";

// The row's own observation, so that writing the prices never erases it. The row stays
// locked until the save commits, so nobody's observation can change in between unseen.
inline constexpr const char* kOwnObservationSql =
    "Select OBS From Produtos Where Codigo = :Codigo With Lock";

// Matching on codigo keeps one record per code: saving the code again overwrites its record
// instead of adding another. Columns and values pair up by position, so a new column needs its
// parameter at the same place in the second list.
inline constexpr const char* kCalculationSql =
    "Update or Insert Into Calculo (Loja, Data, Hora, Usuario, Dt_Entrada, Nota_Fiscal, IPI, "
    "Frete, Pedido, Vlr_Frete, ICM_Entrada, CAT, ICM_Saida, Despesa, Custo_Saida, Lucro, "
    "Vlr_AVista, Vlr_30dd, Vlr_3060dd, Vlr_306090dd, Vlr_BALCAO1, Vlr_BALCAO2, Lancado, "
    "Vlr_IPI, Vlr_ICME, Substituicao, Pis, Cofins, Valor_Fabrica, Vlr_Filial, Vlr_ICMS, "
    "Vlr_PIS, Vlr_Cofins, Codigo, Pis_Saida, Vlr_Financeiro, Cofins_Saida, IPI_Saida, "
    "Vlr_IPI_Saida, dola_negociado, dola_calculado, dola_pago, dola_recalculado, "
    "dola_dt_negociado, dola_dt_calculado, dola_dt_pago, dola_dt_recalculado, novo_calculo, "
    "calculo_lote, arquivo) Values (:Loja, :Data, :Hora, :Usuario, :Dt_Entrada, "
    ":Nota_Fiscal, :IPI, :Frete, :Pedido, :Vlr_Frete, :ICM_Entrada, :CAT, :ICM_Saida, "
    ":Despesa, :Custo_Saida, :Lucro, :Vlr_AVista, :Vlr_30dd, :Vlr_3060dd, :Vlr_306090dd, "
    ":Vlr_Balcao1, :Vlr_Balcao2, :Lancado, :Vlr_IPI, :Vlr_ICME, :Substituicao, :Pis, "
    ":Cofins, :Valor_Fabrica, :Vlr_Filial, :Vlr_ICMS, :Vlr_PIS, :Vlr_Cofins, :Codigo, "
    ":Pis_Saida, :Vlr_Financeiro, :Cofins_Saida, :IPI_Saida, :Vlr_IPI_Saida, "
    ":dola_negociado, :dola_calculado, :dola_pago, :dola_recalculado, :dola_dt_negociado, "
    ":dola_dt_calculado, :dola_dt_pago, :dola_dt_recalculado, :novo_calculo, "
    ":calculo_lote, :arquivo) MATCHING (codigo)";

// The match is on codigo alone, not on promocao. A code stored under '80000' and saved again under
// '90000' therefore has its row changed, not a second one added.
inline constexpr const char* kTableRowSql =
    "Update or insert into tabela (promocao, loja, valor1, valor2, valor3, valor4, quant1, "
    "quant2, quant3, quant4, codigo, classe, nome, filo, codref) values (:promocao, :loja, "
    ":valor1, :valor2, :valor3, :valor4, :quant1, :quant2, :quant3, :quant4, :codigo, "
    ":classe, :nome, :filo, :codref) matching (codigo)";

// Uses the same Varens1 to Varens6 names as the full update, so bindPrices serves both.
inline constexpr const char* kSixPricesSql =
    "Update Produtos Set Varens1 = :Varens1, Varens2 = :Varens2, Varens3 = :Varens3, "
    "Varens4 = :Varens4, Varens5 = :Varens5, Varens6 = :Varens6 Where Codigo = :Codigo";

// The parameter is called codigo but is compared with codigo_referencia, so one run changes every
// row that shares the reference code.
inline constexpr const char* kCatSql =
    "Update produtos set cat = :cat where codigo_referencia = :codigo";

// Has no parameters: one run clears these rows for all products.
inline constexpr const char* kRemove90000Sql =
    "Delete From Tabela Where promocao in ('90000', 'NULO') ";
// The variant that leaves the '90000' rows in place.
inline constexpr const char* kRemoveUnplacedSql = "Delete From Tabela Where promocao in ('NULO') ";

}  // namespace valtriq::persist::sql
