/*
 * Runs a statement in a transaction of its own on the fixture's connection and joins the rows into
 * one line, so a test can compare a whole table state with a single string.
 */
#include "tests/batch/apply/TableText.h"

namespace valtriq::test {

std::string tableText(FixtureDatabase& db, std::string_view sql) {
    hostdb::Transaction tr(db.connection());
    hostdb::Query q(db.connection(), tr);
    q.setSql(std::string(sql));
    tr.start();
    std::string text;
    for (q.open(); !q.eof(); q.next()) {
        if (!text.empty()) text += "; ";
        bool first = true;
        for (const std::string& column : q.columnNames()) {
            const hostdb::Field v = q.field(column);
            if (!first) text += " ";
            first = false;
            // Asked first, so that a null stays distinct from an empty text, which gives ''.
            if (v.isNull())
                text += "null";
            else if (v.kind() == hostdb::Field::Kind::Text)
                text.append(1, '\'').append(v.asText()).append(1, '\'');
            else
                text += v.asText();
        }
    }
    tr.commit();
    return text.empty() ? "none" : text;
}

}  // namespace valtriq::test
