#include "product/SalesHistory.h"

#include "model/NumberText.h"
#include "product/FieldText.h"
#include "product/FooterCells.h"
#include "product/Reconnect.h"
#include "workbench/Stores.h"
#include "workbench/TFormPrincipal.h"
#include "workbench/form/ControlTable.h"

namespace valtriq::product {

namespace {

constexpr const char* kQuantityMask = "#,###,##0";
constexpr const char* kValueMask = "#,###,##0.00";
constexpr const char* kMarginMask = "#,###,##0.0";

constexpr const char* kSalesQuery =
    " select m.data, p.codigo, current_date - m.data as dias, m.tipo_pedido as tipo, "
    "p.tipo_pagamento as pag, sum(p.quantidade) as quant, "
    "sum(p.quantidade * p.valor_unitario) as vendas, "
    "sum(p.quantidade * (p.valor_unitario - p.custo)) as lucro "
    "from pedidos_mestre m inner join pedidos_produtos p on (p.cod_pedido = m.pedido) "
    "where (m.data >= current_date - 366) and (p.codigo_referencia = :Codigo) "
    "group by 1,2,3,4,5 ";

constexpr const char* kArrivalQuery =
    "select er.data, er.quantidade as quant, e.obs, e.fornecedor, er.estoque_anterior "
    "from entradaresumo er inner join entradas e on (e.codpro = er.id) "
    "where (er.id = :codigo) and (e.data = er.data) and (e.quant = er.quantidade) ";

constexpr const char* kEntriesQuery =
    "select first 3 e.data, e.quant, e.fornecedor from entradas e where e.codpro = :codigo "
    "and ((e.obs like 'LAN%' and e.quant > 0 and e.obs not like 'BALAN%O' and "
    "e.cod_fornecedor is not null) or (e.obs = 'MONTAGEM - ENTRADA')) order by id desc ";

long long integerOf(const hostdb::Field& field) {
    if (field.kind() == hostdb::Field::Kind::Text) return integerOr0(field.asText());
    return field.asInteger();
}

long long daysSince(const hostdb::Field& date, long long fallback) {
    const auto d = date.asDate();
    if (!d) return fallback;
    return (std::chrono::sys_days(today()) - std::chrono::sys_days(*d)).count();
}

// The loaded product's reference code, as the footer reads it from lblCodigo.
std::optional<long long> footerReference(const TFormPrincipal& f) {
    return parseInteger(trim(f.w.text("lblCodigo")));
}

void showTally(TFormPrincipal& f, const SalesTally& t) {
    Window& w = f.w;
    for (std::size_t p = 0; p < 3; ++p) {
        for (std::size_t c = 0; c < 6; ++c)
            w.setText(cells::kQuantity[p][c], formatMask(t.quantity[p][c], kQuantityMask));
        w.setText(cells::kQuantity[p][cells::kTotalColumn],
                  formatMask(t.total(static_cast<int>(p)), kQuantityMask));
        if (!t.valueAdded[p]) continue;
        w.setText(cells::kSalesValue[p], formatMask(t.value[p], kValueMask));
        w.setText(cells::kProfit[p], formatMask(t.profit[p], kValueMask));
    }
    for (std::size_t c = 0; c < 5; ++c)
        w.setText(cells::kTransfer[c], formatMask(t.transfer[c], kQuantityMask));
    w.setText(cells::kTransfer[6], formatMask(t.transferTotal(), kQuantityMask));
}

void showLastArrival(TFormPrincipal& f, long long reference, ArrivalDate arrival) {
    Window& w = f.w;
    f.ShowStatus("Rodapé... Última Chegada e estoque");
    f.Tra_Geral.restart();
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql(kArrivalQuery);
    q.param("codigo").setInteger(reference);
    q.open();
    if (q.eof()) {
        q.close();
        w.setText("Label12", "");
        w.setText("Label13", "");
        w.setText("LblUltimaChegada", "Não houve lançamentos desse código");
        return;
    }
    const std::string date = dateText(q["data"]);
    const long long before = wholeNumber(q["estoque_anterior"]);
    const std::string supplier = q["fornecedor"].asText();
    const std::string note = q["obs"].asText();
    const std::string quantity = fieldText(q["quant"]);
    q.close();
    w.setText("Label12", date);
    if (arrival == ArrivalDate::IsEntryDate) w.setText("eDataEntrada", date);
    w.setText("Label13", std::to_string(before));
    w.setText("LblUltimaChegada", supplier.empty() ? note : supplier);
    w.setText("Label17", quantity);
}

std::string marginText(double profit, double value, const char* none) {
    if (profit == 0 || value == 0) return none;
    return formatMask(profit / value * 100, kMarginMask);
}

void showFooterMargins(TFormPrincipal& f) {
    Window& w = f.w;
    for (std::size_t p = 0; p < 3; ++p)
        w.setText(cells::kMargin[p],
                  marginText(TextToNumber(w.text(cells::kProfit[p])),
                             TextToNumber(w.text(cells::kSalesValue[p])), "0,0"));
}

// The summary block of the ticked store, when it has one, copied from the footer.
void copyToSummaryBlock(TFormPrincipal& f) {
    Window& w = f.w;
    if (!w["panCompras"].visible) return;
    std::string store;
    for (const char* s : controls::kSummaryBlockStores)
        if (w.checked(kStores[*storeIndex(s)].radioButton)) store = s;
    if (store.empty()) return;
    const auto copy = [&](const char* cell) {
        w.setText(controls::blockCell(store, cell), w.text(cell));
    };
    for (const char* c : cells::kArrival) copy(c);
    for (const auto& period : cells::kQuantity)
        for (const char* c : period) copy(c);
    for (const char* c : cells::kSalesValue) copy(c);
    for (const char* c : cells::kProfit) copy(c);
    for (const char* c : cells::kPromoCodeLabels) copy(c);
    for (const char* c : cells::kPromoValues) copy(c);
    // The block's copy of the strip acts as the strip does: the same boxes ticked (quietly:
    // showing a tick writes nothing) and the same fields open.
    const auto mirror = [&](const char* cell) {
        const Control& main = w[cell];
        w.modify(controls::blockCell(store, cell), [&](Control& c) {
            c.enabled = main.enabled;
            c.checked = main.checked;
        });
    };
    for (const char* c : cells::kPromoBoxes) mirror(c);
    for (const char* c : cells::kPromoCodeLabels) mirror(c);
    for (const char* c : cells::kPromoValues) mirror(c);
    for (std::size_t p = 0; p < 3; ++p) {
        const double profit = TextToNumber(w.text(controls::blockCell(store, cells::kProfit[p])));
        const double value =
            TextToNumber(w.text(controls::blockCell(store, cells::kSalesValue[p])));
        w.setText(controls::blockCell(store, cells::kMargin[p]), marginText(profit, value, "0,0"));
    }
}

using SalesCollector = std::function<void(long long reference, SalesTally& tally)>;

void fillFooter(TFormPrincipal& f, ArrivalDate arrival, const SalesCollector& collect) {
    if (f.TypedCode() <= 0) return;
    f.ShowStatus("Rodapé.... Colhendo informações de Vendas");
    // No product loaded: nothing to show, the footer stays empty.
    const auto reference = footerReference(f);
    if (!reference) {
        f.HidePanel1();
        return;
    }
    SalesTally tally;
    collect(*reference, tally);
    f.ShowStatus("Rodapé.... Mostrando valores");
    showTally(f, tally);
    showLastArrival(f, *reference, arrival);
    ShowLastEntries(f);
    copyToSummaryBlock(f);
    f.HidePanel1();
    showFooterMargins(f);
}

}  // namespace

void AddStoreSales(TFormPrincipal& f, long long referenceCode, SalesTally& tally) {
    f.ShowStatus("Rodapé.... Colhendo informações de Vendas nos últimos 366 dias");
    f.Tra_Geral.restart();
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql(kSalesQuery);
    q.param("Codigo").setInteger(referenceCode);
    for (q.open(); !q.eof(); q.next()) {
        SalesRow row;
        row.codigo = q["codigo"].asInteger();
        row.quant = q["quant"].asDouble();
        row.dias = q["dias"].asInteger();
        row.daysByDate = daysSince(q["data"], row.dias);
        row.tipo = q["tipo"].asText();
        row.pag = integerOf(q["pag"]);
        row.vendas = q["vendas"].asDouble();
        row.lucro = q["lucro"].asDouble();
        tally.add(row);
    }
    q.close();
}

void FillSalesHistory(TFormPrincipal& f, ArrivalDate arrival) {
    fillFooter(f, arrival,
               [&](long long reference, SalesTally& tally) { AddStoreSales(f, reference, tally); });
}

void FillTotalSalesHistory(TFormPrincipal& f) {
    const std::string home = f.AIBQZV.databaseName();
    fillFooter(f, ArrivalDate::FooterOnly, [&](long long reference, SalesTally& tally) {
        ReturningTo(f, home, [&] {
            for (std::size_t i = 0; i < kStores.size(); ++i) {
                RepointToStore(f, i);
                AddStoreSales(f, reference, tally);
            }
        });
    });
}

void ShowLastEntries(TFormPrincipal& f) {
    Window& w = f.w;
    f.Tra_Geral.restart();
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql(kEntriesQuery);
    q.param("codigo").setInteger(f.loaded.ReferenceCode);
    std::vector<std::pair<std::string, std::string>> rows;
    for (q.open(); !q.eof() && rows.size() < 3; q.next())
        rows.emplace_back(dateText(q["data"]), fieldText(q["quant"]));
    q.close();
    if (rows.size() >= 2) {
        w.setText("Label44", rows[1].first);
        w.setText("Label48", rows[1].second);
    }
    if (rows.size() >= 3) {
        w.setText("Label56", rows[2].first);
        w.setText("Label58", rows[2].second);
    }
}

void AIBQZVAfterConnect(TFormPrincipal& f) {
    Window& w = f.w;
    for (std::size_t p = 0; p < 3; ++p) {
        const double value = TextToNumber(w.text(cells::kSalesValue[p]));
        const double profit = TextToNumber(w.text(cells::kProfit[p]));
        w.setText(cells::kMargin[p],
                  value == 0 ? "0" : formatMask(profit / value * 100, kMarginMask));
    }
}

}  // namespace valtriq::product
