// The plug-in's exports: plain C symbols, the only ones the library makes visible.

#include <algorithm>

#include "plugin/CallProc.h"
#include "plugin/OleString.h"
#include "plugin/ValtriqPlugin.h"

#define VALTRIQ_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
std::string textOf(const char* text) {
    return text ? std::string(text) : std::string();
}
}  // namespace

VALTRIQ_EXPORT int32_t CategoryIcon(void) {
    return 1;
}

VALTRIQ_EXPORT int32_t SelectIcon(void) {
    return 1;
}

VALTRIQ_EXPORT ValtriqWideChar* Category(void) {
    return valtriq::plugin::allocWideString("Cálculos");
}

VALTRIQ_EXPORT ValtriqWideChar* Description(void) {
    return valtriq::plugin::allocWideString("Valtriq");
}

VALTRIQ_EXPORT void ValtriqFreeString(ValtriqWideChar* text) {
    valtriq::plugin::freeWideString(text);
}

// Reserved1 and Reserved2 are the host's and mean nothing here.
VALTRIQ_EXPORT void CallProc(const char* caption, uintptr_t parentWindow, int32_t libId,
                             int32_t /*reserved1*/, const char* databaseName, const char* userName,
                             const char* password, const char* /*reserved2*/) {
    valtriq::plugin::CallArguments args;
    args.parentWindow = parentWindow;
    args.libId = libId;
    args.host.caption = textOf(caption);
    args.host.databaseName = textOf(databaseName);
    args.host.userName = textOf(userName);
    args.host.password = textOf(password);
    valtriq::plugin::callProc(args);
    // Our copy of the password goes; the connection keeps its own login parameters.
    std::fill(args.host.password.begin(), args.host.password.end(), '\0');
}
