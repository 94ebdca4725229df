// The five exports of Valtriq.dll (Valtriq.def gives their ordinals).

#include "plugin/windows/CallProc.h"
#include "plugin/windows/OleString.h"
#include "plugin/windows/ValtriqExports.h"

extern "C" {

int32_t VALTRIQ_CALL CategoryIcon(void) {
    return 1;
}

int32_t VALTRIQ_CALL SelectIcon(void) {
    return 1;
}

BSTR VALTRIQ_CALL Category(void) {
    return valtriq::plugin::oleString("Cálculos");
}

BSTR VALTRIQ_CALL Description(void) {
    return valtriq::plugin::oleString("Valtriq");
}

// Reserved1 and Reserved2 are the host's and mean nothing here.
void VALTRIQ_CALL CallProc(const char* caption, HWND parentWindow, int32_t libId,
                           int32_t /*reserved1*/, const char* databaseName, const char* userName,
                           const char* password, const char* /*reserved2*/) {
    valtriq::plugin::CallArguments args = valtriq::plugin::argumentsFromHost(
        caption, parentWindow, libId, databaseName, userName, password);
    valtriq::plugin::callProc(args);
}

}  // extern "C"
