// Statements and values through a real embedded Firebird database.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "hostdb/Database.h"
#include "hostdb/Row.h"
#include "model/NumberText.h"
#include "tests/support/FixtureDatabase.h"

namespace valtriq::hostdb {
namespace {

using namespace std::chrono;
using test::FixtureDatabase;

// An instant that falls on different calendar days in UTC and in Brazil.
const system_clock::time_point kInstant =
    sys_days{year{2026} / March / 1} + hours{1} + minutes{2} + seconds{3};

// Every test gets a new database with an empty table T, which has a column for each type under
// test. Statements under test go through connection, tr and q, while db prepares rows and checks
// results from outside that pair; what the pair wrote must be committed before db can see it.
class QueryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db.exec(R"(
            CREATE TABLE T (
                ID INTEGER NOT NULL PRIMARY KEY,
                S SMALLINT, I INTEGER, B BIGINT,
                N NUMERIC(15,2), D DECIMAL(18,4), N4 NUMERIC(4,1),
                F FLOAT, DP DOUBLE PRECISION,
                C CHAR(10), V VARCHAR(40),
                DT DATE, TM TIME, TS TIMESTAMP,
                M BLOB SUB_TYPE TEXT, BO BOOLEAN);
        )");
        connection.setDatabaseName(db.path());
        connection.open();
    }

    // Runs one statement in its own committed transaction.
    void run(const std::string& sql) {
        tr.start();
        q.setSql(sql);
        q.execute();
        tr.commit();
    }

    // The transaction and query refer to the connection, so they are declared after it and
    // destroyed before it.
    FixtureDatabase db;
    test::FixtureConnection connection;
    Transaction tr{connection};
    Query q{connection, tr};
};

TEST_F(QueryTest, ReadsEveryColumnType) {
    // B holds 9007199254740993, which is 2 to the power 53 plus 1 and has no exact double. It is
    // therefore left out of the table of cases and compared through asInteger, where a detour
    // through double would show up as a wrong last digit.
    db.exec(R"(INSERT INTO T VALUES (1, -7, 123456, 9007199254740993, 1234.5, -12.3456, 99.9,
               1.5, 2.25, 'ab', 'NÃO Cálculos', '2026-02-28', '13:45:59',
               '2024-02-29 23:59:58', 'long text ÇÃ', TRUE))");
    tr.start();
    q.setSql("SELECT * FROM T");
    q.open();
    ASSERT_FALSE(q.eof());
    struct Case {
        const char* column;
        std::string text;
        double number;
    };
    // Numbers read as text use a decimal comma and drop trailing zeros: 1234.5 in the
    // NUMERIC(15,2) column gives 1234,5 and not 1234,50. The CHAR(10) value comes back without its
    // padding blanks, and a true boolean reads as 1.
    const Case cases[] = {
        {"S", "-7", -7},          {"I", "123456", 123456},
        {"N", "1234,5", 1234.5},  {"D", "-12,3456", -12.3456},
        {"N4", "99,9", 99.9},     {"F", "1,5", 1.5},
        {"DP", "2,25", 2.25},     {"C", "ab", 0},
        {"V", "NÃO Cálculos", 0}, {"M", "long text ÇÃ", 0},
        {"BO", "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(q.field(c.column).asText(), c.text);
        // Zero marks the columns that hold words; asking those for a number would raise a
        // conversion error instead of giving a value to compare.
        if (c.number != 0) {
            EXPECT_DOUBLE_EQ(q.field(c.column).asDouble(), c.number);
        }
    }
    EXPECT_EQ(q.field("B").asInteger(), 9007199254740993LL);
    EXPECT_EQ(q.field("DT").asDate(), Date{year{2026} / February / 28});
    EXPECT_EQ(q.field("DT").asText(), "28/02/2026");
    EXPECT_EQ(q.field("TM").asTime(), hours{13} + minutes{45} + seconds{59});
    EXPECT_EQ(q.field("TS").asText(), "29/02/2024 23:59:58");
    EXPECT_EQ(q.field("TS").asDate(), Date{year{2024} / February / 29});
    EXPECT_EQ(q.field("TS").asTime(), hours{23} + minutes{59} + seconds{58});
    q.next();
    EXPECT_TRUE(q.eof());
}

