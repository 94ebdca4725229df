/*
 * Prints the SQL inserts for one store's products: a PRODUTOS row for the normal code and for each
 * promotional code, then table membership, promotion flags, purchase notes and earlier prices
 * where a product has them. writeProductRows walks the families and decides by remainders of the
 * index what each one gets, without random draws. The calculation records must be filled
 * beforehand, since buildFamilies leaves them empty and their costs are printed here.
 */
#include <string>

#include "schema/demo/ProductFacts.h"
#include "schema/demo/Sql.h"
#include "schema/demo/StoreRows.h"

namespace valtriq::demo {
namespace {

// Both arrays are indexed by table - 5, so they must stay in table order from 5 to 9.
const char* const kTableTags[] = {"50", "60", "70", "80", "90"};
const char* const kPromocoes[] = {"50000", "60000", "70000", "80000", "90000"};

// Each value carries its comma in front, so the text must follow a value that has no comma behind
// it. quants and outOfState work the same way.
std::string prices(const SixPrices& s) {
    std::string out;
    for (double v : s.p) out += ", " + sqlNumber(v);
    return out;
}

std::string quants(const int (&q)[4]) {
    std::string out;
    for (int v : q) out += ", " + std::to_string(v);
    return out;
}

std::string outOfState(const DemoStore& store, const SixPrices& s) {
    std::string out;
    for (double v : outOfStatePrices(store, s)) out += ", " + sqlNumber(v);
    return out;
}

// The values follow the column list position by position, so a new column needs its value at the
// same place. Stock figures and the last arrival belong to the normal code only: a stock of 20
// prints 20, 5 and 50 there, while a promotional row prints 0, 0, 0 and NULL.
void writeProduct(std::ostream& out, const DemoStore& store, const Family& f, int code,
                  const char* tabela, const SixPrices& s, const int (&q)[4], const CalcRecord& c) {
    const DemoProduct& p = *f.product;
    const int i = f.index;
    const bool normal = code == p.code;
    const std::string_view cst = p.cstIcms;
    const bool lastKnown = f.lastArrival >= 0;
    const ProductFacts facts = factsOf(f);
    // The EAN is 789 followed by a ten-digit number that holds the code, 13 digits in all: 1010011
    // gives 7891001010011. The first character of `cor` is read directly, so a product without a
    // colour needs an empty text, not a null pointer.
    out << "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, TIPO, COR, COR_ID, CLASSE, "
           "CLASSE_ID, FABRICANTE, FABRICANTE_ID, UNIDADE, EAN, CEST, NCM, TABELA, FILO, "
           "ORIGEM_PRODUTO, CFOP_DENTRO_UF, CFOP_FORA_UF, ICMS_FUF_CPF, ICMS_FUF_CNPJ, "
           "ICMS_DUF_CPF, ICMS_DUF_CNPJ, ESTOQUE_ATUAL, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, "
           "EMBALAGEM, ULTIMA_CHEGADA, NOVIDADES, OBS, VARENS1, VARENS2, VARENS3, VARENS4, "
           "VARENS5, VARENS6, VOLTAMIRE1, VOLTAMIRE2, VOLTAMIRE3, VOLTAMIRE4, VARENSANT1, "
           "VARENSANT2, VARENSANT3, VARENSANT4, QUANT1, QUANT2, QUANT3, QUANT4, DOLAR_ENTRADA, "
           "DOLAR_ENTRADA_CALCULADO, CUSTO_FILIAL, CUSTO_SAIDA, PRECO_FABRICA, DESPESA, "
           "DESCONTO, COMISSAO, CAT, IPI, PIS, COFINS, CST_ICMS, CST_IPI, CST_PIS, CST_COFINS, "
           "CALC_AUTO, SITE) VALUES ("
        << code << ", " << p.code << ", " << sqlText(p.nome) << ", " << sqlText(p.tipo) << ", "
        << sqlText(p.cor) << ", " << (p.cor[0] ? std::to_string(100 + i % 9) : "NULL") << ", "
        << sqlText(p.classe) << ", " << p.classeId << ", " << sqlText(p.fabricante) << ", "
        << p.fabricanteId << ", " << sqlText(p.unidade) << ", "
        << sqlText("789" + std::to_string(1000000000 + code % 1000000000)) << ", "
        << (cst == "60" ? "'0100100'" : "NULL") << ", " << sqlText(p.ncm) << ", " << sqlText(tabela)
        << ", " << sqlText(p.filo) << ", " << p.origem << ", "
        << (cst == "60" ? "'5405', '6404'" : "'5102', '6102'") << ", "
        << (p.origem == 1 ? "4, 4" : "12, 12") << ", 18, 18, " << (normal ? f.stock : 0) << ", "
        << (normal ? f.stock / 4 : 0) << ", " << (normal ? f.stock * 2 + 10 : 0) << ", "
        << facts.embalagem << ", "
        << (normal && lastKnown ? daysAgo(f.arrivals[f.lastArrival].daysAgo) : "NULL") << ", "
        << (i % 8 == 2 ? "'S'" : "'N'") << ", "
        << (i % 10 == 4 ? "'PRODUTO SOB ENCOMENDA - PRAZO 15 DIAS'" : "NULL") << prices(s)
        << outOfState(store, s);
    // Fills VARENSANT1 to VARENSANT4 with 95% of the current price, put back on the ladder: 99.90
    // gives 94.90.
    for (int k = 0; k < 4; ++k) out << ", " << sqlNumber(onLadder(s.p[k] * 0.95));
    out << quants(q) << ", " << sqlNumber(facts.dolarEntrada) << ", "
        << sqlNumber(facts.dolarEntradaCalculado) << ", " << sqlNumber(c.custoFilial) << ", "
        << sqlNumber(c.custoSaida) << ", " << sqlNumber(c.valorFabrica, 3) << ", "
        << sqlNumber(c.despesa, 0) << ", 0, "
        << (std::string_view(p.nome).starts_with("PNEU") ? "3" : "5") << ", " << facts.cat << ", "
        << sqlNumber(p.ipiSaida) << ", " << sqlNumber(facts.pisSaida) << ", "
        << sqlNumber(facts.cofinsSaida) << ", " << sqlText(p.cstIcms) << ", "
        << (p.ipiSaida > 0 ? "'50'" : "'53'") << ", " << sqlText(p.cstPis) << ", "
        << sqlText(p.cstPis) << ", " << sqlText(facts.calcAuto) << ", " << sqlText(facts.site)
        << ");\n";
}

// CODIGO is the promotional code and CODREF leads back to the product. The first four prices go
// in; the two counter prices are left out.
void writeTabelaRow(std::ostream& out, const Family& f, const PromoRow& r, const char* promocao,
                    const char* titulo) {
    const DemoProduct& p = *f.product;
    out << "INSERT INTO TABELA (CODIGO, PROMOCAO, LOJA, CODREF, VALOR1, VALOR2, VALOR3, VALOR4, "
           "QUANT1, QUANT2, QUANT3, QUANT4, CLASSE, NOME, FILO, TITULO) VALUES ("
        << r.code << ", " << sqlText(promocao) << ", 'GALMIRO', " << p.code;
    for (int k = 0; k < 4; ++k) out << ", " << sqlNumber(r.prices.p[k]);
    out << quants(r.quant) << ", " << sqlText(p.classe) << ", " << sqlText(p.nome) << ", "
        << sqlText(p.filo) << ", " << sqlText(titulo) << ");\n";
}

// Earlier prices are 94% of today's, put back on the ladder, so where the points lie far apart the
// price can come out unchanged: 19.90 gives 18.71 and returns to 19.90, while 99.90 becomes 94.90.
// A promotional code gets a stock of 0, as in PRODUTOS.
void writePreviousPrices(std::ostream& out, const Family& f, int code, const char* tabela,
                         const SixPrices& s, const CalcRecord& c) {
    out << "INSERT INTO PRECO_ANTERIOR (DATA, PRODUTO, CODIGO_PROMOCIONAL, TABELA, PROMOCAO_N, "
           "PRECO1, PRECO2, PRECO3, PRECO4, PRECO5, PRECO6, CUSTO_SAIDA, CUSTO_FILIAL, "
           "PRECO_FABRICA, ESTOQUE) VALUES ("
        << daysAgo(40 + f.index % 20) << ", " << f.product->code << ", " << code << ", "
        << sqlText(tabela) << ", 0";
    for (double v : s.p) out << ", " << sqlNumber(onLadder(v * 0.94));
    out << ", " << sqlNumber(c.custoSaida * 0.96) << ", " << sqlNumber(c.custoFilial * 0.96) << ", "
        << sqlNumber(c.valorFabrica * 0.96) << ", " << (code == f.product->code ? f.stock + 5 : 0)
        << ");\n";
}

}  // namespace

void writeProductRows(std::ostream& out, const DemoStore& store, const std::vector<Family>& all) {
    for (const Family& f : all) {
        const int i = f.index;
        // The maximum quantity of the product itself, written to its four quantities.
        const int q = factsOf(f).quantMaxima;
        const int normalQuant[4] = {q, q, q, q};
        writeProduct(out, store, f, f.product->code, "NR", f.prices, normalQuant, f.calc);
        for (const PromoRow& r : f.promos)
            writeProduct(out, store, f, r.code, kTableTags[r.table - 5], r.prices, r.quant, r.calc);

        // Membership of the promotional codes in this store's tables; the showcase product
        // is in all five at the main store.
        const bool showcase = f.product->code == kShowcaseCode && store.index == 0;
        for (const PromoRow& r : f.promos) {
            // Leaves out one table in three. At store index 0, a product of index 0 with all five
            // codes, if it is not the showcase, gets rows for tables 5, 7 and 8, none for 6, and a
            // NULO row for 9.
            if (showcase || (i + r.table + store.index) % 3 != 0)
                writeTabelaRow(out, f, r, kPromocoes[r.table - 5],
                               r.table == 7 ? "PROMOÇÃO DE VERÃO" : "");
            else if (r.table == 9)
                writeTabelaRow(out, f, r, "NULO", "");
        }

        if (const auto flags = promotionFlagsOf(store, f)) {
            out << "INSERT INTO N_PROMOCAO (PRODUTO, FLAG1, FLAG2, FLAG3, FLAG4, FLAG5, FLAG6, "
                   "FLAG_ABC) VALUES ("
                << f.product->code;
            for (int flag : flags->flag) out << ", " << flag;
            // Uses sqlTextOrEmpty and not sqlText, because the letter may be empty but must not
            // become null.
            out << ", " << sqlTextOrEmpty(flags->abc) << ");\n";
        }
        if (i % 4 == 1) {
            // The note changes from one listed product to the next: index 1 takes the first, 5 the
            // second, and 17 the first again.
            static const char* const notes[] = {"REPOR ANTES DO VERÃO", "-",
                                                "COMPRAR SÓ COM "
                                                "PROMOÇÃO DO FORNECEDOR",
                                                "AGUARDAR NOVA TABELA"};
            out << "INSERT INTO N_COMPRAS (PRODUTO, FLAG1, FLAG2, FLAG3, OBSERVACAO) VALUES ("
                << f.product->code << ", 'S', " << (i % 2 ? "'N'" : "'S'") << ", "
                << (i % 3 ? "'S'" : "'N'") << ", " << sqlText(notes[(i / 4) % 4]) << ");\n";
        }
        // Every sixth product has earlier prices, for its normal code and each promotional one,
        // dated 40 to 59 days back.
        if (i % 6 == 0) {
            writePreviousPrices(out, f, f.product->code, "NR", f.prices, f.calc);
            for (const PromoRow& r : f.promos)
                writePreviousPrices(out, f, r.code, kTableTags[r.table - 5], r.prices, r.calc);
        }
    }
    // Codes that a batch marked for review at this store.
    for (const Family& f : all)
        if ((f.index + store.index) % 10 == 0 && f.promos.empty()) {
            // CODIGO and CODREF are both the normal code, since only products without promotional
            // codes get this row. Its price and quantity columns are not set.
            out << "INSERT INTO TABELA (CODIGO, PROMOCAO, LOJA, CODREF, TITULO) VALUES ("
                << f.product->code << ", 'INDICAR', 'GALMIRO', " << f.product->code
                << ", 'CALCULO EM LOTE');\n";
        }
}

}  // namespace valtriq::demo
