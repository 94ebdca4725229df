#pragma once
// A long operation of the list window (an import, a run) shows "Parar" while it lasts and
// asks between its steps whether the user pressed it.
//
//   StopButtonShown parar(window);
//   for (...) {
//       if (parar.stopRequested()) break;
//       ...
//   }

#include "batch/forms/TFrmLote.h"
#include "controls/Lote.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

class StopButtonShown {
  public:
    explicit StopButtonShown(TFrmLote& window) : window_(window) {
        window_.StopAsked = false;
        window_.w.setVisible(controls::lote::btParar, true);
    }
    ~StopButtonShown() { window_.w.setVisible(controls::lote::btParar, false); }
    StopButtonShown(const StopButtonShown&) = delete;
    StopButtonShown& operator=(const StopButtonShown&) = delete;

    // Lets the input that waits through (a click on "Parar" only); true once it was pressed.
    bool stopRequested() {
        if (window_.form.io.stopRequested()) window_.StopAsked = true;
        return window_.StopAsked;
    }

  private:
    TFrmLote& window_;
};

}  // namespace valtriq::batch
