// The host's export that a plug-in calls when it is open. Linked only into executables
// that offer it (the real host, and the test that checks the handshake).

#include <cstdint>

#include "host/LibOpenNotices.h"

extern "C" __attribute__((visibility("default"))) void SetLibOpen(int32_t libId) {
    valtriq::host::recordLibOpen(libId);
}
