/* Valtriq.dll as the host sees it: five exports, by name and by ordinal (Valtriq.def).
 *
 *   1 CategoryIcon  2 SelectIcon  3 Category  4 Description  5 CallProc
 *
 * Calling convention: VALTRIQ_CALL, stdcall on 32-bit Windows (the names stay undecorated),
 * the one convention of 64-bit Windows there. The host's own export SetLibOpen is called
 * the same way. A host that calls otherwise needs only this macro changed.
 *
 * Category() and Description() return OLE strings (SysAllocString); they pass to the host,
 * which frees them with SysFreeString.
 *
 * The 8-bit texts of CallProc are in the host's ANSI code page (CP_ACP); ParentWindow is the
 * host window the workbench is made a child of.
 */
#ifndef VALTRIQ_EXPORTS_H
#define VALTRIQ_EXPORTS_H

#include <stdint.h>
#include <windows.h>

#include <oleauto.h> /* BSTR, after windows.h */

#if defined(_WIN32) && !defined(_WIN64)
#define VALTRIQ_CALL __stdcall
#else
#define VALTRIQ_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t(VALTRIQ_CALL* ValtriqIconFn)(void);
typedef BSTR(VALTRIQ_CALL* ValtriqTextFn)(void);
typedef void(VALTRIQ_CALL* ValtriqCallProcFn)(const char* caption, HWND parentWindow, int32_t libId,
                                              int32_t reserved1, const char* databaseName,
                                              const char* userName, const char* password,
                                              const char* reserved2);
/* The host's export, looked up in the host executable. */
typedef void(VALTRIQ_CALL* ValtriqSetLibOpenFn)(int32_t libId);

#ifdef __cplusplus
}
#endif

#endif