// The row sets nothing but ID, so each listed column is null whatever its type. Text, number and
// integer reads then give empty or zero without throwing, so a caller that must tell null from a
// real zero has to ask isNull; a date read gives an empty optional.
TEST_F(QueryTest, NullReadsAsEmptyTextAndZero) {
    db.exec("INSERT INTO T (ID) VALUES (1)");
    tr.start();
    q.setSql("SELECT * FROM T");
    q.open();
    for (const char* column :
         {"S", "I", "B", "N", "D", "F", "DP", "C", "V", "DT", "TM", "TS", "M", "BO"}) {
        SCOPED_TRACE(column);
        const Field f = q.field(column);
        EXPECT_TRUE(f.isNull());
        EXPECT_EQ(f.asText(), "");
        EXPECT_EQ(f.asDouble(), 0);
        EXPECT_EQ(f.asInteger(), 0);
        EXPECT_FALSE(f.asDate().has_value());
    }
}

TEST_F(QueryTest, ColumnsByAliasOrNameInAnyCase) {
    db.exec("INSERT INTO T (ID, V, I) VALUES (1, 'x', 5)");
    tr.start();
    // The first column answers both to its alias and to the name of the column beneath it, which
    // is why plain v finds it too. Since the aliases are unquoted, Firebird folds them to upper
    // case, and that is the form columnNames returns.
    q.setSql("SELECT V AS Nome_Produto, I, I + 1 AS Proximo FROM T");
    q.open();
    for (const char* name : {"Nome_Produto", "NOME_PRODUTO", "nome_produto", "v"})
        EXPECT_EQ(q.field(name).asText(), "x") << name;
    EXPECT_EQ(q.field("i").asInteger(), 5);
    EXPECT_EQ(q["PROXIMO"].asInteger(), 6);
    EXPECT_EQ(q.columnNames(), (std::vector<std::string>{"NOME_PRODUTO", "I", "PROXIMO"}));
    // The query itself rejects an unknown column as a programming error, in contrast to the row
    // wrapper below.
    EXPECT_THROW(q.field("Missing"), std::logic_error);
    const QueryRow row(q);  // a row reads an absent column as null
    EXPECT_EQ(row["nome_produto"].asText(), "x");
    EXPECT_TRUE(row["Missing"].isNull());
}

TEST_F(QueryTest, ReadingAtEofReadsNull) {
    db.exec("INSERT INTO T (ID, V) VALUES (1, 'only')");
    tr.start();
    q.setSql("SELECT V FROM T WHERE ID = :Id");
    // Id 2 matches no row, so the query is at eof right after open; id 1 reaches eof by stepping
    // past its single row. Both routes must end in the same state. The second pass also reopens
    // the query with a new value and no close in between.
    for (int id : {2, 1}) {
        q.param("Id").setInteger(id);
        q.open();
        if (id == 1) {
            ASSERT_FALSE(q.eof());
            EXPECT_EQ(q.field("V").asText(), "only");
            q.next();
        }
        EXPECT_TRUE(q.eof());
        EXPECT_TRUE(q.field("V").isNull());
        q.next();  // stays at eof
        EXPECT_TRUE(q.field("V").isNull());
    }
}

