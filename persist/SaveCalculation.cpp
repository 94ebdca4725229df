#include "persist/SaveCalculation.h"

#include "persist/Costs.h"
#include "persist/DerivedPrices.h"
#include "persist/FormValues.h"
#include "persist/OutOfState.h"
#include "persist/TableName.h"
#include "persist/Writers.h"
#include "workbench/TFormPrincipal.h"
#include "model/NumberText.h"

namespace valtriq::persist {

namespace {

const char* const kNoRightFor50000 = "Usuário não tem permissão para calcular essa tabela";
const char* const kNoRightForLoss =
    "Usuário não tem permissão para gravar cálculo com lucro negativo.";
const char* const kRetiredTables =
    "Código de tabela inexistentes....\rTabelas promocionais 70000 e 90000 não existem mais";

const char* const kRemove90000 = "Delete From Tabela Where promocao in ('90000', 'NULO') ";
const char* const kRemove90000AtLtm1 = "Delete From Tabela Where promocao in ('NULO') ";

Quantities quantities(const TFormPrincipal& f, const char* q1, const char* q2, const char* q3,
                      const char* q4) {
    return {wholeValue(f.w, q1), wholeValue(f.w, q2), wholeValue(f.w, q3), wholeValue(f.w, q4)};
}

Quantities same(long long q) {
    return {q, q, q, q};
}

// The writes of the product itself and of its promotional codes.
class TableWrites {
  public:
    TableWrites(TFormPrincipal& f, long long code) : f_(f), code_(code) {}

    void run() {
        normal();
        table50000();
        table60000();
        table70000();
        table90000();
    }

  private:
    bool runs(const std::string& cod, PriceTable table) const {
        return (isNormalCode(code_) && usableCode(cod)) || inTable(code_, table);
    }

    // A code text that is no number names no row: the table step writes nothing.
    static long long target(const std::string& cod) { return parseInteger(cod).value_or(0); }

    void write(long long target, const Quantities& q, const TablePrices& p) {
        if (target <= 0) return;
        WriteProductPrices(f_, target, q, p.price, p.cost);
        WriteCalculationRecord(f_, target, p.price, p.cost);
    }

    void normal() {
        if (!isNormalCode(code_)) return;
        const TablePrices own = formPrices(f_);
        write(code_, same(wholeValue(f_.w, "eQuantMaxima")), own);
    }

    void table50000() {
        const LoadedProduct& l = f_.loaded;
        if (!runs(l.Cod50, PriceTable::T50000)) return;
        const TablePrices p = inTable(code_, PriceTable::T50000) ? formPrices(f_) : derive50000(f_);
        const long long t = target(l.Cod50);
        const Quantities q = quantities(f_, "eQde501", "eQde502", "eQde503", "eQde503");
        write(t, q, p);
        if (f_.state.BatchAutomatico && t > 0) WriteTableRow(f_, t, p.price, q, "50000");

        // Table 80 000 takes the same prices, costed at the 70 000 expense rate.
        TablePrices p80 = p;
        p80.cost = TableCost(f_, PriceTable::T70000, p.price[0]);
        write(target(l.Cod80), same(wholeValue(f_.w, "eQde80")), p80);
    }

    void table60000() {
        if (!runs(f_.loaded.Cod60, PriceTable::T60000)) return;
        TablePrices p;
        if (inTable(code_, PriceTable::T60000)) {
            p = formPrices(f_);
        } else {
            p = derive60000(f_);
            cash60_ = p.price[0];
        }
        write(target(f_.loaded.Cod60), same(wholeValue(f_.w, "eQde60")), p);
    }

    void table70000() {
        if (!runs(f_.loaded.Cod70, PriceTable::T70000)) return;
        const TablePrices p =
            inTable(code_, PriceTable::T70000) ? formPrices(f_) : derive70000(f_, cash60_);
        const long long t = target(f_.loaded.Cod70);
        const Quantities q = quantities(f_, "eQde701", "eQde702", "eQde703", "eQde704");
        write(t, q, p);
        const bool automatic = f_.state.BatchAutomatico || f_.w.text("eAutomatico") == "SIM";
        if (automatic && t > 0) WriteTableRow(f_, t, p.price, q, "70000");
    }

