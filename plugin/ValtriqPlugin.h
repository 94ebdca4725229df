/* The plug-in's exported interface, as the host sees it: plain C symbols of
 * libvaltriq.so.
 *
 * Texts the host hands over are 8-bit; on this platform they are UTF-8.
 *
 * Category() and Description() return wide strings laid out like OLE strings: a 32-bit
 * byte count (without the terminator) immediately before the returned pointer, then the
 * UTF-16 code units, then a 16-bit zero. They pass to the caller, who frees each one with
 * ValtriqFreeString().
 *
 * ParentWindow: on this platform a window handle is the native window id (WId) of a Qt
 * widget of the host, as QWidget::winId() gives it. The host and the plug-in share one Qt
 * in one process, so the plug-in finds the widget with QWidget::find() and creates its
 * window as a child of it; 0 means no parent (a window of its own). A handle that names no
 * widget of this process is refused with an error message.
 *
 * The host may export SetLibOpen (one 32-bit integer, the LibId it gave CallProc); the
 * plug-in calls it once per CallProc when the host's executable has it.
 */
#ifndef VALTRIQ_PLUGIN_H
#define VALTRIQ_PLUGIN_H

#include <stdint.h>
#include <string.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint16_t ValtriqWideChar; /* a UTF-16 code unit */

int32_t CategoryIcon(void);
int32_t SelectIcon(void);
ValtriqWideChar* Category(void);
ValtriqWideChar* Description(void);
void CallProc(const char* caption, uintptr_t parentWindow, int32_t libId, int32_t reserved1,
              const char* databaseName, const char* userName, const char* password,
              const char* reserved2);
void ValtriqFreeString(ValtriqWideChar* text);

/* The host's export. */
void SetLibOpen(int32_t libId);

typedef int32_t (*ValtriqIconFn)(void);
typedef ValtriqWideChar* (*ValtriqTextFn)(void);
typedef void (*ValtriqCallProcFn)(const char*, uintptr_t, int32_t, int32_t, const char*,
                                  const char*, const char*, const char*);
typedef void (*ValtriqFreeStringFn)(ValtriqWideChar*);
typedef void (*ValtriqSetLibOpenFn)(int32_t);

/* Number of UTF-16 code units of a wide string, read from its prefix. */
static inline uint32_t ValtriqWideLength(const ValtriqWideChar* text) {
    uint32_t bytes = 0;
    if (text) memcpy(&bytes, (const char*)text - sizeof bytes, sizeof bytes);
    return bytes / (uint32_t)sizeof(ValtriqWideChar);
}

#ifdef __cplusplus
}
#endif

#endif
