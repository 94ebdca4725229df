/*
 * Fills the stock label and the promotional strip for the product whose code is in lblCodigo.
 * ShowTableStatus copies the query's rows into memory, then passes each to showRow, which picks
 * the fields by the range the row's code falls in. IsInPromoTable answers the separate question of
 * whether a code is listed, and its answer sets the box and enables the fields.
 */
#include "product/TableStatus.h"

#include <string>
#include <vector>

#include "controls/Principal.h"
#include "model/NumberText.h"
#include "product/FieldText.h"
#include "product/LoadSql.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::product {

using namespace controls::principal;

namespace {

// One promotional table's code range and its controls. StripRow holds four prices and four
// quantities, so neither list here may be longer than four.
struct PromoTable {
    long long first;
    long long last;
    id::Check box;
    id::Label codeLabel;
    std::vector<id::Number> prices;      // Varens1, Varens2
    std::vector<id::Number> quantities;  // Quant1..Quant4
    bool labelFollowsBox;
};

// The ranges do not overlap, so a code matches at most one entry: 6010011 fills Label90, eVlr60,
// eVlr602 and eQde60.
const PromoTable kTables[] = {
    {5000000, 5999999, cb50000, Label84, {eVlr50}, {eQde501, eQde502, eQde503}, true},
    {6000000, 6999999, cb60000, Label90, {eVlr60, eVlr602}, {eQde60}, false},
    {7000000, 7999999, cb70000, Label106, {eVlr70}, {eQde701, eQde702, eQde703, eQde704}, true},
    {8000000, 8999999, cb80000, Label118, {eVlr80}, {eQde80}, false},
    {9000000, 9223372036854775807LL, cb90000, Label121, {eVlr90}, {}, false},
};

struct StripRow {
    long long codigo = 0;
    double varens[4]{};
    double quant[4]{};
    double estoque = 0;
};

void showRow(TFormPrincipal& f, const StripRow& r) {
    Window& w = f.w;
    f.ShowStatus("Rodapé... Informações do código " + std::to_string(r.codigo));
    // Codes below the first promotional range are normal ones and show just their stock; 4999999
    // stops here, 5000000 goes on to the tables.
    if (r.codigo < 5000000) {
        w.setText(Label15, formatMask(r.estoque, "#,###,##0"));
        return;
    }
    // While a batch runs nobody looks at the boxes: whether each code is in its promotional
    // table is read only for a product loaded by hand. The prices and quantities are the
    // save's, and are filled either way.
    const bool shown = !f.state.BatchRunning;
    for (const PromoTable& t : kTables) {
        if (r.codigo < t.first || r.codigo > t.last) continue;
        w.setText(t.codeLabel, std::to_string(r.codigo));
        std::size_t i = 0;
        for (const auto p : t.prices) w.setNumber(p, r.varens[i++]);
        i = 0;
        for (const auto q : t.quantities) w.setNumber(q, r.quant[i++]);
        if (!shown) continue;
        const bool listed = IsInPromoTable(f, r.codigo);
        w.setChecked(t.box, listed);
        for (const auto p : t.prices) w.setEnabled(p, listed);
        for (const auto q : t.quantities) w.setEnabled(q, listed);
        if (listed && t.labelFollowsBox) w.setEnabled(t.codeLabel, true);
    }
}

}  // namespace

// With no rows the strip keeps its earlier contents, since nothing here clears it.
void ShowTableStatus(TFormPrincipal& f) {
    f.Tra_Geral.restart();
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql(sql::kStripSql);
    q.param("Codigo").setInteger(integerOr0(trim(f.w.text(lblCodigo))));
    // Read first: filling the strip runs other statements.
    std::vector<StripRow> rows;
    for (q.open(); !q.eof(); q.next()) {
        StripRow r;
        r.codigo = q["Codigo"].asInteger();
        for (int i = 0; i < 4; ++i) {
            const std::string n = std::to_string(i + 1);
            r.varens[i] = q["Varens" + n].asDouble();
            r.quant[i] = q["Quant" + n].asDouble();
        }
        r.estoque = q["Estoque_Atual"].asDouble();
        rows.push_back(r);
    }
    q.close();
    // Must come before showRow, which sets the boxes. It is still false when this function
    // returns.
    f.flags.PromoTablesReady = false;
    for (const StripRow& r : rows) showRow(f, r);
    f.HidePanel1();
}

// Uses qry_Geral2, leaving Qry_Geral alone. One row is enough to count as listed.
bool IsInPromoTable(MainConnection& db, long long code) {
    db.tra_Geral2.restart();
    hostdb::Query& q = db.qry_Geral2;
    q.close();
    q.setSql(sql::kInPromoTableSql);
    q.param("Codigo").setInteger(code);
    q.open();
    const bool found = !q.eof();
    q.close();
    return found;
}

}  // namespace valtriq::product
