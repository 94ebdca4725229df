// SQL scripts cut into statements and run on a database; databases made from nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostdb/Admin.h"
#include "hostdb/ScriptSplitter.h"
#include "model/NumberText.h"
#include "tests/support/FixtureDatabase.h"

namespace valtriq::hostdb {
namespace {

// Tests the splitter on plain text, and creation, dropping and script running on real database
// files. The splitter cases compare statements through trimmed, so white space left at either end
// of a statement does not count. The database cases act first and then read the outcome back, by a
// query, by the text of the error or by looking for the file. Bad scripts are expected as
// valtriq::Error, failed database work as DatabaseError.
std::vector<std::string> trimmed(const std::vector<std::string>& statements) {
    std::vector<std::string> out;
    for (const std::string& s : statements) out.push_back(trim(s));
    return out;
}

TEST(ScriptSplitter, CutsAtTheTerminatorOutsideQuotesAndComments) {
    struct Case {
        const char* script;
        std::vector<std::string> statements;
    };
    // SET TERM gives no statement of its own, and the line that changes the terminator back is
    // itself ended by the one in force, as in SET TERM ; ^. A comment stays with the statement
    // after it, but a piece holding nothing else is dropped, so the last case gives an empty list.
    const Case cases[] = {
        {"a; b;\n c", {"a", "b", "c"}},
        {"insert into t values (';', 'it''s;');", {"insert into t values (';', 'it''s;')"}},
        {"select \"a;b\" from x;", {"select \"a;b\" from x"}},
        {"-- one; two\nselect 1; /* ; */ select 2;", {"-- one; two\nselect 1", "/* ; */ select 2"}},
        {"SET TERM ^ ;\nCREATE PROCEDURE P AS BEGIN x = 1; y = 2; END^\nSET TERM ; ^\nz;",
         {"CREATE PROCEDURE P AS BEGIN x = 1; y = 2; END", "z"}},
        {"set term !! ;\na; b!!\nset term ; !!\nc;", {"a; b", "c"}},
        {"  ;\n-- only a comment\n;", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(trimmed(splitScript(c.script)), c.statements);
    }
}

TEST(ScriptSplitter, RefusesATerminatorThatCouldNeverEndAStatement) {
    // The new terminator is either empty or opens a comment or a quoted text, where no terminator
    // is looked for. Accepting one would run the rest of the script together as one statement.
    for (const char* script : {"SET TERM ;\nselect 1;", "set term\t;", "SET TERM -- ;\na;",
                               "SET TERM ' ;\na;", "SET TERM /* ;\na;"}) {
        EXPECT_THROW(splitScript(script), valtriq::Error) << script;
    }
}

TEST(Admin, CreatesWin1252DatabasesWithPageSize8192) {
    test::FixtureDatabase db;
    // Read from Firebird's own tables, so these are the properties of the file that was made, not
    // of the request.
    EXPECT_EQ(db.scalar("SELECT MON$PAGE_SIZE FROM MON$DATABASE").asInteger(), 8192);
    EXPECT_EQ(db.scalar("SELECT MON$SQL_DIALECT FROM MON$DATABASE").asInteger(), 3);
    EXPECT_EQ(db.scalar("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE").asText(), "WIN1252");
    // Never over an existing file.
    EXPECT_THROW(createDatabase(db.path(), test::fixtureAdminLogin()), DatabaseError);
}

TEST(Admin, DropsADatabase) {
    test::TempDir dir;
    const std::string path = dir.file("gone.fdb");
    createDatabase(path);
    dropDatabase(path);
    EXPECT_FALSE(std::filesystem::exists(path));
    // A second drop must fail: a missing database is an error, not a drop already done.
    EXPECT_THROW(dropDatabase(path), DatabaseError);
}

TEST(Admin, RunScriptCommitsAsItGoesAndNamesTheFailingStatement) {
    test::FixtureDatabase db;
    const char* script = R"(
        SET SQL DIALECT 3;
        SET NAMES UTF8;
        CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOTE VARCHAR(20));
        COMMIT WORK;
        SET TERM ^ ;
        CREATE PROCEDURE ADD_T (ID INTEGER) AS
        BEGIN
            INSERT INTO T (ID, NOTE) VALUES (:ID, 'a; b');
        END^
        SET TERM ; ^
        EXECUTE PROCEDURE ADD_T 1;
        INSERT INTO T (ID) VALUES (1);
        INSERT INTO T (ID) VALUES (2);
    )";
    // The procedure adds row 1, so the plain INSERT of 1 breaks the primary key and the script
    // stops before the INSERT of 2.
    try {
        db.exec(script);
        ADD_FAILURE() << "the duplicate key went through";
    } catch (const DatabaseError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("violation of PRIMARY or UNIQUE KEY"), std::string::npos) << text;
        EXPECT_NE(text.find("INSERT INTO T (ID) VALUES (1)"), std::string::npos) << text;
    }
    // The single row shows both halves: the procedure's insert outlived the failure, and nothing
    // after the failure ran. Its NOTE also shows that the semicolon inside the procedure's text
    // was not cut.
    const auto rows = db.rows("SELECT ID, NOTE FROM T");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["NOTE"].asText(), "a; b");
}

TEST(Fixture, BuildsStoreAndSupportDatabasesFromTheSchema) {
    struct Case {
        test::Schema schema;
        const char* table;
    };
    // The database is built anew for each table. A count of 0 needs the table to exist, since a
    // SELECT from an unknown table is an error.
    for (const Case& c :
         {Case{test::Schema::Store, "PRODUTOS"}, Case{test::Schema::Store, "CALCULO"},
          Case{test::Schema::Support, "PROPRIEDADE"},
          Case{test::Schema::Support, "VALORES_PADRAO"}}) {
        SCOPED_TRACE(c.table);
        test::FixtureDatabase db(c.schema);
        EXPECT_EQ(db.scalar(std::string("SELECT COUNT(*) FROM ") + c.table).asInteger(), 0);
    }
}

}  // namespace
}  // namespace valtriq::hostdb
