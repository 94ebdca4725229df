#pragma once
// Temporary switches of the main connection that always come back.

#include <cstddef>
#include <functional>
#include <string>

#include "hostdb/Database.h"

namespace valtriq {
class MainConnection;
class TFormPrincipal;
}  // namespace valtriq

namespace valtriq::product {

// Runs `work`, then points the main connection back at `database`; when `work` fails the
// connection is still pointed back (a failure of that is dropped) and the error goes on.
void ReturningTo(MainConnection& db, const std::string& database,
                 const std::function<void()>& work);

// Points the main connection at a store's database; a failure names the store.
void RepointToStore(TFormPrincipal& f, std::size_t storeIndex);
// A store's database did not open: the error, named by the store.
hostdb::DatabaseError StoreDatabaseError(std::size_t storeIndex, const hostdb::DatabaseError& e);

}  // namespace valtriq::product
