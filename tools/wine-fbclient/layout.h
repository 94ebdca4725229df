#pragma once
/* Every number both compilers must agree on: the argument blocks' offsets and those of the
   Firebird structures that cross the boundary. Each side builds the array with its own
   compiler; the Linux side compares the two when the library loads, and names a figure
   that differs from fbw_layout_names. Included by one file on each side. */

#include "unixcall.h"

static const unsigned short fbw_layout[] = {
    sizeof(void*),
    sizeof(ISC_STATUS),
    sizeof(FB_API_HANDLE),
    sizeof(ISC_LONG),
    sizeof(ISC_QUAD),
    sizeof(ISC_DATE),
    sizeof(ISC_TIME),
    sizeof(ISC_TIMESTAMP),
    sizeof(XSQLVAR),
    offsetof(XSQLVAR, sqldata),
    offsetof(XSQLVAR, sqlind),
    offsetof(XSQLVAR, sqlname_length),
    offsetof(XSQLVAR, relname),
    offsetof(XSQLVAR, ownname),
    offsetof(XSQLVAR, aliasname),
    sizeof(XSQLDA),
    offsetof(XSQLDA, sqldabc),
    offsetof(XSQLDA, sqln),
    offsetof(XSQLDA, sqlvar),
    sizeof(struct fbw_teb),
    offsetof(struct fbw_teb, tpb_length),
    offsetof(struct fbw_teb, tpb),
#define FBW_CALL(ret, fn, ...) FBW_LIST(FBW_OFFSET, struct fbw_##fn, __VA_ARGS__),
#define FBW_VOID(fn, ...) FBW_LIST(FBW_OFFSET, struct fbw_##fn, __VA_ARGS__),
#define FBW_TM FBW_VOID
#include "calls.h"
#undef FBW_CALL
#undef FBW_VOID
#undef FBW_TM
};

#ifndef _WIN32
#define FBW_NAMED(fn, type, name) #fn "." #name
static const char* const fbw_layout_names[] = {
    "pointer size",
    "ISC_STATUS size",
    "handle size",
    "ISC_LONG size",
    "ISC_QUAD size",
    "ISC_DATE size",
    "ISC_TIME size",
    "ISC_TIMESTAMP size",
    "XSQLVAR size",
    "XSQLVAR.sqldata",
    "XSQLVAR.sqlind",
    "XSQLVAR.sqlname_length",
    "XSQLVAR.relname",
    "XSQLVAR.ownname",
    "XSQLVAR.aliasname",
    "XSQLDA size",
    "XSQLDA.sqldabc",
    "XSQLDA.sqln",
    "XSQLDA.sqlvar",
    "isc_start_multiple's array element size",
    "isc_start_multiple's array element tpb_length",
    "isc_start_multiple's array element tpb",
#define FBW_CALL(ret, fn, ...) FBW_LIST(FBW_NAMED, fn, __VA_ARGS__),
#define FBW_VOID(fn, ...) FBW_LIST(FBW_NAMED, fn, __VA_ARGS__),
#define FBW_TM FBW_VOID
#include "calls.h"
#undef FBW_CALL
#undef FBW_VOID
#undef FBW_TM
#undef FBW_NAMED
};
_Static_assert(sizeof fbw_layout_names / sizeof fbw_layout_names[0] ==
                   sizeof fbw_layout / sizeof fbw_layout[0],
               "a name for every layout figure");
#endif
