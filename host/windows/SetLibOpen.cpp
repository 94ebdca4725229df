// The host's export that a plug-in calls when it is open, found by the plug-in with
// GetProcAddress(GetModuleHandle(NULL), "SetLibOpen"). Linked only into executables that
// offer it (qzv-host.exe, and the test that checks the handshake); on 32-bit Windows the
// executable is linked with --kill-at, so that the name stays undecorated.

#include <cstdint>

#include "host/LibOpenNotices.h"
#include "plugin/windows/ValtriqExports.h"

extern "C" __declspec(dllexport) void VALTRIQ_CALL SetLibOpen(int32_t libId) {
    valtriq::host::recordLibOpen(libId);
}
