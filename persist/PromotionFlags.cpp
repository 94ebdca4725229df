/*
 * Reads and writes a product's row in n_promocao. The dialog, the two field exits and the batch
 * writer each check the write right first; moves of the numeric promotion then pass through
 * numericPromotionMove, which compares the stored value with the wanted one against the list of
 * restricted promotions. The form's handlers show a refusal as a message, the batch writer throws
 * it. LoadedPromoNumerica and LoadedPromoComissao hold the values the exits compare with, so a
 * field left unchanged causes no question and no write. Reads and writes share Qry_Geral and
 * Tra_Geral, so a check must finish before the write sets its own SQL.
 */
#include "persist/PromotionFlags.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "controls/Principal.h"
#include "model/NumberText.h"
#include "persist/FlagsDialog.h"
#include "persist/FormValues.h"
#include "workbench/CalculationRight.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::persist {

using namespace controls::principal;

namespace {

// Matching (Produto) updates the product's row if there is one and inserts it otherwise. This
// statement sets every flag at once, so the dialog has to supply all of them; the two below touch
// a single column and leave the rest of an existing row alone.
const char* const kAllFlags =
    "Update or Insert into n_promocao (produto, flag1, flag2, flag3, flag4, flag5, flag6, "
    "flag_Abc) Values (:produto, :flag1, :flag2, :flag3, :flag4, :flag5, :flag6, :flagAbc) "
    "Matching (Produto) ";
const char* const kNumericPromotion =
    "Update or Insert into n_promocao (produto, flag2) Values (:produto, :promocao ) Matching "
    "(Produto) ";
const char* const kCommissionPromotion =
    "Update or Insert into n_promocao (produto, flag1) Values (:produto, :promocao ) Matching "
    "(Produto) ";

bool confirm(FormContext& f, const char* question) {
    return f.io.showMessage(Message{question, "Confirmação", MessageIcon::Question,
                                    MessageButtons::YesNo}) == Answer::Yes;
}

const char* const kStoredNumericPromotion = "Select flag2 From n_promocao Where produto = :produto";
const char* const kStoredPromotions =
    "Select flag1, flag2 From n_promocao Where produto = :produto";

// The list is searched as text, so promotion 7 matches an entry "7" but not "07".
bool isRestricted(const WorkbenchState& s, long long promotion) {
    const auto& list = s.PromocoesRestritas;
    return std::find(list.begin(), list.end(), std::to_string(promotion)) != list.end();
}

// With an empty list no promotion is restricted, so the callers can skip reading the stored
// values.
bool mayChangeEveryPromotion(const WorkbenchState& s) {
    return s.PermissaoCalculoPromocoes || s.PromocoesRestritas.empty();
}

// The numeric promotion the store holds for a product; 0 without a row, as the load shows it.
long long storedNumericPromotion(MainConnection& db, const std::string& produto) {
    hostdb::Query& q = db.Qry_Geral;
    db.Tra_Geral.start();
    q.close();
    q.setSql(kStoredNumericPromotion);
    q.param("produto").setText(produto);
    q.open();
    // The end-of-data test comes first, because a field can be read only while there is a row; a
    // null flag2 counts as 0 too.
    const long long stored =
        q.eof() || q.field("flag2").isNull() ? 0 : q.field("flag2").asInteger();
    q.close();
    db.Tra_Geral.commit();
    return stored;
}

// A restricted promotion locks the product's prices for whoever may not reprice it, so
// moving a product into or out of one needs the same right as repricing it.
struct PromotionMove {
    long long from = 0;                  // what the store holds (read only when it matters)
    std::optional<std::string> refusal;  // the text that refuses the move
};

// With 7 restricted, 3 to 7 and 7 to 3 are both refused, while 3 to 5 and 7 to 7 pass. The stored
// value is read afresh instead of trusting the form, as it may have changed since the load. When
// the user may change every promotion, from stays 0 without a read, so callers use it only
// together with a refusal.
PromotionMove numericPromotionMove(TFormPrincipal& f, const std::string& produto, long long to) {
    PromotionMove move;
    if (mayChangeEveryPromotion(f.state)) return move;
    move.from = storedNumericPromotion(f, produto);
    const bool fromRestricted = isRestricted(f.state, move.from);
    if (move.from == to || (!fromRestricted && !isRestricted(f.state, to))) return move;
    move.refusal = "Usuário não tem permissão para alterar a promoção numérica de " +
                   std::to_string(move.from) + " para " + std::to_string(to) + ": a promoção " +
                   std::to_string(fromRestricted ? move.from : to) + " é restrita.";
    return move;
}

// The commission promotion and the numeric promotion the store holds for a product; 0 for
// each without a row, as the load shows them.
std::pair<long long, long long> storedPromotions(TFormPrincipal& f, long long produto) {
    hostdb::Query& q = f.Qry_Geral;
    f.Tra_Geral.start();
    q.close();
    q.setSql(kStoredPromotions);
    q.param("produto").setInteger(produto);
    q.open();
    // Works on the open query, so both values have to be taken before the close below.
    const auto value = [&](auto field) {
        return q.eof() || q.field(field).isNull() ? 0 : q.field(field).asInteger();
    };
    const std::pair<long long, long long> stored{value("flag1"), value("flag2")};
    q.close();
    f.Tra_Geral.commit();
    return stored;
}

// The window locks the commission promotion of a product under a restricted promotion for
// whoever may not reprice it; a change of it needs the same right.
std::optional<std::string> commissionChangeRefusal(TFormPrincipal& f, long long produto,
                                                   long long to) {
    if (mayChangeEveryPromotion(f.state)) return std::nullopt;
    const auto [commission, numeric] = storedPromotions(f, produto);
    // What counts is the numeric promotion the product is under, not the commission value: with 7
    // restricted and stored, commission 2 to 4 is refused, but writing 2 again passes.
    if (commission == to || !isRestricted(f.state, numeric)) return std::nullopt;
    return "Usuário não tem permissão para alterar a promoção de comissão de " +
           std::to_string(commission) + " para " + std::to_string(to) +
           ": o produto está na promoção " + std::to_string(numeric) + ", que é restrita.";
}

void tell(TFormPrincipal& f, const std::string& text) {
    f.io.showMessage(Message{text, {}, MessageIcon::Information, MessageButtons::Ok});
}

// Both single-column statements name their value :promocao, so one writer serves them; the
// caller's choice of SQL decides which flag changes.
void writePromotion(TFormPrincipal& f, const char* sql, long long value) {
    f.Tra_Geral.start();
    f.Qry_Geral.close();
    f.Qry_Geral.setSql(sql);
    f.Qry_Geral.param("produto").setText(referenceCodeText(f));
    f.Qry_Geral.param("promocao").setInteger(value);
    f.Qry_Geral.execute();
    f.Tra_Geral.commit();
}

}  // namespace

