#pragma once
// The Firebird client, reached at run time: hostdb/ calls it only through a table of its
// functions, filled from the first client library found when the first connection opens.
// Nothing links against the client, so a host that ships its own (fbclient.dll beside the
// executable) or none at all is told apart when the workbench opens, not when it loads.
//
// Which files are tried, in order:
//   Windows: fbclient.dll, then gds32.dll, each first in the folder of the host executable
//            and then by the DLL search path (which finds a DLL the system provides).
//   elsewhere: libfbclient.so.2 by the dynamic loader's search.
// The environment variable VALTRIQ_FBCLIENT, when set, names the one file to try instead.
//
// The types come from Firebird's ibase.h, which declares the functions with the client's
// calling convention (stdcall on 32-bit Windows), so the table's pointers have it too.

#include <ibase.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hostdb/Database.h"
#include "platform/Library.h"

namespace valtriq::hostdb {

// Every client function hostdb/ calls.
// clang-format off
#define VALTRIQ_FB_CLIENT_FUNCTIONS(X) \
    X(isc_attach_database) \
    X(isc_cancel_blob) \
    X(isc_close_blob) \
    X(isc_commit_transaction) \
    X(isc_create_blob2) \
    X(isc_create_database) \
    X(isc_database_info) \
    X(isc_detach_database) \
    X(isc_drop_database) \
    X(isc_dsql_allocate_statement) \
    X(isc_dsql_describe) \
    X(isc_dsql_describe_bind) \
    X(isc_dsql_execute) \
    X(isc_dsql_execute2) \
    X(isc_dsql_execute_immediate) \
    X(isc_dsql_fetch) \
    X(isc_dsql_free_statement) \
    X(isc_dsql_prepare) \
    X(isc_dsql_sql_info) \
    X(isc_get_segment) \
    X(isc_open_blob2) \
    X(isc_portable_integer) \
    X(isc_prepare_transaction) \
    X(isc_put_segment) \
    X(isc_reconnect_transaction) \
    X(isc_rollback_transaction) \
    X(isc_sqlcode) \
    X(isc_start_transaction) \
    X(isc_transaction_info) \
    X(isc_vax_integer) \
    X(fb_interpret) \
    X(fb_ping)
// clang-format on

struct ClientFunctions {
#define VALTRIQ_FB_CLIENT_MEMBER(name) decltype(&::name) name = nullptr;
    VALTRIQ_FB_CLIENT_FUNCTIONS(VALTRIQ_FB_CLIENT_MEMBER)
#undef VALTRIQ_FB_CLIENT_MEMBER
};

// No file of the list could be loaded with every function of the table.
class ClientNotFound : public DatabaseError {
  public:
    using DatabaseError::DatabaseError;
};

// One loaded client library and its functions; unloaded when it goes.
class ClientLibrary {
  public:
    // Loads the first file of the list that loads and has every function of the table. A
    // name without a folder is looked for by the platform's search. Throws ClientNotFound
    // naming every file tried, each with why it was passed over.
    static ClientLibrary load(const std::vector<std::filesystem::path>& files);

    const ClientFunctions& functions() const { return functions_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    ClientLibrary(platform::Library library, std::filesystem::path file)
        : library_(std::move(library)), file_(std::move(file)) {}

    platform::Library library_;
    std::filesystem::path file_;
    ClientFunctions functions_;
};

// The files tried for this platform and environment, in order (see above).
std::vector<std::filesystem::path> clientFiles();

// The process's client: bound at the first call from clientFiles(), and kept loaded until
// the process ends. A failure is not kept: the next call tries again (a client copied into
// place later is then found). Throws ClientNotFound. Safe from any thread.
const ClientFunctions& client();

}  // namespace valtriq::hostdb