TEST_F(QueryTest, ParametersTakeTheTypeOfTheirValue) {
    struct Case {
        const char* column;
        // Sets the value through the setter under test, whose type often differs from the
        // column's, so a conversion has to happen on the way in.
        std::function<void(Param&)> set;
        std::string expected;  // the value read back as text
    };
    // Longer than the 32765 bytes a Firebird VARCHAR can hold, so this value has to travel to the
    // text blob column some other way than as an ordinary string.
    const std::string longText(40000, 'z');
    const Case cases[] = {
        {"I", [](Param& p) { p.setText("1"); }, "1"},  // a flag given as text
        {"I", [](Param& p) { p.setDouble(3.0); }, "3"},
        {"S", [](Param& p) { p.setText(" 12 "); }, "12"},
        {"N", [](Param& p) { p.setInteger(7); }, "7"},
        {"N", [](Param& p) { p.setDouble(12.5); }, "12,5"},
        {"N", [](Param& p) { p.setText("3.25"); }, "3,25"},
        {"D", [](Param& p) { p.setDouble(-0.0001); }, "-0,0001"},
        {"DP", [](Param& p) { p.setInteger(-2); }, "-2"},
        {"V", [](Param& p) { p.setInteger(1234567); }, "1234567"},
        {"V", [](Param& p) { p.setText("NÃO Cálculos"); }, "NÃO Cálculos"},
        {"C", [](Param& p) { p.setText("ab"); }, "ab"},
        {"DT", [](Param& p) { p.setDate(Date{year{2025} / December / 31}); }, "31/12/2025"},
        {"DT", [](Param& p) { p.setText("2025-01-02"); }, "02/01/2025"},
        {"TM", [](Param& p) { p.setTime(hours{7} + minutes{5} + seconds{3}); }, "07:05:03"},
        {"TS", [](Param& p) { p.setTimestamp(kInstant); }, formatDateTime(kInstant)},
        {"TS", [](Param& p) { p.setText("2026-03-01 10:02:00"); }, "01/03/2026 10:02:00"},
        {"TS", [](Param& p) { p.setDate(Date{year{2026} / March / 1}); }, "01/03/2026 00:00:00"},
        {"M", [&](Param& p) { p.setText(longText); }, longText},
        {"M", [](Param& p) { p.setInteger(42); }, "42"},
        {"V", [](Param& p) { p.setNull(); }, ""},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " <- " + c.expected.substr(0, 20));
        // Each case writes a row under its own key, because rows of earlier cases are committed
        // and would collide with a repeated one.
        ++id;
        tr.start();
        // The column name is joined into the text because a parameter can stand for a value but
        // not for an identifier; the names come from the table of cases above.
        q.setSql(std::string("INSERT INTO T (ID, ") + c.column + ") VALUES (:Id, :Value)");
        q.param("Id").setInteger(id);
        c.set(q.param("Value"));
        q.execute();
        tr.commit();
        tr.start();
        q.setSql(std::string("SELECT ") + c.column + " AS X FROM T WHERE ID = :Id");
        q.param("Id").setInteger(id);
        q.open();
        // Reading back as text gives all types one form of comparison: 3.25 sent as text returns
        // as 3,25, a date sent to the timestamp column returns with 00:00:00, and null returns as
        // the empty string.
        EXPECT_EQ(q.field("X").asText(), c.expected);
        tr.commit();
    }
}

TEST_F(QueryTest, TextIsStoredInTheDatabaseCharacterSet) {
    run("INSERT INTO T (ID, V) VALUES (1, 'x')");
    tr.start();
    q.setSql("UPDATE T SET V = :V WHERE ID = 1");
    q.param("V").setText("NÃO Cálculos");
    q.execute();
    q.setSql("SELECT OCTET_LENGTH(V) AS BYTES FROM T");
    q.open();
    // The text has 12 letters and blanks, two of them accented. Stored as UTF-8 it would take 14
    // bytes, so 12 proves that it was converted on the way in.
    EXPECT_EQ(q.field("BYTES").asInteger(), 12);  // one byte a letter in WIN1252
}

TEST_F(QueryTest, TimestampsAreStoredAsLocalWallClock) {
    // Writing and reading share one transaction, so the second statement sees the uncommitted row.
    tr.start();
    q.setSql("INSERT INTO T (ID, TS) VALUES (1, :Ts)");
    q.param("Ts").setTimestamp(kInstant);
    q.execute();
    // The database's own view of the stored value, in the window's "dd/mm/yyyy hh:mm:ss".
    q.setSql(
        "SELECT LPAD(EXTRACT(DAY FROM TS), 2, '0') || '/' || LPAD(EXTRACT(MONTH FROM TS), 2, '0') "
        "|| '/' || EXTRACT(YEAR FROM TS) || ' ' || "
        "SUBSTRING(CAST(CAST(TS AS TIME) AS VARCHAR(13)) FROM 1 FOR 8) AS W FROM T");
    q.open();
    // Both sides are built independently: the database assembles its text from the stored parts,
    // padding day and month to two digits and cutting the fraction of a second, while
    // formatDateTime works from the instant. No time zone is written into the expected value.
    EXPECT_EQ(q.field("W").asText(), formatDateTime(kInstant));
}

