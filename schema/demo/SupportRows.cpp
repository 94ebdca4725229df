#include "schema/demo/SupportRows.h"

#include <string>

#include "schema/demo/PriceLadder.h"
#include "schema/demo/Sql.h"

namespace valtriq::demo {
namespace {

void property(std::ostream& out, std::string_view name, const std::string& value) {
    out << "INSERT INTO PROPRIEDADE (NOME, VALOR) VALUES (" << sqlText(name) << ", "
        << sqlText(value) << ");\n";
}

}  // namespace

void writeSupport(std::ostream& out, std::string_view user) {
    const auto& ladder = priceLadder();
    for (double v : ladder)
        out << "INSERT INTO VALORES_PADRAO (VALOR) VALUES (" << sqlNumber(v) << ");\n";
    // The table was filled by hand over the years: some points stand twice.
    for (double v : {9.90, 19.90, 99.90})
        out << "INSERT INTO VALORES_PADRAO (VALOR) VALUES (" << sqlNumber(v) << ");\n";

    const std::string u(user);
    // COMPRAS may save but may not reprice the restricted promotions; VENDAS may only look.
    property(out, "PERMISSAO_CALCULO", "ADMIN;" + u + ";MARCIA;COMPRAS");
    property(out, "PERMISSAO_CALCULO_50000", "ADMIN;" + u + ";MARCIA");
    property(out, "PERMISSAO_CALCULO_NEGATIVO", "ADMIN;" + u);
    property(out, "PERMISSAO_CALCULO_PROMOCOES", "PROMOCOES: '10;20', USUARIOS: ADMIN;" + u);
    property(out, "EMPRESA", "GALMIRO COMÉRCIO DE PEÇAS LTDA");
    property(out, "VERSAO_BANCO", "3.2.17");
    out << "COMMIT;\n";
}

}  // namespace valtriq::demo
