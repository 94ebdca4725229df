#pragma once
/* The way from the Windows side to the Linux side of fbclient.dll. */

#include "../unixcall.h"

/* Runs a call on the Linux side. A failed dispatch means a broken installation (the Linux
   side was bound when the library loaded); it is reported and ends the process rather than
   handing the caller an untouched result. */
void fbw_unix_call(enum fbw_code code, void* args);
