#pragma once
// What the sales footer reads from a store's database: the sales of the last 366 days, the
// last arrival and the entries before it. The statements run on any query, so that the
// footer of another store can be read on a connection of its own, and the footer shows the
// rows the same way wherever they were read.

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "hostdb/Database.h"
#include "product/SalesTally.h"

namespace valtriq::product {

// The newest arrival of a product, as the footer shows it.
struct ArrivalRow {
    std::string date;  // "dd/mm/yyyy"
    long long stockBefore = 0;
    std::string supplier;
    std::string note;
    std::string quantity;
};

// One of the newest purchase or assembly entries of a product.
struct EntryRow {
    std::string date;
    std::string quantity;
};

// Each runs its statement on the query (in the transaction the caller has started) and
// closes it again.
std::vector<SalesRow> ReadSales(hostdb::Query& q, long long reference);
std::optional<ArrivalRow> ReadArrival(hostdb::Query& q, long long reference);
std::vector<EntryRow> ReadEntries(hostdb::Query& q, long long code);  // the newest three

// Where a footer's rows come from, asked in the order the footer shows them.
class FooterSource {
  public:
    virtual ~FooterSource() = default;
    virtual std::vector<SalesRow> sales(long long reference) = 0;
    virtual std::optional<ArrivalRow> arrival(long long reference) = 0;
    virtual std::vector<EntryRow> entries(long long code) = 0;
};

// One store's footer read ahead, and where the reading stopped when it failed.
struct StoreFooter {
    enum class Step { Open, Sales, Arrival, Entries, Done };

    std::string database;
    long long reference = 0;    // the sales and the arrival
    long long entriesCode = 0;  // the entries
    Step reached = Step::Open;  // the step that failed, or Done
    std::exception_ptr error;
    std::vector<SalesRow> sales;
    std::optional<ArrivalRow> arrival;
    std::vector<EntryRow> entries;

    // Reads every step on a connection of the store's database (opened here); a failure
    // is kept with the step it stopped at. The open's error names the store.
    void read(hostdb::Connection& c, std::size_t storeIndex, bool salesOnly);
};

// The rows of a footer read ahead; each step's failure comes out where that step is asked.
class ReadAhead : public FooterSource {
  public:
    explicit ReadAhead(const StoreFooter& footer) : footer_(footer) {}
    std::vector<SalesRow> sales(long long reference) override;
    std::optional<ArrivalRow> arrival(long long reference) override;
    std::vector<EntryRow> entries(long long code) override;

  private:
    void failAt(StoreFooter::Step step) const;
    const StoreFooter& footer_;
};

}  // namespace valtriq::product
