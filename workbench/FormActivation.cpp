// The form's activation: configuration, standard values and the user's permissions, read
// from the support database, after which the connection returns to the home database.

#include "controls/Principal.h"
#include "workbench/CalculationRight.h"
#include "workbench/DbConfig.h"
#include "workbench/NameList.h"
#include "workbench/PromotionRule.h"
#include "workbench/TFormPrincipal.h"
#include "workbench/VariationLimit.h"

namespace valtriq {

using namespace controls::principal;

namespace {

// The support database is read only by the activation: its attachment is not kept past it.
class SupportAttachment {
  public:
    explicit SupportAttachment(TFormPrincipal& f) : f_(f) {}
    ~SupportAttachment() {
        const std::string& support = f_.state.SupportDatabaseName;
        if (support != f_.AIBQZV.databaseName()) f_.AIBQZV.detach(support);
    }
    SupportAttachment(const SupportAttachment&) = delete;
    SupportAttachment& operator=(const SupportAttachment&) = delete;

  private:
    TFormPrincipal& f_;
};

}  // namespace

void TFormPrincipal::FormActivate() {
    const SupportAttachment support(*this);
    LoadDbConfig();
    state.VariationLimit = readVariationLimit(columnLayoutFileBeside(dbConfigFile()));
    LoadStandardValues();
    state.PermissaoCalculo50000 = ReadPermission("PERMISSAO_CALCULO_50000");
    state.PermissaoCalculo = ReadPermission("PERMISSAO_CALCULO");
    ReadPromotionRule();
    state.PermissaoCalculoNegativo = ReadPermission("PERMISSAO_CALCULO_NEGATIVO");
    for (const auto b : {btGravar, btRepetir, Button5}) w.setVisible(b, state.PermissaoCalculo);
    ApplyCalculationRight(*this);
    state.BatchAutomatico = false;
}

void TFormPrincipal::LoadDbConfig() {
    loadDbConfig(dbConfigFile(), state);
}

void TFormPrincipal::LoadStandardValues() {
    OnSupportDatabase([this] {
        Qry_Geral.setSql("SELECT DISTINCT VALOR FROM VALORES_PADRAO ORDER BY VALOR");
        Qry_Geral.open();
        tbPrecosPadrao.clear();
        for (; !Qry_Geral.eof(); Qry_Geral.next())
            tbPrecosPadrao.append(Qry_Geral.field("VALOR").asDouble());
        Qry_Geral.close();
    });
}

namespace {
// The permission names are the workbench's own constants; quoted as SQL string literals.
std::string sqlLiteral(const std::string& text) {
    std::string r = "'";
    for (char c : text) {
        r.push_back(c);
        if (c == '\'') r.push_back('\'');
    }
    return r + "'";
}
}  // namespace

bool TFormPrincipal::ReadPermission(const std::string& name) {
    // The rows are read and the user's name looked for here: in the database a pattern made
    // of the name would grant the right to part of a name, and to every name for "%".
    bool granted = false;
    OnSupportDatabase([&] {
        Qry_Geral.setSql("SELECT ID, VALOR FROM Propriedade WHERE NOME = :Nome");
        Qry_Geral.param("Nome").setText(name);
        Qry_Geral.open();
        for (; !Qry_Geral.eof(); Qry_Geral.next()) {
            const hostdb::Field valor = Qry_Geral.field("VALOR");
            if (valor.isNull() || !holdsName(valor.asText(), state.UserName)) continue;
            granted = Qry_Geral.field("ID").asInteger() > 0;
            break;
        }
        Qry_Geral.close();
    });
    return granted;
}

void TFormPrincipal::ReadPromotionRule() {
    OnSupportDatabase([this] {
        Qry_Geral.setSql("SELECT ID, Valor FROM Propriedade WHERE NOME = " +
                         sqlLiteral("PERMISSAO_CALCULO_PROMOCOES"));
        Qry_Geral.open();
        if (Qry_Geral.eof()) {
            state.PermissaoCalculoPromocoes = true;
            state.PromocoesRestritas.clear();
        } else {
            const PromotionRule rule =
                parsePromotionRule(Qry_Geral.field("Valor").asText(), state.UserName);
            state.PermissaoCalculoPromocoes = rule.mayChangeRestricted;
            state.PromocoesRestritas = rule.restricted;
        }
        Qry_Geral.close();
    });
}

}  // namespace valtriq
