// A process that prepares a unit of work and ends before committing it, as a batch run killed
// between the two phases of a row's commit does: it runs the statement given on the database
// given inside a unit, prints the unit's transaction number, prepares it and ends at once.
//
//   hostdb_prepare_helper DATABASE SQL

#include <unistd.h>

#include <cstdio>
#include <exception>

#include "hostdb/Database.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    try {
        valtriq::hostdb::Connection c;
        c.setDatabaseName(argv[1]);
        c.open();
        valtriq::hostdb::Connection::UnitOfWork unit(c);
        valtriq::hostdb::Transaction t(c);
        valtriq::hostdb::Query q(c, t);
        t.start();
        q.setSql(argv[2]);
        q.execute();
        t.commit();  // joins the unit
        const auto id = unit.transactionId();
        if (!id) return 3;
        unit.prepare();
        std::printf("%lld\n", static_cast<long long>(*id));
        std::fflush(stdout);
        // No rollback, no detach: the prepared transaction stays in limbo.
        ::_exit(0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
