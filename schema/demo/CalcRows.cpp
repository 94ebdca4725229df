/*
 * Writes the INSERT statements for CALCULO and LOG_CALCULO of one demo store. Day, hour, buyer and
 * batch flag come by arithmetic from the product and store index, not from chance, so they repeat
 * from run to run. Each product that is not skipped gets its calculation and log lines, and its
 * promotional codes then repeat both with the same day, hour and buyer.
 */
#include <cstdio>
#include <string>

#include "schema/demo/Sql.h"
#include "schema/demo/StoreRows.h"

namespace valtriq::demo {
namespace {

std::string timeOfDay(int hour, int minute) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "TIME '%02d:%02d:00'", hour, minute);
    return buf;
}

// The values follow the column list by position, so a column added or moved there needs the same
// change in the output below. The six prices in s.p fill VLR_AVISTA to VLR_BALCAO2.
void writeCalculo(std::ostream& out, int code, const SixPrices& s, const CalcRecord& c,
                  const DemoProduct& p, int day, int hour, std::string_view user, bool batch) {
    const bool imported = p.origem == 1;
    out << "INSERT INTO CALCULO (CODIGO, LOJA, DATA, HORA, USUARIO, DT_ENTRADA, NOTA_FISCAL, "
           "PEDIDO, IPI, VLR_IPI, FRETE, VLR_FRETE, ICM_ENTRADA, VLR_ICME, SUBSTITUICAO, "
           "VLR_FINANCEIRO, PIS, VLR_PIS, COFINS, VLR_COFINS, CAT, ICM_SAIDA, VLR_ICMS, "
           "PIS_SAIDA, COFINS_SAIDA, IPI_SAIDA, VLR_IPI_SAIDA, DESPESA, VALOR_FABRICA, "
           "VLR_FILIAL, CUSTO_SAIDA, LUCRO, VLR_AVISTA, VLR_30DD, VLR_3060DD, VLR_306090DD, "
           "VLR_BALCAO1, VLR_BALCAO2, LANCADO, DOLA_NEGOCIADO, DOLA_CALCULADO, DOLA_PAGO, "
           "DOLA_RECALCULADO, DOLA_DT_NEGOCIADO, DOLA_DT_CALCULADO, DOLA_DT_PAGO, "
           "DOLA_DT_RECALCULADO, NOVO_CALCULO, CALCULO_LOTE, ARQUIVO) VALUES ("
        << code << ", 'GALMIRO', " << daysAgo(day) << ", " << timeOfDay(hour, (hour * 7) % 60)
        << ", " << sqlText(user) << ", " << daysAgo(day + 2);
    for (double v :
         {c.notaFiscal, c.pedido, c.ipi, c.vlrIpi, c.frete, c.vlrFrete, c.icmEntrada, c.vlrIcme,
          c.substituicao, c.vlrFinanceiro, c.pis, c.vlrPis, c.cofins, c.vlrCofins})
        out << ", " << sqlNumber(v, 4);
    out << ", " << c.cat;
    // custoFilial comes before custoSaida because VLR_FILIAL precedes CUSTO_SAIDA in the column
    // list; CalcRecord declares them the other way round.
    for (double v : {c.icmSaida, c.vlrIcms, c.pisSaida, c.cofinsSaida, c.ipiSaida, c.vlrIpiSaida,
                     c.despesa, c.valorFabrica, c.custoFilial, c.custoSaida, c.lucro})
        out << ", " << sqlNumber(v, 4);
    for (double v : s.p) out << ", " << sqlNumber(v);
    out << ", 'SIM', ";
    // The four dates run forward towards the entry: with day 3 they fall 23, 18, 13 and 8 days
    // ago, and the entry 5 days ago.
    if (imported)
        out << "5.05, 5.10, 5.12, 5.15, " << daysAgo(day + 20) << ", " << daysAgo(day + 15) << ", "
            << daysAgo(day + 10) << ", " << daysAgo(day + 5);
    else
        out << "0, 0, 0, 0, DATE '1900-01-01', DATE '1900-01-01', DATE '1900-01-01', "
               "DATE '1900-01-01'";
    out << ", 'S', " << (batch ? "'S', 'c:\\ListaCalculo\\tabela_fornecedores.xlsx'" : "'', ''")
        << ");\n";
}

// Takes the minute from the same formula as writeCalculo, so the last log line carries the time of
// the calculation.
void writeLog(std::ostream& out, int code, std::string_view user, int day, int hour) {
    out << "INSERT INTO LOG_CALCULO (CODIGO, USUARIO, DATA_HORA) VALUES (" << code << ", "
        << sqlText(user) << ", " << stampAgo(day, hour, (hour * 7) % 60) << ");\n";
}

}  // namespace

void writeCalculationRows(std::ostream& out, const DemoStore& store, const std::vector<Family>& all,
                          std::string_view user) {
    const std::string_view buyers[] = {"ANA", user, "MARCIA", "ROBERTO"};
    for (const Family& f : all) {
        const int i = f.index;
        // Most products were calculated here; a few never were.
        if ((i + store.index) % 5 == 4) continue;
        // Lies between 3 and 152, and the hour between 8 and 17. Product 5 in store 0 gets day 68,
        // hour 13 and the buyer user; its earlier log lines are ROBERTO at day 128 and MARCIA at
        // day 98.
        const int day = 3 + (i * 13 + store.index * 5) % 150;
        const int hour = 8 + (i + store.index) % 10;
        const std::string_view buyer = buyers[(i + store.index) % 4];
        const bool batch = i % 4 == 2;
        const DemoProduct& p = *f.product;
        writeCalculo(out, p.code, f.prices, f.calc, p, day, hour, buyer, batch);
        // Earlier calculations by other buyers, then the last one.
        for (int k = i % 3; k > 0; --k)
            writeLog(out, p.code, buyers[(i + store.index + k) % 4], day + 30 * k, hour);
        writeLog(out, p.code, buyer, day, hour);
        for (const PromoRow& r : f.promos) {
            writeCalculo(out, r.code, r.prices, r.calc, p, day, hour, buyer, batch);
            writeLog(out, r.code, buyer, day, hour);
        }
    }
}

}  // namespace valtriq::demo