void btFlagsClick(TFormPrincipal& f) {
    if (!MayWrite(f)) return;
    LoadedProduct& l = f.loaded;
    TFormFlags dialog;
    dialog.show({l.Flag1, l.Flag2, l.Flag3, l.Flag4, l.Flag5, l.Flag6}, l.FlagAbc);
    // Any answer but Ok leaves the loaded flags and the database as they were.
    if (f.io.showModal(dialog.w) != Answer::Ok) return;

    const std::array<long long, 6> flags = dialog.flags();
    const std::string letter = dialog.letter();
    // flags[1] is flag2, the numeric promotion. The check comes before the transaction for the
    // write, as it runs its own query on the same objects.
    if (const PromotionMove move = numericPromotionMove(f, referenceCodeText(f), flags[1]);
        move.refusal) {
        tell(f, *move.refusal);
        return;
    }
    f.Tra_Geral.start();
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql(kAllFlags);
    q.param("produto").setText(referenceCodeText(f));
    for (std::size_t i = 0; i < 6; ++i)
        q.param("flag" + std::to_string(i + 1)).setInteger(flags[i]);
    q.param("flagAbc").setText(letter);
    q.execute();
    f.Tra_Geral.commit();

    // The form's copy follows only after the commit, so a write that throws leaves it showing the
    // earlier flags.
    l.Flag1 = flags[0], l.Flag2 = flags[1], l.Flag3 = flags[2];
    l.Flag4 = flags[3], l.Flag5 = flags[4], l.Flag6 = flags[5];
    l.FlagAbc = letter;
    // The exits of the two promotion fields compare with these values, so they have to follow what
    // the dialog stored.
    l.LoadedPromoNumerica = l.Flag2;
    l.LoadedPromoComissao = l.Flag1;
}

