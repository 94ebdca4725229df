/*
 * Turns each row of a batch list into the SQL statements its apply takes, with their bound values,
 * and replays such statements without the application code around them. The recorder runs the
 * application's own writers and copies what their query objects last held; the reads, and the
 * copies of previous prices, it writes down itself. With recalculation, a row goes through the
 * main window (load, choose prices, save); without it, its six prices are written directly. The
 * replay sends a row's statements in recorded order, through queries kept by SQL text.
 */
#include "bench/batch/RowStatements.h"

#include <string>
#include <variant>

#include "batch/apply/MainWindowLoad.h"
#include "batch/apply/MainWindowPrices.h"
#include "batch/apply/PreviousPricesSql.h"
#include "batch/apply/RowWriters.h"
#include "batch/list/ColumnLayout.h"
#include "model/NumberText.h"
#include "persist/PlanSave.h"
#include "persist/PromotionFlags.h"
#include "persist/WriterSql.h"
#include "persist/Writers.h"
#include "product/LoadSql.h"
#include "product/ReadProduct.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::bench {

using namespace valtriq::batch;

namespace {

// A direct update first makes sure the store has the code.
const char* const kProductExists = "Select Codigo From Produtos Where Codigo = :Codigo";
// One text for both the recorded read and the query that previousPrices runs.
const std::string kFamilyPrices =
    std::string(previous_prices::kReadHead) + previous_prices::kFamily + previous_prices::kReadTail;

hostdb::Param integer(long long v) {
    hostdb::Param p;
    p.setInteger(v);
    return p;
}

hostdb::Param asRead(const hostdb::Field& v) {
    hostdb::Param p;
    switch (v.kind()) {
        case hostdb::Field::Kind::Null:
            p.setNull();
            break;
        case hostdb::Field::Kind::Text:
            p.setText(v.asText());
            break;
        case hostdb::Field::Kind::Integer:
            if (v.scale() == 0) {
                p.setInteger(v.digits());
                break;
            }
            // A scaled integer goes on as a double: its digits alone would lose the decimal
            // places, so 10300 with two of them would be bound as 10300 instead of 103.
            [[fallthrough]];
        default:
            p.setDouble(v.asDouble());
    }
    return p;
}

// The statement a query ran last, with what it bound.
Statement last(hostdb::Query& q, bool rows = false) {
    // The writers share their query objects, so this must follow the writer directly; a later
    // statement on the same query would be recorded in its place.
    Statement s{q.sql(), {}, rows};
    for (const std::string& name : q.paramNames()) s.params.emplace_back(name, q.param(name));
    return s;
}

// Describes a read without running it; `param` must be the name the SQL text uses.
Statement read(const char* sql, long long codigo, const char* param = "Codigo") {
    return {sql, {{param, integer(codigo)}}, true};
}

// Made for one list row; it appends to `out` in the order its methods are called, which is the
// order of the replay. It keeps references, so form, list and output must outlive it.
class Recorder {
  public:
    Recorder(TFormPrincipal& f, BatchList& list, std::size_t row, RowStatements& out)
        : f_(f), l_(list), r_(row), out_(out), code_(list.integer(row, Field::Codigo)) {}

