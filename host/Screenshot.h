#pragma once
// The offscreen demo: open the workbench, let it settle, grab the host window to a PNG.

#include <QString>

namespace valtriq::host {

class HostWindow;

// Message boxes that come up meanwhile are written to stderr and closed. With a code to
// type, the code is typed into the product-code box and Enter pressed, as a buyer does,
// before the picture is taken; the boxes the load shows (origin hints) are expected.
// Returns 0 when the workbench opened without any message, 1 otherwise (the screenshot is
// written in both cases, when it can be).
int takeScreenshot(HostWindow& window, const QString& file, const QString& typedCode = {});

}  // namespace valtriq::host
