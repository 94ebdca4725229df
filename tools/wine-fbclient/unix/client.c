/*
 * Opens libfbclient.so.2 and fills fbw_lib, the table of function pointers the other calls go
 * through. The layout check comes first, then the library is opened, then each function is looked
 * up by name. Any failure is explained on stderr and returned as a nonzero status, on which the
 * Windows side refuses to load.
 */
#include "client.h"

#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "../layout.h"

struct fbw_client fbw_lib;

/* dlsym's result is copied into the function pointers as it is */
_Static_assert(sizeof(void*) == sizeof(void (*)(void)), "function pointers are data-sized");

/* Wine's NTSTATUS values for a refusal */
enum { kDllNotFound = (int)0xC0000135, kEntryPointNotFound = (int)0xC0000139 };
enum { kImageMismatch = (int)0xC000007B };

/* Returns 1 if both sides agree. The counts are compared first, so that the loop never reads past
   the shorter array; after that the first differing figure is named and ends the check. */
static int same_layout(const struct fbw_init* init) {
    const unsigned int count = sizeof fbw_layout / sizeof fbw_layout[0];
    if (init->layout_count != count) {
        fprintf(stderr, "fbclient.dll: the Windows side passes %u layout figures, this side %u\n",
                init->layout_count, count);
        return 0;
    }
    for (unsigned int i = 0; i < count; ++i) {
        if (init->layout[i] != fbw_layout[i]) {
            fprintf(stderr, "fbclient.dll: %s is %u on the Windows side and %u on the Linux side\n",
                    fbw_layout_names[i], init->layout[i], fbw_layout[i]);
            return 0;
        }
    }
    return 1;
}

int fbw_open_client(void* args) {
    if (!same_layout(args)) return kImageMismatch;
    void* handle = dlopen("libfbclient.so.2", RTLD_NOW | RTLD_LOCAL);
    if (handle == NULL) {
        fprintf(stderr, "fbclient.dll: %s\n", dlerror());
        return kDllNotFound;
    }
    /* Filled locally and copied at the end, so a missing function leaves fbw_lib untouched. */
    struct fbw_client lib;
/* On a missing symbol this returns from fbw_open_client itself, after closing the library. */
#define FBW_BIND(fn)                                                            \
    {                                                                           \
        void* symbol = dlsym(handle, #fn);                                      \
        if (symbol == NULL) {                                                   \
            fprintf(stderr, "fbclient.dll: libfbclient.so.2 has no %s\n", #fn); \
            dlclose(handle);                                                    \
            return kEntryPointNotFound;                                         \
        }                                                                       \
        memcpy(&lib.fn, &symbol, sizeof symbol);                                \
    }
#define FBW_CALL(ret, fn, ...) FBW_BIND(fn)
#define FBW_VOID(fn, ...) FBW_BIND(fn)
#define FBW_TM FBW_VOID
#include "../calls.h"
#undef FBW_CALL
#undef FBW_VOID
#undef FBW_TM
#undef FBW_BIND
    /* The handle stays open from here on, because the copied pointers lead into the library. */
    memcpy(&fbw_lib, &lib, sizeof lib);
    return 0;
}
