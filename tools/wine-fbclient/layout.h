#pragma once
/* Every number both compilers must agree on: the argument blocks' offsets and those of the
   Firebird structures that cross the boundary. Each side builds the array with its own
   compiler; the Linux side compares the two when the library loads. Included by one file
   on each side. */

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