    // Flags, notes, origin, table membership and quantity, as the row's fields ask.
    void rowValues() {
        if (l_.text(r_, Field::ABC) != "-") {
            persist::WritePromotionFlags(f_, code_, "", "", l_.text(r_, Field::Flag3), "", "", "",
                                         l_.text(r_, Field::ABC));
            out_.push_back(last(f_.Qry_Geral));
        }
        // A remark of "-" skips the purchase note too, since both go in one write.
        if (l_.text(r_, Field::Obs) != "-") {
            SavePurchaseFlags(f_, code_, l_.text(r_, Field::Compras1), "", "",
                              l_.text(r_, Field::Obs));
            out_.push_back(last(f_.Qry_Geral));
        }
        if (!l_.isNull(r_, Field::Origem) && priceGroupOfCode(code_) == PriceGroup::Normal) {
            SetOrigin(f_, code_, l_.integer(r_, Field::Origem));
            out_.push_back(last(f_.Qry_Geral));
        }
        const long long quantity = integerOr0(l_.text(r_, Field::Quantidade));
        if (quantity > 0) {
            SetQuantities(f_, code_, quantity);
            out_.push_back(last(f_.Qry_Geral));
        }
    }
    void addToTable() {
        if (l_.text(r_, Field::Tabela) != "S") return;
        AddToTable(f_, code_, l_.integer(r_, Field::CodRef));
        // AddToTable is recorded from qryGeral, a different member from Qry_Geral; the wrong one
        // would give some earlier statement.
        out_.push_back(last(f_.qryGeral));
    }
    // The family's rows read and each copied, with the values they hold now.
    void previousPrices() {
        // Only the row that carries the reference code copies the family: a row with code 5500001
        // and reference 4500001 returns here, so the family is not copied again for it.
        if (code_ != l_.integer(r_, Field::CodRef)) return;
        out_.push_back(read(kFamilyPrices.c_str(), code_, "codigo"));
        hostdb::Transaction t(f_.AIBQZV);
        hostdb::Query q(f_.AIBQZV, t);
        t.start();
        q.setSql(kFamilyPrices);
        q.param("codigo").setInteger(code_);
        for (q.open(); !q.eof(); q.next()) {
            Statement s{previous_prices::kWriteSql, {}, false};
            hostdb::Param day;
            day.setDate(today());
            s.params.emplace_back("Data", day);
            for (const auto& [column, param] : previous_prices::kCopied)
                s.params.emplace_back(param, asRead(q.field(column)));
            // The copy is recorded but not executed here, and its date is the day of recording.
            out_.push_back(std::move(s));
        }
        q.close();
        t.commit();
    }
    // What the load reads: the product, its last calculation, its codes in the tables.
    void load() {
        // Has to run before the reads are listed: the table codes tested below come from what it
        // loads.
        LoadProductIntoMainWindow(f_, code_);
        const long long ref = l_.integer(r_, Field::CodRef);
        out_.push_back(read(product::kProductQuery, code_));
        out_.push_back(read(product::sql::kLastCalculationSql, ref));
        out_.push_back(read(product::sql::kStripSql, ref));
        // Only a code of seven characters gives a read, so a product without table codes adds
        // none.
        for (const std::string* c : {&f_.loaded.Cod50, &f_.loaded.Cod60, &f_.loaded.Cod70,
                                     &f_.loaded.Cod80, &f_.loaded.Cod90})
            if (c->size() == 7)
                out_.push_back(read(product::sql::kInPromoTableSql, integerOr0(*c)));
    }
    // The writes of the save of what the window shows.
    void save() {
        f_.w.setEnabled("btGravar", true);
        // The plan is made from the form's present state, so the load and the chosen prices must
        // come first.
        const persist::SavePlan plan = persist::PlanWrites(f_);
        for (const persist::PlannedWrite& w : plan.writes) {
            if (const auto* p = std::get_if<persist::ProductPrices>(&w)) {
                out_.push_back(read(persist::sql::kOwnObservationSql, p->codigo));
                persist::WriteProductPrices(f_, *p, plan.productRow);
                out_.push_back(last(f_.Qry_Geral));
            } else if (const auto* c = std::get_if<persist::CalculationRecord>(&w)) {
                // Nothing is written for code 0; recording anyway would repeat the query's
                // previous statement.
                if (c->codigo == 0) continue;
                persist::WriteCalculationRecord(f_, *c, plan.record);
                out_.push_back(last(f_.Qry_Geral));
            } else if (const auto* t = std::get_if<persist::TableRow>(&w)) {
                persist::WriteTableRow(f_, *t);
                out_.push_back(last(f_.qryGeral));
            } else if (const auto* x = std::get_if<persist::TableRemoval>(&w)) {
                persist::RemoveTableRows(f_, *x);
                out_.push_back(last(f_.qryGeral));
            } else if (const auto* u = std::get_if<persist::CatUpdate>(&w)) {
                persist::UpdateCat(f_, *u);
                out_.push_back(last(f_.Qry_Geral));
            }
        }
    }
    void productExists() { out_.push_back(read(kProductExists, code_)); }
    void sixPrices() {
        persist::Prices p{};
        for (int k = 1; k <= 6; ++k) {
            // A new price of 0 keeps the current one: 105 over 100 writes 105, while 0 over 112
            // writes 112 again. All six are written together.
            const double given = l_.number(r_, novoPreco(k));
            p[static_cast<std::size_t>(k - 1)] = given > 0 ? given : l_.number(r_, preco(k));
        }
        WriteSixPrices(f_, code_, p);
        out_.push_back(last(f_.Qry_Geral));
    }
    void choosePrices() {
        const std::string quantity = l_.text(r_, Field::Quantidade);
        // Quantities that are not whole numbers are left out; neither call here adds a statement
        // to the record.
        if (parseInteger(quantity)) PutTableQuantities(f_, code_, quantity);
        ChoosePricesInMainWindow(f_, l_, r_, {});
    }

  private:
    TFormPrincipal& f_;
    BatchList& l_;
    std::size_t r_;
    RowStatements& out_;
    long long code_;
};

}  // namespace

// The list is taken by value, so changes made to it while recording do not reach the caller's.
// Result `r` belongs to list row `r`.
std::vector<RowStatements> recordRows(TFormPrincipal& f, BatchList list, bool recalculate) {
    std::vector<RowStatements> rows(list.size());
    // Spans all rows, as the writers really run against the database; nothing here commits it.
    hostdb::Connection::UnitOfWork undone(f.AIBQZV);
    for (std::size_t r = 0; r < list.size(); ++r) {
        Recorder rec(f, list, r, rows[r]);
        rec.rowValues();
        if (recalculate) {
            rec.load();
            rec.choosePrices();
            rec.addToTable();
            // Must come before the save, which overwrites the prices this reads; the direct path
            // keeps the same order before sixPrices.
            rec.previousPrices();
            rec.save();
        } else {
            rec.productExists();
            rec.previousPrices();
            rec.sixPrices();
            rec.addToTable();
        }
    }
    return rows;
}

// The SQL is set once per distinct text; later calls get the same query back, and callers only
// bind new values.
hostdb::Query& BareRows::prepared(const std::string& sql) {
    auto& q = queries_[sql];
    if (!q) {
        q = std::make_unique<hostdb::Query>(c_, tr_);
        q->setSql(sql);
    }
    return *q;
}

void BareRows::run(const RowStatements& row, bool commitEach) {
    tr_.start();
    for (const Statement& s : row) {
        // Each statement in a fresh transaction, as a query/transaction pair restarts its own.
        if (commitEach) tr_.start();
        hostdb::Query& q = prepared(s.sql);
        for (const auto& [name, value] : s.params) q.param(name) = value;
        if (s.readsRows) {
            // The empty body still fetches every row, so the replay includes the cost of reading
            // them.
            for (q.open(); !q.eof(); q.next()) {
            }
            q.close();
        } else {
            q.execute();
            if (commitEach) tr_.commit();
        }
    }
    // Without `commitEach` this is the row's single commit; with it, a final write has already
    // committed, hence the test.
    if (tr_.active()) tr_.commit();
}

}  // namespace valtriq::bench
