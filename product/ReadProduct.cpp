/*
 * Looks up the typed code with one large query and hands the row on to fill the form. The shared
 * query and transaction are used only until the row has been copied, and the query is closed
 * before the fill begins. The result tells the caller whether there was a row.
 */
#include "product/ReadProduct.h"

#include "hostdb/Row.h"
#include "product/ProductFill.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::product {

// Alias p is the row of the typed code and pNR the row of its reference product. Prices, costs and
// the out-of-state values come from p, while name, stock, taxes and class come from pNR. For a
// promotional code, then, the form shows that code's own prices beside the reference product's
// stock. The inner join drops a product whose reference row is missing; the left joins keep a
// product that has no calculation, promotion flags or promotional codes. Each promotional table is
// a range of one million codes, such as 5000000 to 5999999 for cod50.
const char* const kProductQuery =
    "Select p.Codigo, p.Codigo_Referencia, pNR.Nome, pNR.Tipo, pNR.Cor, pNR.Cor_id, pNR.Classe, "
    "pNR.classe_id, pNR.Estoque_Atual as Estoque, pNR.Filo, pNR.Origem_Produto as Origem, "
    "pNR.Fabricante, pNR.Fabricante_id, pNR.Unidade, pNR.EAN, pNR.Cest, pNR.NCM, pNR.Tabela, "
    "pNR.cfop_dentro_uf, pNR.cfop_fora_uf, pNR.icms_fuf_cpf, pNR.icms_fuf_cnpj, "
    "pNR.icms_duf_cpf, pNR.icms_duf_cnpj, p.Varens1, p.Varens2, p.Varens3, p.Varens4, "
    "p.Varens5, p.Varens6, pNR.Varens1 as Preco1_NR, pNR.quant1, pNR.Embalagem, "
    "p.Estoque_Maximo, pNR.Obs, p.Voltamire1, p.Voltamire2, p.Voltamire3, p.Voltamire4, "
    "pNR.ultima_chegada, pNR.Dolar_Entrada, pNR.Novidades, p.Custo_Filial, p.despesa, "
    "iif(p.Cat = null or p.Cat = 0, 100, p.cat) as Cat, pNR.despesa as Desp_Normal, "
    "pNR.ipi as Ipi_Saida, pNR.pis as PIS_Saida, pNR.cofins as cofins_Saida, p.custo_Saida, "
    "pNR.cst_icms, pNR.cst_ipi, pNR.cst_pis, pNR.cst_cofins, "
    "Coalesce(pNR.Calc_Auto, 'SIM') as Calc_Auto, pNR.Dolar_Entrada_Calculado, "
    "Coalesce(pNR.Site, 'N') Site, Coalesce(n.flag1, 0) flag1, Coalesce(n.flag2, 0) flag2, "
    "Coalesce(n.flag3, 0) flag3, Coalesce(n.flag4, 0) flag4, Coalesce(n.flag5, 0) flag5, "
    "Coalesce(n.flag6, 0) flag6, n.flag_abc flagAbc, "
    "coalesce(c.dola_negociado, 0) as dola_negociado, "
    "coalesce(c.dola_calculado, 0) as dola_calculado, coalesce(c.dola_pago, 0) as dola_pago, "
    "coalesce(c.dola_recalculado, 0) as dola_recalculado, c.dola_dt_negociado, "
    "c.dola_dt_calculado, c.dola_dt_pago, c.dola_dt_recalculado, p50.codigo cod50, "
    "p60.codigo cod60, p70.codigo cod70, p80.codigo cod80, p90.codigo cod90 "
    "From Produtos p "
    "Left Join Calculo c on (c.codigo = p.codigo) "
    "Left Join N_Promocao n on (n.produto = p.codigo_referencia) "
    "inner join produtos pnr on (pnr.codigo = p.codigo_referencia) "
    "left join produtos p50 on (p50.codigo_referencia = pNR.codigo and p50.codigo between "
    "5000000 and 5999999) "
    "left join produtos p60 on (p60.codigo_referencia = pNR.codigo and p60.codigo between "
    "6000000 and 6999999) "
    "left join produtos p70 on (p70.codigo_referencia = pNR.codigo and p70.codigo between "
    "7000000 and 7999999) "
    "left join produtos p80 on (p80.codigo_referencia = pNR.codigo and p80.codigo between "
    "8000000 and 8999999) "
    "left join produtos p90 on (p90.codigo_referencia = pNR.codigo and p90.codigo between "
    "9000000 and 9999999) "
    "Where (p.Codigo = :Codigo )";

// Fields are copied under the names the query gives them, so the fill depends on the aliases in
// the select list.
hostdb::MapRow copyRow(const hostdb::Query& q) {
    hostdb::MapRow row;
    for (const std::string& column : q.columnNames()) row.set(column, q.field(column));
    return row;
}

bool ReadProduct(TFormPrincipal& f) {
    f.ShowStatus(kReadingProductStatus);
    f.Tra_Geral.restart();
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql(kProductQuery);
    q.param("Codigo").setInteger(f.TypedCode());
    q.open();
    // Cleared before the test for a row, so a code that is not found leaves no kind flags from the
    // previous product. The loaded values and the form's fields are not touched in that case.
    f.kind = ProductKind{};
    if (q.eof()) {
        q.close();
        return false;
    }
    // The fill runs other handlers that may use the same query: it works on a copy.
    const hostdb::MapRow row = copyRow(q);
    q.close();
    FillFromProductRow(f, row);
    return true;
}

}  // namespace valtriq::product
