/* The client's exported functions, as Firebird's ibase.h declares them on Windows (__stdcall;
   the i386 build exports them undecorated). Each packs its arguments into the block of its
   call and runs it on the Linux side. */

#include <stdarg.h>
#include <stdlib.h>
#include <time.h>

#include "dispatch.h"

/* The date and time calls hand the Linux side Windows' struct tm as it is: nine ints. */
_Static_assert(sizeof(struct tm) == 9 * sizeof(int), "struct tm is nine ints on Windows");
_Static_assert(offsetof(struct tm, tm_isdst) == 8 * sizeof(int), "struct tm is nine ints");

#define FBW_EXPORT __declspec(dllexport)

#define FBW_CALL(ret, fn, ...)                                               \
    FBW_EXPORT ret ISC_EXPORT fn(FBW_LIST(FBW_PARAM, unused, __VA_ARGS__)) { \
        struct fbw_##fn args = {0, FBW_LIST(FBW_NAME, unused, __VA_ARGS__)}; \
        fbw_unix_call(FBW_CODE_##fn, &args);                                 \
        return args.result;                                                  \
    }
#define FBW_VOID(fn, ...)                                                     \
    FBW_EXPORT void ISC_EXPORT fn(FBW_LIST(FBW_PARAM, unused, __VA_ARGS__)) { \
        struct fbw_##fn args = {FBW_LIST(FBW_NAME, unused, __VA_ARGS__)};     \
        fbw_unix_call(FBW_CODE_##fn, &args);                                  \
    }
#define FBW_TM FBW_VOID
#include "../calls.h"
#undef FBW_CALL
#undef FBW_VOID
#undef FBW_TM

/* isc_start_transaction(status, tr, count, db1, tpb_length1, tpb1, db2, ...) */
FBW_EXPORT ISC_STATUS ISC_EXPORT_VARARG isc_start_transaction(ISC_STATUS* status, isc_tr_handle* tr,
                                                              short count, ...) {
    enum { kOnStack = 16 };
    struct fbw_teb on_stack[kOnStack];
    struct fbw_teb* tebs = on_stack;
    if (count > kOnStack) {
        tebs = malloc(sizeof *tebs * (size_t)count);
        if (tebs == NULL) {
            status[0] = isc_arg_gds;
            status[1] = isc_virmemexh;
            status[2] = isc_arg_end;
            return status[1];
        }
    }
    va_list databases;
    va_start(databases, count);
    for (short i = 0; i < count; ++i) {
        tebs[i].db = va_arg(databases, isc_db_handle*);
        tebs[i].tpb_length = va_arg(databases, int);
        tebs[i].tpb = va_arg(databases, const ISC_SCHAR*);
    }
    va_end(databases);
    const ISC_STATUS result = isc_start_multiple(status, tr, count, tebs);
    if (tebs != on_stack) free(tebs);
    return result;
}
