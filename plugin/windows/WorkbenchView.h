#pragma once
// The workbench's window inside the host's window, as CallProc needs it. The view owns the
// form; it makes its window a child of the host window, lays it out, and shows it, and the
// form's messages and dialogs go through the view's interaction. A view lives on the host's
// message loop from its showing until its window goes.
//
// makeWorkbenchView gives the native Windows view (NativeView.cpp, over ui/windows/).

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "assembly/OpenWorkbench.h"

namespace valtriq {
class TFormPrincipal;
struct WorkbenchState;
}  // namespace valtriq

namespace valtriq::plugin {

class WorkbenchView {
  public:
    virtual ~WorkbenchView() = default;

    // The form, created (its creation event has run) with every behaviour bound.
    virtual TFormPrincipal& form() = 0;
    // The widths of the form and of Grupo as the window lays them out; none without one.
    virtual std::optional<LaidOutWidths> laidOut() const = 0;
    virtual void setCaption(const std::string& caption) = 0;

    // Shows the view, not modally; its activation follows as the window becomes active. The
    // view then belongs to its window (or, without one, to the process).
    static void showAndKeep(std::unique_ptr<WorkbenchView> view);

  protected:
    virtual void show() = 0;
};

// The view of a new form on the process's workbench state, inside the parent window.
// Throws when the view cannot be made.
std::unique_ptr<WorkbenchView> makeWorkbenchView(WorkbenchState& state, HWND parent);

}  // namespace valtriq::plugin
