/*
 * Copies current prices to the store's record of previous ones in two phases: readRows collects
 * the rows in memory and ends its transaction, then SavePreviousPrices writes them one by one. The
 * list kCopied drives both phases, pairing each column read with the parameter it is written to.
 */
#include "batch/apply/PreviousPrices.h"

#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "batch/apply/PreviousPricesSql.h"
#include "batch/list/ColumnLayout.h"
#include "model/NumberText.h"
#include "workbench/CalculationRight.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

using namespace previous_prices;

namespace {

// Sizes CopiedRow, whose positions follow kCopied; reading and writing must use the same index, or
// values land in the wrong parameters.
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
            // Digits alone lose the decimal places: 12.50 held as 1250 with a scale would be
            // written as 1250, so scaled values go through double.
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

std::vector<CopiedRow> readRows(MainConnection& db, long long code) {
    const bool family = priceGroupOfCode(code) == PriceGroup::Normal;
    db.tra_Geral2.start();
    hostdb::Query& q = db.qry_Geral2;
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
    db.tra_Geral2.commit();
    return rows;
}

}  // namespace

// The right is checked before anything is read, so a refusal leaves no partial copy.
void SavePreviousPrices(TFormPrincipal& f, long long code) {
    RequireWriteRight(f);
    f.ShowStatus("Salvando preço anterior");
    const std::vector<CopiedRow> rows = readRows(f, code);
    // Taken once, so a whole family carries the same date even when the loop passes midnight.
    const Date day = today();
    for (const CopiedRow& row : rows) {
        // Each row has its own start and commit on Tra_Geral; a code that yields no rows writes
        // nothing.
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
