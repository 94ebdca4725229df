#include "batch/apply/PreviousPrices.h"

#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "batch/ColumnLayout.h"
#include "model/NumberText.h"
#include "workbench/CalculationRight.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

namespace {

const char* const kReadHead =
    " select codigo_referencia, codigo, tabela, varens1, varens2, \n"
    "varens3, varens4, varens5, varens6, estoque_atual,\n"
    "custo_saida, custo_filial, preco_fabrica\n"
    " from produtos \n";
const char* const kOneCode = " where codigo = :codigo\n";
const char* const kFamily = " where codigo_referencia = :codigo\n";
const char* const kReadTail = " order by codigo ";

const char* const kWriteSql =
    "Update or insert into preco_anterior (Data, produto, codigo_promocional, tabela, "
    "promocao_n, preco1, preco2, preco3, preco4, preco5, preco6, custo_saida, custo_filial, "
    "preco_fabrica, estoque) Values (:Data, :produto, :cod_prom, :tabela, 0, :preco1, "
    ":preco2, :preco3, :preco4, :preco5, :preco6, :custo_saida, :custo_filial, "
    ":preco_fabrica, :estoque) Matching (codigo_promocional)";

// The columns copied, each read under its own name and bound to its parameter.
struct Copied {
    const char* column;
    const char* param;
};
constexpr Copied kCopied[] = {
    {"codigo_referencia", "produto"},
    {"codigo", "cod_prom"},
    {"tabela", "tabela"},
    {"varens1", "preco1"},
    {"varens2", "preco2"},
    {"varens3", "preco3"},
    {"varens4", "preco4"},
    {"varens5", "preco5"},
    {"varens6", "preco6"},
    {"custo_saida", "custo_saida"},
    {"custo_filial", "custo_filial"},
    {"preco_fabrica", "preco_fabrica"},
    {"estoque_atual", "estoque"},
};
constexpr std::size_t kCopiedCount = std::size(kCopied);

using CopiedRow = std::array<hostdb::Field, kCopiedCount>;

// A value as it was read, null included.
void bindAsRead(hostdb::Param& p, const hostdb::Field& v) {
    using Kind = hostdb::Field::Kind;
    switch (v.kind()) {
        case Kind::Null:
            p.setNull();
            return;
        case Kind::Integer:
            if (v.scale() == 0)
                p.setInteger(v.digits());
            else
                p.setDouble(v.asDouble());
            return;
        case Kind::Double:
            p.setDouble(v.asDouble());
            return;
        default:
            p.setText(v.asText());
            return;
    }
}

std::vector<CopiedRow> readRows(TFormPrincipal& f, long long code) {
    const bool family = priceGroupOfCode(code) == PriceGroup::Normal;
    f.tra_Geral2.start();
    hostdb::Query& q = f.qry_Geral2;
    q.close();
    q.setSql(std::string(kReadHead) + (family ? kFamily : kOneCode) + kReadTail);
    q.param("codigo").setInteger(code);
    std::vector<CopiedRow> rows;
    for (q.open(); !q.eof(); q.next()) {
        CopiedRow row;
        for (std::size_t i = 0; i < kCopiedCount; ++i) row[i] = q.field(kCopied[i].column);
        rows.push_back(std::move(row));
    }
    q.close();
    f.tra_Geral2.commit();
    return rows;
}

}  // namespace

void SavePreviousPrices(TFormPrincipal& f, long long code) {
    RequireWriteRight(f);
    f.ShowStatus("Salvando preço anterior");
    const std::vector<CopiedRow> rows = readRows(f, code);
    const Date day = today();
    for (const CopiedRow& row : rows) {
        f.Tra_Geral.start();
        hostdb::Query& q = f.Qry_Geral;
        q.close();
        q.setSql(kWriteSql);
        q.param("Data").setDate(day);
        for (std::size_t i = 0; i < kCopiedCount; ++i)
            bindAsRead(q.param(kCopied[i].param), row[i]);
        q.execute();
        f.Tra_Geral.commit();
    }
}

}  // namespace valtriq::batch
