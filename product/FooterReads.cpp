/*
 * Runs the footer's statements and carries their rows, or the failure, to the code that shows
 * them. StoreFooter::read runs the steps in order within one transaction and records the current
 * one in reached. ReadAhead later hands out the stored rows and rethrows the kept error at the
 * step that failed. It holds only a reference, so the footer must outlive it, and it ignores the
 * codes passed to it.
 */
#include "product/FooterReads.h"

#include "model/NumberText.h"
#include "product/FieldText.h"
#include "product/LoadSql.h"
#include "product/Reconnect.h"

namespace valtriq::product {

namespace {

long long integerOf(const hostdb::Field& field) {
    if (field.kind() == hostdb::Field::Kind::Text) return integerOr0(field.asText());
    return field.asInteger();
}

// Counts calendar days back from today: yesterday gives 1, a future date a negative number.
// Without a date the fallback is returned, which for a sale is the row's own dias.
long long daysSince(const hostdb::Field& date, long long fallback) {
    const auto d = date.asDate();
    if (!d) return fallback;
    return (std::chrono::sys_days(today()) - std::chrono::sys_days(*d)).count();
}

}  // namespace

std::vector<SalesRow> ReadSales(hostdb::Query& q, long long reference) {
    q.close();
    q.setSql(sql::kSalesSql);
    q.param("Codigo").setInteger(reference);
    std::vector<SalesRow> rows;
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
        rows.push_back(std::move(row));
    }
    q.close();
    return rows;
}

std::optional<ArrivalRow> ReadArrival(hostdb::Query& q, long long reference) {
    q.close();
    q.setSql(sql::kArrivalSql);
    q.param("codigo").setInteger(reference);
    q.open();
    if (q.eof()) {
        q.close();
        return std::nullopt;
    }
    ArrivalRow row;
    row.date = dateText(q["data"]);
    row.stockBefore = wholeNumber(q["estoque_anterior"]);
    row.supplier = q["fornecedor"].asText();
    row.note = q["obs"].asText();
    row.quantity = fieldText(q["quant"]);
    q.close();
    return row;
}

std::vector<EntryRow> ReadEntries(hostdb::Query& q, long long code) {
    q.close();
    q.setSql(sql::kEntriesSql);
    q.param("codigo").setInteger(code);
    std::vector<EntryRow> rows;
    // The size is tested before a row is added, so reading stops at three even if the statement
    // returns more.
    for (q.open(); !q.eof() && rows.size() < 3; q.next())
        rows.push_back(EntryRow{dateText(q["data"]), fieldText(q["quant"])});
    q.close();
    return rows;
}

void StoreFooter::read(hostdb::Connection& c, std::size_t storeIndex, bool salesOnly) {
    try {
        // Set before each step starts, so a throw leaves the failing step here. If ReadArrival
        // throws, reached is Arrival and sales keeps its rows.
        reached = Step::Open;
        try {
            c.open();
        } catch (const hostdb::DatabaseError& e) {
            throw StoreDatabaseError(storeIndex, e);
        }
        hostdb::Transaction tr(c);
        hostdb::Query q(c, tr);
        tr.start();
        reached = Step::Sales;
        sales = ReadSales(q, reference);
        if (!salesOnly) {
            reached = Step::Arrival;
            arrival = ReadArrival(q, reference);
            reached = Step::Entries;
            entries = ReadEntries(q, entriesCode);
        }
        // A failed commit is reported under the last step read: Entries, or Sales when salesOnly
        // is set.
        tr.commit();
        reached = Step::Done;
    } catch (...) {
        error = std::current_exception();
    }
}

void ReadAhead::failAt(StoreFooter::Step step) const {
    // Needs read to have run: a fresh footer stands at Open with a null error, which must not be
    // rethrown.
    if (footer_.reached == step) std::rethrow_exception(footer_.error);
}

std::vector<SalesRow> ReadAhead::sales(long long) {
    // Sales are asked for first, so a failed open comes out here too.
    failAt(StoreFooter::Step::Open);
    failAt(StoreFooter::Step::Sales);
    return footer_.sales;
}

std::optional<ArrivalRow> ReadAhead::arrival(long long) {
    failAt(StoreFooter::Step::Arrival);
    return footer_.arrival;
}

std::vector<EntryRow> ReadAhead::entries(long long) {
    failAt(StoreFooter::Step::Entries);
    return footer_.entries;
}

}  // namespace valtriq::product
