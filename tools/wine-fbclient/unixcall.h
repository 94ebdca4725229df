#pragma once
/* What the Windows side hands the Linux side: a code for the call and a block with its
   arguments. The block holds the parameters as the program passed them: pointers into the
   program's memory, which the Linux side reads and writes in place (Wine runs both sides in
   one address space). The result comes first, so that a 64-bit result sits at offset 0 on
   both i386 ABIs (Linux aligns long long to 4 bytes inside a struct, Windows to 8). */

#include <ibase.h>
#include <stddef.h>

#include "params.h"

enum fbw_code {
    FBW_CODE_INIT,
#define FBW_CALL(ret, fn, ...) FBW_CODE_##fn,
#define FBW_VOID(fn, ...) FBW_CODE_##fn,
#define FBW_TM FBW_VOID
#include "calls.h"
#undef FBW_CALL
#undef FBW_VOID
#undef FBW_TM
    FBW_CODE_COUNT
};

#define FBW_CALL(ret, fn, ...)                   \
    struct fbw_##fn {                            \
        ret result;                              \
        FBW_EACH(FBW_FIELD, unused, __VA_ARGS__) \
    };
#define FBW_VOID(fn, ...)                        \
    struct fbw_##fn {                            \
        FBW_EACH(FBW_FIELD, unused, __VA_ARGS__) \
    };
#define FBW_TM FBW_VOID
#include "calls.h"
#undef FBW_CALL
#undef FBW_VOID
#undef FBW_TM

/* One database of isc_start_multiple's array, as the client reads it. */
struct fbw_teb {
    isc_db_handle* db;
    int tpb_length;
    const ISC_SCHAR* tpb;
};

struct fbw_init {
    const unsigned short* layout;
    unsigned int layout_count;
};
