#pragma once
// Values in and out of an XSQLDA: a parameter takes the type of the value bound to it (so
// Firebird converts, as for a flag given as text to an integer column); a column is read
// into a Field whatever its type.

#include <ibase.h>

#include "hostdb/Database.h"
#include "hostdb/SqlDa.h"

namespace valtriq::hostdb {

void bindValue(SqlDa& da, int i, const Field& value, isc_db_handle* db, isc_tr_handle* tr);
// Points every output variable at storage for its described type.
void attachOutput(SqlDa& da);
Field readValue(const SqlDa& da, int i, isc_db_handle* db, isc_tr_handle* tr);

}  // namespace valtriq::hostdb
