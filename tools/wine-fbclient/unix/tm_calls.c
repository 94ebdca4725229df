/* The date and time calls take Windows' struct tm, nine ints; glibc's is longer (tm_gmtoff,
   tm_zone), so libfbclient gets one of its own, copied in or out. */

#include <string.h>
#include <time.h>

#include "client.h"

/* The members stand in the order of the caller's buffer, nine ints or 36 bytes, and both copies
   rely on that layout. */
struct windows_tm {
    int tm_sec, tm_min, tm_hour, tm_mday, tm_mon, tm_year, tm_wday, tm_yday, tm_isdst;
};

static struct tm from_windows(const void* source) {
    const struct windows_tm* w = source;
    struct tm t;
    /* Clears glibc's extra members too: the caller has no values for them, and the library would
       otherwise get whatever was on the stack. */
    memset(&t, 0, sizeof t);
    t.tm_sec = w->tm_sec;
    t.tm_min = w->tm_min;
    t.tm_hour = w->tm_hour;
    t.tm_mday = w->tm_mday;
    t.tm_mon = w->tm_mon;
    t.tm_year = w->tm_year;
    t.tm_wday = w->tm_wday;
    t.tm_yday = w->tm_yday;
    t.tm_isdst = w->tm_isdst;
    return t;
}

static void to_windows(const struct tm* t, void* target) {
    struct windows_tm w = {t->tm_sec,  t->tm_min,  t->tm_hour, t->tm_mday, t->tm_mon,
                           t->tm_year, t->tm_wday, t->tm_yday, t->tm_isdst};
    /* Writes 36 bytes and no more; copying sizeof(struct tm) would run past the end of the
       caller's nine ints. */
    memcpy(target, &w, sizeof w);
}

int fbw_encode_sql_date(void* block) {
    struct fbw_isc_encode_sql_date* args = block;
    const struct tm t = from_windows(args->tm);
    /* The date pointer is handed on as it came, so the library writes its result straight into the
       program's memory; only the struct tm needs a copy. */
    fbw_lib.isc_encode_sql_date(&t, args->date);
    return 0;
}

int fbw_decode_sql_date(void* block) {
    struct fbw_isc_decode_sql_date* args = block;
    /* Starts from the caller's own values, so a member the library doesn't set goes back unchanged
       instead of as stack contents. */
    struct tm t = from_windows(args->tm);
    fbw_lib.isc_decode_sql_date(args->date, &t);
    to_windows(&t, args->tm);
    return 0;
}

int fbw_encode_sql_time(void* block) {
    struct fbw_isc_encode_sql_time* args = block;
    const struct tm t = from_windows(args->tm);
    fbw_lib.isc_encode_sql_time(&t, args->time);
    return 0;
}

int fbw_decode_sql_time(void* block) {
    struct fbw_isc_decode_sql_time* args = block;
    struct tm t = from_windows(args->tm);
    fbw_lib.isc_decode_sql_time(args->time, &t);
    to_windows(&t, args->tm);
    return 0;
}

int fbw_encode_timestamp(void* block) {
    struct fbw_isc_encode_timestamp* args = block;
    const struct tm t = from_windows(args->tm);
    fbw_lib.isc_encode_timestamp(&t, args->timestamp);
    return 0;
}

int fbw_decode_timestamp(void* block) {
    struct fbw_isc_decode_timestamp* args = block;
    struct tm t = from_windows(args->tm);
    fbw_lib.isc_decode_timestamp(args->timestamp, &t);
    to_windows(&t, args->tm);
    return 0;
}
