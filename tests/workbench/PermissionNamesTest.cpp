// Who holds a right: the user's name must stand in the row's VALOR as a whole name of its
// list, read from a real support database.

#include <gtest/gtest.h>

#include "tests/workbench/WorkbenchFixture.h"

using valtriq::test::WorkbenchFixture;

namespace {

struct NameCase {
    const char* valor;
    const char* user;
    bool holds;
};

// The lists the stores keep: names between ";", ",", blanks and line breaks.
const NameCase kCases[] = {
    {"ADMIN;DEMO;MARCIA;COMPRAS", "DEMO", true},
    {"ADMIN;DEMO;MARCIA;COMPRAS", "ADMIN", true},    // first
    {"ADMIN;DEMO;MARCIA;COMPRAS", "COMPRAS", true},  // last
    {"ADMIN;DEMO;MARCIA;COMPRAS", "EMO", false},     // the end of a longer name
    {"ADMIN;DEMO;MARCIA;COMPRAS", "DEM", false},     // its beginning
    {"ADMIN;DEMO;MARCIA;COMPRAS", "COMPRA", false},
    {"ADMIN;DEMO;MARCIA;COMPRAS", "ARC", false},
    {"ADMIN;DEMO;MARCIA;COMPRAS", "demo", false},  // the case stays as the database had it
    {"ADMIN;DEMO;MARCIA;COMPRAS", "N;D", false},   // across a separator
    {"ADMIN;DEMO;MARCIA;COMPRAS", "", false},
    {"JULIANA;PEDRO", "ANA", false},
    {"JULIANA;PEDRO", "JULIANA", true},
    {"xxBETOxx", "BETO", false},
    {"ANA, BETO,CARLA", "BETO", true},
    {"ANA, BETO,CARLA", "CARLA", true},
    {"ANA BETO", "ANA", true},
    {" ANA ", "ANA", true},
    {"ANA\r\nBETO\r\n", "BETO", true},
    {"ANA\nBETO", "ANA", true},
    {"ANA\tBETO", "BETO", true},
    {"JOSÉ;ANA", "JOSÉ", true},
    {"JOSÉ;ANA", "JOSE", false},
    // % and _ are letters of a name, not patterns.
    {"ADMIN;DEMO", "%", false},
    {"ADMIN;DEMO", "_", false},
    {"ADMIN;DEMO", "%DEMO", false},
    {"ADMIN;DEMO", "D_MO", false},
    {"AXB;C", "A_B", false},
    {"C;A_B", "A_B", true},
    {"100%;X", "%", false},
    {"X;%", "%", true},
};

TEST(PermissionNames, AUserHoldsARightOnlyAsAWholeNameOfTheList) {
    WorkbenchFixture f;
    f.support.exec("INSERT INTO PROPRIEDADE (NOME, VALOR) VALUES ('PERMISSAO_CALCULO', '')");
    f.form->LoadDbConfig();
    for (const NameCase& c : kCases) {
        SCOPED_TRACE(std::string(c.valor) + " / " + c.user);
        f.support.exec("UPDATE PROPRIEDADE SET VALOR = '" + std::string(c.valor) +
                       "' WHERE NOME = 'PERMISSAO_CALCULO'");
        f.state.UserName = c.user;
        bool holds = !c.holds;
        f.form->w.dispatch([&] { holds = f.form->ReadPermission("PERMISSAO_CALCULO"); });
        EXPECT_TRUE(f.io.shown.empty()) << f.io.texts().front();
        EXPECT_EQ(holds, c.holds);
        EXPECT_EQ(f.form->AIBQZV.databaseName(), f.home.path());
    }
}

TEST(PermissionNames, TheRightOfAnotherRowOrOfNoValueIsNotHeld) {
    WorkbenchFixture f("DEMO");
    f.support.exec(
        "INSERT INTO PROPRIEDADE (NOME, VALOR) VALUES ('PERMISSAO_CALCULO', NULL);"
        "INSERT INTO PROPRIEDADE (NOME, VALOR) VALUES ('PERMISSAO_CALCULO_NEGATIVO', 'DEMO');"
        "INSERT INTO PROPRIEDADE (NOME, VALOR) VALUES ('EMPRESA', 'DEMO');");
    f.form->w.dispatch([&] { f.form->FormActivate(); });
    EXPECT_TRUE(f.io.shown.empty()) << f.io.texts().front();
    EXPECT_FALSE(f.state.PermissaoCalculo);
    EXPECT_FALSE(f.state.PermissaoCalculo50000);
    EXPECT_TRUE(f.state.PermissaoCalculoNegativo);
}

// The rule of restricted promotions names its users the same way; its own keyword, its
// quotes and its promotion numbers are no user names.
TEST(PermissionNames, ThePromotionRuleNamesItsUsersAsWholeNames) {
    WorkbenchFixture f;
    f.support.exec(
        "INSERT INTO PROPRIEDADE (NOME, VALOR) VALUES ('PERMISSAO_CALCULO_PROMOCOES', "
        "'PROMOCOES: ''10;20'', USUARIOS: ADMIN;DEMO')");
    f.form->LoadDbConfig();
    const NameCase cases[] = {
        {"", "DEMO", true},       {"", "ADMIN", true}, {"", "EMO", false},      {"", "MIN", false},
        {"", "%", false},         {"", "_", false},    {"", "USUARIOS", false}, {"", "10", false},
        {"", "PROMOCOES", false}, {"", "demo", false}, {"", "S: A", false},     {"", "", false},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.user);
        f.state.UserName = c.user;
        f.form->w.dispatch([&] { f.form->ReadPromotionRule(); });
        EXPECT_EQ(f.state.PermissaoCalculoPromocoes, c.holds);
        EXPECT_EQ(f.state.PromocoesRestritas, (std::vector<std::string>{"10", "20"}));
    }
}

}  // namespace
