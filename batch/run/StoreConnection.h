#pragma once
// The main connection after a database error: a server that went away (stopped, restarted)
// leaves the connection attached to nothing, and every later statement fails until it is
// opened again.

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::hostdb {
class Connection;
}

namespace valtriq::batch {

// A statement that needs nothing but a live attachment runs.
bool ConnectionAnswers(hostdb::Connection& c);

// Opened again on the selected store when closed or no longer answering; throws when it
// cannot be.
void ReopenIfLost(TFormPrincipal& f);

// The same without throwing: when the server is still out of reach the connection stays
// closed, for the next command to open.
void TryReopenIfLost(TFormPrincipal& f);

}  // namespace valtriq::batch
