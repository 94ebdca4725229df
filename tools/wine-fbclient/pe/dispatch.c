/* Binds fbclient.dll to its Linux side when it loads: Wine's loader found the library in an
   x86_64-windows or i386-windows folder of WINEDLLPATH and noted fbclient.so in the
   x86_64-unix or i386-unix folder beside it; NtQueryVirtualMemory hands out that library's
   table of calls, and ntdll's __wine_unix_call runs one. Outside Wine the library does not
   load. */

#include <stdio.h>
#include <windows.h>

#include "../layout.h"
#include "dispatch.h"

typedef UINT64 unixlib_handle_t;
typedef LONG(WINAPI* unix_call_fn)(unixlib_handle_t, unsigned int, void*);
typedef LONG(WINAPI* query_memory_fn)(HANDLE, void*, int, void*, SIZE_T, SIZE_T*);

/* Wine's information class for a builtin module's table of Unix calls */
enum { MemoryWineUnixFuncs = 1000 };

/* Set once, while the library loads, and only read afterwards. */
static unix_call_fn unix_call;
static unixlib_handle_t unix_calls;

void fbw_unix_call(enum fbw_code code, void* args) {
    const LONG status = unix_call(unix_calls, (unsigned int)code, args);
    if (status != 0) {
        fprintf(stderr, "fbclient.dll: call %d failed on the Linux side (status %08lx)\n",
                (int)code, (unsigned long)status);
        TerminateProcess(GetCurrentProcess(), (UINT)status);
    }
}

static BOOL bind_unix_side(HINSTANCE self) {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    unix_call = (unix_call_fn)(void (*)(void))GetProcAddress(ntdll, "__wine_unix_call");
    query_memory_fn query =
        (query_memory_fn)(void (*)(void))GetProcAddress(ntdll, "NtQueryVirtualMemory");
    if (unix_call == NULL || query == NULL) {
        fprintf(stderr, "fbclient.dll: this fbclient.dll runs under Wine only\n");
        return FALSE;
    }
    const LONG status =
        query(GetCurrentProcess(), self, MemoryWineUnixFuncs, &unix_calls, sizeof unix_calls, NULL);
    if (status != 0) {
        fprintf(stderr,
                "fbclient.dll: its Linux side did not load (status %08lx): fbclient.dll must be "
                "found through WINEDLLPATH, in <dir>/%s-windows, with fbclient.so in "
                "<dir>/%s-unix\n",
                (unsigned long)status, sizeof(void*) == 8 ? "x86_64" : "i386",
                sizeof(void*) == 8 ? "x86_64" : "i386");
        return FALSE;
    }
    struct fbw_init init = {fbw_layout, sizeof fbw_layout / sizeof fbw_layout[0]};
    /* The Linux side explains on stderr why it refuses (libfbclient.so.2 missing, a layout
       that differs). */
    return unix_call(unix_calls, FBW_CODE_INIT, &init) == 0;
}

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, void* reserved) {
    (void)reserved;
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    DisableThreadLibraryCalls(self);
    return bind_unix_side(self);
}
