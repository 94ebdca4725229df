/* The table Wine's loader finds in this library (__wine_unix_call_funcs): one entry a call
   code, each calling libfbclient with the block's arguments. */

#include "client.h"

/* The result goes back inside the block, where the Windows side reads it once the dispatch
   returns. The 0 is the status of the dispatch alone: a Firebird error travels in the result and
   the status vector, while a nonzero return would make fbw_unix_call end the process. */
#define FBW_CALL(ret, fn, ...)                                           \
    static int call_##fn(void* block) {                                  \
        struct fbw_##fn* args = block;                                   \
        args->result = fbw_lib.fn(FBW_LIST(FBW_ARG, args, __VA_ARGS__)); \
        return 0;                                                        \
    }
#define FBW_VOID(fn, ...)                                 \
    static int call_##fn(void* block) {                   \
        struct fbw_##fn* args = block;                    \
        fbw_lib.fn(FBW_LIST(FBW_ARG, args, __VA_ARGS__)); \
        return 0;                                         \
    }
/* Expands to nothing, because these blocks point to Windows' struct tm and cannot be passed
   straight on; the fbw_ functions named at the end of the table take their place. */
#define FBW_TM(fn, ...)
#include "../calls.h"
#undef FBW_CALL
#undef FBW_VOID
#undef FBW_TM

typedef int (*fbw_entry)(void* args);

/* Each entry is placed by its call code, so the order of the lines here does not matter. */
__attribute__((visibility("default"))) const fbw_entry __wine_unix_call_funcs[] = {
    [FBW_CODE_INIT] = fbw_open_client,
#define FBW_CALL(ret, fn, ...) [FBW_CODE_##fn] = call_##fn,
#define FBW_VOID(fn, ...) [FBW_CODE_##fn] = call_##fn,
#define FBW_TM(fn, ...)
#include "../calls.h"
#undef FBW_CALL
#undef FBW_VOID
#undef FBW_TM
    [FBW_CODE_isc_encode_sql_date] = fbw_encode_sql_date,
    [FBW_CODE_isc_decode_sql_date] = fbw_decode_sql_date,
    [FBW_CODE_isc_encode_sql_time] = fbw_encode_sql_time,
    [FBW_CODE_isc_decode_sql_time] = fbw_decode_sql_time,
    [FBW_CODE_isc_encode_timestamp] = fbw_encode_timestamp,
    [FBW_CODE_isc_decode_timestamp] = fbw_decode_timestamp,
};

_Static_assert(sizeof __wine_unix_call_funcs / sizeof __wine_unix_call_funcs[0] == FBW_CODE_COUNT,
               "every call code has its entry");