void ePromoNumericaExit(TFormPrincipal& f) {
    const long long value = integerOr0(f.w.text(ePromoNumerica));
    // An unchanged field returns before the right is checked, so merely passing through it asks
    // nothing.
    if (value == f.loaded.LoadedPromoNumerica) return;
    if (!MayWrite(f)) {
        // Back to the promotion last stored: the field shows no change that was not made.
        f.w.setText(ePromoNumerica, std::to_string(f.loaded.LoadedPromoNumerica));
        return;
    }
    if (const PromotionMove move = numericPromotionMove(f, referenceCodeText(f), value);
        move.refusal) {
        tell(f, *move.refusal);
        // The field shows the promotion the store keeps.
        f.loaded.LoadedPromoNumerica = move.from;
        f.w.setText(ePromoNumerica, std::to_string(move.from));
        return;
    }
    // Any answer but Yes leaves the typed text and the old baseline, so the next exit asks again.
    if (!confirm(f, "Confirma a altaração da promoção numérica?")) return;
    f.loaded.LoadedPromoNumerica = value;
    writePromotion(f, kNumericPromotion, value);
    f.loaded.LoadedPromoComissao = integerOr0(f.w.text(ePromoComissao));
}

void ePromoComissaoExit(TFormPrincipal& f) {
    const long long value = integerOr0(f.w.text(ePromoComissao));
    if (value == f.loaded.LoadedPromoComissao) return;
    if (!MayWrite(f)) {
        f.w.setText(ePromoComissao, std::to_string(f.loaded.LoadedPromoComissao));
        return;
    }
    if (!confirm(f, "Confirma a altaração da promoção de comissão?")) return;
    writePromotion(f, kCommissionPromotion, value);
    // Moved only after the commit: if the write throws, the old baseline stays and leaving the
    // field again offers the change once more.
    f.loaded.LoadedPromoComissao = value;
}

void WritePromotionFlags(TFormPrincipal& f, long long codigo, const std::string& flag1,
                         const std::string& flag2, const std::string& flag3,
                         const std::string& flag4, const std::string& flag5,
                         const std::string& flag6, const std::string& flagAbc) {
    // Only seven-digit codes are written; 999999 or 10000000 returns silently, without an error to
    // the caller.
    if (codigo < 1000000 || codigo > 9999999) return;
    const std::array<const std::string*, 6> flags{&flag1, &flag2, &flag3, &flag4, &flag5, &flag6};
    // Only "-" means that no letter was given; an empty letter counts as given and is written as
    // an empty text.
    const bool withLetter = flagAbc != "-";
    bool any = withLetter;
    for (const std::string* flag : flags) any = any || !flag->empty();
    // Comes before the right is required, so a call with nothing to write does not fail for a user
    // without it.
    if (!any) return;
    RequireWriteRight(f);
    // Both refusals are decided before anything is written, so a refused flag also holds back the
    // others of the same call. The commission change is judged by the numeric promotion now
    // stored, not by the flag2 passed along with it.
    if (!flag1.empty())
        if (const auto refusal = commissionChangeRefusal(f, codigo, integerOr0(flag1)))
            throw RightRefusal(*refusal);
    if (!flag2.empty()) {
        const PromotionMove move =
            numericPromotionMove(f, std::to_string(codigo), integerOr0(flag2));
        if (move.refusal) throw RightRefusal(*move.refusal);
    }

    // The statement names just the given columns, so the others keep their values. With flag2 "5"
    // and letter "-" it becomes "Update or Insert into n_promocao (produto , flag2) Values
    // (:produto, :flag2) Matching (Produto) ".
    std::string columns = "Update or Insert into n_promocao (produto ";
    std::string values = ") Values (:produto";
    for (std::size_t i = 0; i < 6; ++i) {
        if (flags[i]->empty()) continue;
        columns += ", flag" + std::to_string(i + 1);
        values += ", :flag" + std::to_string(i + 1);
    }
    if (withLetter) {
        columns += ", flag_abc";
        values += ", :flag_abc";
    }
    f.Tra_Geral.start();
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql(columns + values + ") Matching (Produto) ");
    q.param("produto").setInteger(codigo);
    // Must use the same test as the loop that built the SQL, so that the parameters bound are
    // exactly those the statement names.
    for (std::size_t i = 0; i < 6; ++i)
        if (!flags[i]->empty()) q.param("flag" + std::to_string(i + 1)).setText(*flags[i]);
    if (withLetter) q.param("flag_abc").setText(flagAbc);
    q.execute();
    f.Tra_Geral.commit();
}

}  // namespace valtriq::persist
