#pragma once
// Temporary switches of the main connection that always come back.

#include <functional>
#include <string>

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::product {

// Runs `work`, then points the main connection back at `database`; when `work` fails the
// connection is still pointed back (a failure of that is dropped) and the error goes on.
void ReturningTo(TFormPrincipal& f, const std::string& database, const std::function<void()>& work);

// Points the main connection at a store's database; a failure names the store.
void RepointToStore(TFormPrincipal& f, std::size_t storeIndex);

}  // namespace valtriq::product
