#pragma once
/* Linux's libfbclient.so.2, opened when the Windows side binds to this library. */

#include "../unixcall.h"

/* The client's functions, each a member named as the function. */
struct fbw_client {
#define FBW_CALL(ret, fn, ...) __typeof__(fn)* fn;
#define FBW_VOID(fn, ...) __typeof__(fn)* fn;
#define FBW_TM FBW_VOID
#include "../calls.h"
#undef FBW_CALL
#undef FBW_VOID
#undef FBW_TM
};

/* Filled once by fbw_open_client, under Wine's loader lock, before any call runs. */
extern struct fbw_client fbw_lib;

/* The call the Windows side makes first: checks that both compilers laid the argument
   blocks out alike and opens the client. Says on stderr why it refuses. */
int fbw_open_client(void* args);

/* The date and time calls, which convert struct tm */
int fbw_encode_sql_date(void* args);
int fbw_decode_sql_date(void* args);
int fbw_encode_sql_time(void* args);
int fbw_decode_sql_time(void* args);
int fbw_encode_timestamp(void* args);
int fbw_decode_timestamp(void* args);