TEST_F(QueryTest, TheSameStatementRunsAgainWithValuesOfOtherTypes) {
    tr.start();
    // The text is set once and run three times. The value types change from integer to text to
    // double for Id, and from text to null to integer for I, so nothing about a parameter's type
    // or null state may stick from one run to the next.
    q.setSql("INSERT INTO T (ID, I) VALUES (:Id, :I)");
    q.param("Id").setInteger(1);
    q.param("I").setText("11");
    q.execute();
    q.param("Id").setText("2");
    q.param("I").setNull();
    q.execute();
    q.param("Id").setDouble(3);
    q.param("I").setInteger(33);
    q.execute();
    tr.commit();
    const auto rows = db.rows("SELECT ID, I FROM T ORDER BY ID");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["I"].asInteger(), 11);
    EXPECT_TRUE(rows[1]["I"].isNull());
    EXPECT_EQ(rows[2]["I"].asInteger(), 33);
}

TEST_F(QueryTest, FirebirdErrorsCarryItsTextAndCode) {
    struct Case {
        const char* sql;
        const char* inText;
        long sqlCode;
    };
    // The first case fails because of the statement itself, the other two because of the values:
    // 15 characters do not fit CHAR(10), and the key column refuses null. The expected message may
    // span lines, as with the unknown table, whose name follows on the next line.
    const Case cases[] = {
        {"SELECT * FROM NO_SUCH_TABLE", "Table unknown\nNO_SUCH_TABLE", -204},
        {"INSERT INTO T (ID, C) VALUES (1, 'longer than ten')", "string right truncation", -802},
        {"INSERT INTO T (ID) VALUES (NULL)", "validation error for column \"T\".\"ID\"", -625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        tr.start();
        // This stands outside the try block, so a bad statement must not be reported here; the
        // error has to come from execute.
        q.setSql(c.sql);
        try {
            q.execute();
            ADD_FAILURE() << "no error";
        } catch (const DatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find(c.inText), std::string::npos) << e.what();
            EXPECT_EQ(e.sqlCode(), c.sqlCode);
            EXPECT_STREQ(e.typeName(), "EIBInterBaseError");
            // Ordinary failures must not be taken for a lost lock, which callers can tell apart by
            // this flag.
            EXPECT_FALSE(e.lostLock());
        }
        // Ends the transaction of the failed statement so that the next case starts from a new
        // one.
        tr.rollback();
    }
}

TEST_F(QueryTest, StatementsNeedAStartedTransaction) {
    // Setting the text needs no transaction; opening does. The failed open must also leave the
    // query usable, since the same one is opened again after start.
    q.setSql("SELECT 1 AS X FROM RDB$DATABASE");
    EXPECT_THROW(q.open(), DatabaseError);
    tr.start();
    q.open();
    EXPECT_EQ(q.field("X").asInteger(), 1);
    tr.commit();  // ends the query with the transaction
    EXPECT_FALSE(q.active());
    EXPECT_FALSE(tr.active());
    // The column existed a moment ago, but the query is no longer active, so reading it is a
    // programming error and not a null as it would be at eof.
    EXPECT_THROW(q.field("X"), std::logic_error);
}

TEST_F(QueryTest, ExecuteProcedureWithAndWithoutOutput) {
    // SET TERM switches the terminator to ^ while the procedures are created, because the
    // semicolons inside their bodies would otherwise end the statement early.
    db.exec(R"(
        SET TERM ^ ;
        CREATE PROCEDURE SET_I (ID INTEGER, VAL INTEGER) AS
        BEGIN
            UPDATE OR INSERT INTO T (ID, I) VALUES (:ID, :VAL) MATCHING (ID);
        END^
        CREATE PROCEDURE TWICE (VAL INTEGER) RETURNS (R INTEGER) AS
        BEGIN
            R = 2 * VAL;
        END^
        SET TERM ; ^
    )");
    tr.start();
    q.setSql("execute procedure set_i :Id, :Val");
    q.param("Id").setInteger(4);
    q.param("Val").setText("40");
    q.execute();
    // Id keeps its value of 4 from the first run. The procedure matches on ID, so this run updates
    // the same row from 40 to 41 instead of adding another, which the last check of the test
    // confirms.
    q.param("Val").setInteger(41);
    q.execute();
    q.setSql("EXECUTE PROCEDURE TWICE :V");
    q.param("V").setInteger(21);
    // A procedure with output is opened like a select and yields its returned values as a single
    // row, followed by eof.
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field("R").asInteger(), 42);
    q.next();
    EXPECT_TRUE(q.eof());
    tr.commit();
    EXPECT_EQ(db.scalar("SELECT I FROM T WHERE ID = 4").asInteger(), 41);
}

