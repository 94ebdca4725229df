#pragma once
// fbclient.dll as the Windows build binds it: LoadLibrary, then GetProcAddress of each
// function by name, called through the types of Firebird's ibase.h (__stdcall on Windows).

#include <windows.h>

#include <ibase.h>
#include <string>

namespace valtriq::winetest {

#define VALTRIQ_CLIENT_FUNCTIONS(X) \
    X(isc_attach_database)          \
    X(isc_detach_database)          \
    X(isc_start_transaction)        \
    X(isc_commit_transaction)       \
    X(isc_rollback_transaction)     \
    X(isc_dsql_allocate_statement)  \
    X(isc_dsql_prepare)             \
    X(isc_dsql_describe)            \
    X(isc_dsql_describe_bind)       \
    X(isc_dsql_execute)             \
    X(isc_dsql_execute_immediate)   \
    X(isc_dsql_fetch)               \
    X(isc_dsql_free_statement)      \
    X(isc_dsql_sql_info)            \
    X(isc_sqlcode)                  \
    X(isc_vax_integer)              \
    X(isc_create_blob2)             \
    X(isc_open_blob2)               \
    X(isc_get_segment)              \
    X(isc_put_segment)              \
    X(isc_close_blob)               \
    X(isc_cancel_blob)              \
    X(isc_encode_sql_date)          \
    X(isc_decode_sql_date)          \
    X(fb_interpret)                 \
    X(fb_sqlstate)                  \
    X(fb_ping)

struct Client {
#define VALTRIQ_MEMBER(name) decltype(&::name) name = nullptr;
    VALTRIQ_CLIENT_FUNCTIONS(VALTRIQ_MEMBER)
#undef VALTRIQ_MEMBER
};

// Loads fbclient.dll and binds every function; on failure, says what failed in `problem`.
bool loadClient(Client& client, std::string& problem);

}  // namespace valtriq::winetest
