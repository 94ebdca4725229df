#pragma once
// Start-up as the host shows it, for timing: the plug-in opened from the event loop once
// the host's window is up, as --open opens it, and the program ends as soon as the
// workbench has been shown, activated and painted.

namespace valtriq::host {

class HostWindow;

// Returns 0 when the workbench was shown and painted with no message box; 1 otherwise (a
// message box that comes up is written to stderr and closed).
int openAndExitWhenShown(HostWindow& window);

}  // namespace valtriq::host