TEST_F(QueryTest, ReturningClauseGivesOneRow) {
    tr.start();
    q.setSql("UPDATE OR INSERT INTO T (ID, V) VALUES (:Id, :V) MATCHING (ID) RETURNING ID, V");
    q.param("Id").setInteger(9);
    q.param("V").setText("nine");
    // The statement writes, yet it is run with open because the RETURNING values are read as a
    // row. The table starts empty, so key 9 takes the insert path.
    q.open();
    EXPECT_EQ(q.field("ID").asInteger(), 9);
    EXPECT_EQ(q.field("V").asText(), "nine");
    tr.commit();
}

TEST(FieldText, NumbersAsTheHostShowsThem) {
    struct Case {
        Field field;
        const char* text;
        double number;
        std::optional<long long> integer;  // none where the text is no whole number
    };
    // The second argument of Field::integer is a power of ten: 1250 with -2 is 12.5. Reading as an
    // integer rounds halves away from zero, so 12.5 gives 13 and -1.5 gives -2, while -0.05 gives
    // 0. In text the dot groups thousands and the comma marks decimals, so 1.234,5 is 1234.5.
    // Blanks around a number are kept in the text but ignored in the conversion.
    const Case cases[] = {
        {Field::integer(1250, -2), "12,5", 12.5, 13},
        {Field::integer(-5, -2), "-0,05", -0.05, 0},
        {Field::integer(-150, -2), "-1,5", -1.5, -2},
        {Field::integer(100, -2), "1", 1, 1},
        {Field::integer(7), "7", 7, 7},
        {Field::real(0.1), "0,1", 0.1, 0},
        {Field::real(2.5), "2,5", 2.5, 3},
        {Field::text(" 12 "), " 12 ", 12, 12},
        {Field::text("1.234,5"), "1.234,5", 1234.5, std::nullopt},
        {Field::text(""), "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.field.asText(), c.text);
        EXPECT_DOUBLE_EQ(c.field.asDouble(), c.number);
        if (c.integer) {
            EXPECT_EQ(c.field.asInteger(), *c.integer);
        } else {
            EXPECT_THROW(c.field.asInteger(), ConvertError);
        }
    }
    EXPECT_THROW(Field::text("abc").asDouble(), ConvertError);
    // A numeric field with a fraction is rounded, but text with a fraction is refused, so the two
    // kinds of field differ here.
    EXPECT_THROW(Field::text("12,5").asInteger(), ConvertError);
}

TEST_F(QueryTest, ColumnsReadByPositionAsByName) {
    db.exec(
        "INSERT INTO T (ID, I, V) VALUES (1, 10, 'um'); INSERT INTO T (ID, V) VALUES (2, 'dois')");
    tr.start();
    q.setSql("SELECT ID, I AS QUANTIDADE, V FROM T ORDER BY ID");
    q.open();
    // Positions are looked up once before the loop, in any letter case, and stay valid while the
    // query moves from row to row. They count from zero, so the three columns are 0 to 2.
    const int id = q.columnIndex("id");
    const int quantidade = q.columnIndex("Quantidade");
    const int v = q.columnIndex("V");
    EXPECT_THROW(q.columnIndex("NADA"), std::logic_error);
    std::vector<std::string> seen;
    for (; !q.eof(); q.next()) {
        EXPECT_EQ(q.fieldAt(quantidade).isNull(), q.field("QUANTIDADE").isNull());
        seen.push_back(q.fieldAt(id).asText() + ":" + q.fieldAt(quantidade).asText() + ":" +
                       q.fieldAt(v).asText());
    }
    // The second row has no I, and its null reads as empty text, which leaves the two colons side
    // by side.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:10:um", "2::dois"}));
    EXPECT_TRUE(q.fieldAt(v).isNull());  // at eof
    // One past the last column is an error even at eof, where a valid position reads as null.
    EXPECT_THROW(q.fieldAt(3), std::logic_error);
    q.close();
    // Closing differs from reaching eof: the position was valid, but with the query closed there
    // is nothing to read it from, so it throws.
    EXPECT_THROW(q.fieldAt(id), std::logic_error);
    tr.commit();
}

}  // namespace
}  // namespace valtriq::hostdb
