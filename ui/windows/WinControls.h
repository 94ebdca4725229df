#pragma once
// The window of each kind of control: the system's own controls (edits, labels, buttons,
// check boxes, radio buttons, combo boxes, list boxes, progress bars, list views for grids,
// spin edits with their arrows) and the view's own container class for panels, groups and
// scroll boxes.

#include <windows.h>

#include "layout/Layouts.h"
#include "model/Control.h"

namespace valtriq::win {

struct ControlWindows {
    HWND hwnd = nullptr;
    HWND area = nullptr;     // a scroll box's inside
    HWND spin = nullptr;     // a spin edit's arrows
    bool subclassed = true;  // a system control: the view subclasses it
};

// The module the view's code lives in (the plug-in's DLL, or a program's executable).
HINSTANCE viewModule();
// The system's controls are ready (comctl32's classes registered), once per process.
void initControls();

// Makes the control's windows, hidden, inside the parent, with the id. A container's window
// is of the view's container class (containerClass()), which the caller binds to its view.
ControlWindows createControlWindow(const Control& c, const layout::Placement* p, HWND parent,
                                   int id, const wchar_t* containerClassName);

// Where a scroll bar's request (WM_HSCROLL/WM_VSCROLL's code) moves its position: a line, a
// page, the thumb, an end; not yet kept within the bar's range.
int scrollRequestPosition(const SCROLLINFO& si, WORD request, int line);

}  // namespace valtriq::win
