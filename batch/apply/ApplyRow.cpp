#include "batch/apply/ApplyRow.h"

#include "batch/apply/RowPrices.h"
#include "batch/apply/RowWriters.h"
#include "controls/Principal.h"
#include "model/NumberText.h"
#include "persist/PromotionFlags.h"
#include "workbench/CalculationRight.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

using namespace controls::principal;

namespace {

bool allEmpty(const BatchList& list, std::size_t row, std::initializer_list<Field> fields) {
    for (Field f : fields)
        if (!list.text(row, f).empty()) return false;
    return true;
}

bool noNewPrices(const BatchList& list, std::size_t row) {
    for (int k = 1; k <= 6; ++k)
        if (list.number(row, novoPreco(k)) != 0) return false;
    return true;
}

// Flags, purchase notes, origin, table membership and quantity: what every row writes
// before its prices. True when flags or notes were written.
bool writeRowValues(TFormPrincipal& f, const BatchList& list, std::size_t row) {
    const long long code = list.integer(row, Field::Codigo);
    bool written = false;
    const std::string abc = list.text(row, Field::ABC);
    if (!allEmpty(
            list, row,
            {Field::Flag1, Field::Flag2, Field::Flag3, Field::Flag4, Field::Flag5, Field::Flag6}) ||
        abc != "-") {
        persist::WritePromotionFlags(f, code, list.text(row, Field::Flag1),
                                     list.text(row, Field::Flag2), list.text(row, Field::Flag3),
                                     list.text(row, Field::Flag4), list.text(row, Field::Flag5),
                                     list.text(row, Field::Flag6), abc);
        written = true;
    }
    const std::string obs = list.text(row, Field::Obs);
    if (!allEmpty(list, row, {Field::Compras1, Field::Compras2, Field::Compras3}) || obs != "-") {
        SavePurchaseFlags(f, code, list.text(row, Field::Compras1), list.text(row, Field::Compras2),
                          list.text(row, Field::Compras3), obs);
        written = true;
    }
    if (!list.isNull(row, Field::Origem)) SetOrigin(f, code, list.integer(row, Field::Origem));
    const std::string tabela = list.text(row, Field::Tabela);
    if (tabela == "N") RemoveFromTable(f, code);
    if (noNewPrices(list, row) && tabela == "S")
        AddToTable(f, code, list.integer(row, Field::CodRef));
    // A quantity that is no whole number counts as none.
    const long long quantity = integerOr0(list.text(row, Field::Quantidade));
    if (quantity > 0) SetQuantities(f, code, quantity);
    return written;
}

// Firebird's codes for a value that does not convert to its column: a character the
// column's character set cannot hold, a text that is no number.
constexpr long kTransliterationFailed = 335544565;  // isc_transliteration_failed
constexpr long kConvertError = 335544334;           // isc_convert_error

bool refusedValue(const hostdb::DatabaseError& e) {
    for (long code : e.gdsCodes())
        if (code == kTransliterationFailed || code == kConvertError) return true;
    return false;
}

}  // namespace

RowOutcome ApplyRow(TFormPrincipal& f, BatchList& list, std::size_t row, const RunOptions& run,
                    RowCommitLog* log) {
    const ListValue lucro = list.value(row, Field::Lucro);
    const ListValue custo = list.value(row, Field::CustoSaida);
    const auto undo = [&] {
        list.set(row, Field::Lucro, lucro);
        list.set(row, Field::CustoSaida, custo);
        list.set(row, Field::Calculado, std::string("NÃO"));
    };
    try {
        hostdb::Connection::UnitOfWork unit(f.AIBQZV);
        // The row's writes go to the store together, as few requests as its reads allow.
        unit.sendWritesTogether();
        f.w.modify(eProgressBar, [row](Control& c) { c.position = static_cast<int>(row + 1); });
        const bool valuesWritten = writeRowValues(f, list, row);
        RowOutcome out = valuesWritten ? RowOutcome::written() : RowOutcome::refused({});
        if (run.calculatePrices) {
            if (run.apply.noRecalculation) {
                out = PriceDirectly(f, list, row, run.apply);
                // A row whose new prices cannot be written without the main window (one of
                // the six 0, a code the store lacks) is written not at all: its unit goes,
                // flags and all. A row without new prices (a table mark, a quantity) keeps
                // the rest of its writes, marked "NÃO" as no price was written.
                if (!out.isWritten() && !noNewPrices(list, row)) {
                    undo();
                    return out;
                }
            } else {
                out = PriceWithRecalculation(f, list, row, run.apply);
            }
        }
        if (log != nullptr && log->keeping()) {
            log->preparing(row, unit.transactionId());
            // Prepared only when the log holds its transaction: nobody else could end it.
            if (log->keeping()) unit.prepare();
            log->committing(row, out);
            try {
                unit.commit();
            } catch (...) {
                // Decided for commit: unless it can be rolled back now, it stays prepared,
                // and whoever finds it next commits it, as the log says.
                if (unit.rollback()) log->aborted(row);
                throw;
            }
        } else {
            unit.commit();
        }
        list.set(row, Field::Calculado, out.mark());
        return out;
    } catch (const RightRefusal& e) {
        // A right the user lacks refuses this row, not the run: the row's unit is gone.
        undo();
        f.io.showMessage({e.what(), "", MessageIcon::Information, MessageButtons::Ok});
        return RowOutcome::refused(e.what());
    } catch (const RowRefusal& e) {
        // Said already where the check was made (the save's box), or only in the result.
        undo();
        return RowOutcome::refused(e.what());
    } catch (const hostdb::DatabaseError& e) {
        undo();
        // A value of the row the store cannot take (a character its code page does not hold,
        // a letter in a numeric flag) refuses the row, not the run.
        if (refusedValue(e)) return RowOutcome::refused(e.what());
        throw;
    } catch (...) {
        undo();
        throw;
    }
}

}  // namespace valtriq::batch