    void table90000() {
        if (!runs(f_.loaded.Cod90, PriceTable::T90000)) return;
        const TablePrices p = inTable(code_, PriceTable::T90000) ? formPrices(f_) : derive90000(f_);
        write(target(f_.loaded.Cod90), same(1), p);
    }

    TFormPrincipal& f_;
    long long code_;
    double cash60_ = 0;  // the cash price of table 60 000 derived in this save
};

void removeTable90000(TFormPrincipal& f, const std::string& store) {
    f.ShowStatus("Retirando as tabelas 90000 das Promoções");
    f.traGeral.start();
    f.qryGeral.close();
    f.qryGeral.setSql(store == "LTM-1" ? kRemove90000AtLtm1 : kRemove90000);
    f.qryGeral.execute();
    f.traGeral.commit();
}

void refuse(TFormPrincipal& f, const Message& m, const char* focus) {
    f.io.showMessage(m);
    f.w.setFocus(focus);
}

// Everything the save writes, up to the removal of the 90 000 rows, in one unit of work:
// all written or nothing.
void writeAll(TFormPrincipal& f, long long code, const std::string& store) {
    f.ShowStatus("Aguarde.... Gravando Produtos na loja " + store);
    hostdb::Connection::UnitOfWork unit(f.AIBQZV);
    if (f.w.number("eCAT") != f.loaded.LoadedCat)
        UpdateCat(f, referenceCode(f), f.w.number("eCAT"));
    TableWrites(f, code).run();
    removeTable90000(f, store);
    unit.commit();
}

void finish(TFormPrincipal& f) {
    if (!f.state.BatchRunning) f.io.beep(64);
    f.io.setWaitCursor(false);
    f.ShowStatus("Final de Gravação");
    f.HidePanel1();
    f.w.setFocus("eCodigo");
}

// The rest of the save, once it is allowed.
void writeAndFinish(TFormPrincipal& f, long long code) {
    const LoadedProduct& l = f.loaded;
    std::string store = f.w.text("eLojas");
    writeAll(f, code, store);

    if (store.empty()) {
        f.ShowStatus("Ajustando dados para loja Varens");
        f.Repoint(f.state.storeDatabase("VARENS"));
        store = "VARENS";
    }

    if (store == "DORVALEX" && !f.flags.OutOfStateDone) {
        f.flags.OutOfStateDone = true;
        if (l.LoadedCstIcms == "60" && (l.LoadedCstPis == "04" || l.LoadedCstPis == "01")) {
            OutOfStateStep(f);
            return;
        }
    }
    finish(f);
}

}  // namespace

void SaveCalculation(TFormPrincipal& f) {
    const long long code = f.TypedCode();
    const LoadedProduct& l = f.loaded;

    if (!f.state.PermissaoCalculo50000 && inTable(code, PriceTable::T50000)) {
        refuse(f, Message{kNoRightFor50000, {}, MessageIcon::Information, MessageButtons::Ok},
               "eCodigo");
        return;
    }
    if (!f.w["btGravar"].enabled) return;

    const std::pair<const std::string*, const char*> labels[] = {{&l.Cod50, "Label84"},
                                                                 {&l.Cod60, "Label90"},
                                                                 {&l.Cod70, "Label106"},
                                                                 {&l.Cod80, "Label118"},
                                                                 {&l.Cod90, "Label121"}};
    for (const auto& [cod, label] : labels)
        if (!usableCode(*cod)) f.w.setText(label, "0");

    if (code == 7000000 || code == 9000000) {
        refuse(f, Message{kRetiredTables, "Erro...... ", MessageIcon::None, MessageButtons::Ok},
               "eCodigo");
        return;
    }

    f.io.setWaitCursor(true);
    if (!(f.w.number("eLucro") > 0) && !f.state.PermissaoCalculoNegativo) {
        f.io.showMessage(
            Message{kNoRightForLoss, {}, MessageIcon::Information, MessageButtons::Ok});
        f.io.setWaitCursor(false);
        f.w.setFocus("VlCalculado2");
        return;
    }

    try {
        writeAndFinish(f, code);
    } catch (...) {
        // A failed write has rolled the whole save back; whatever failed, the window must
        // not look busy.
        f.io.setWaitCursor(false);
        f.HidePanel1();
        throw;
    }
}

void btGravarClick(TFormPrincipal& f) {
    f.state.BatchFile.clear();
    f.state.BatchSaving = false;
    SaveCalculation(f);
}

}  // namespace valtriq::persist
