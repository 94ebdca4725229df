#pragma once
// The offscreen demo of a batch: "Automático" on the open workbench, a supplier sheet
// imported into the list window and, when asked, the list run as "Simular", which writes
// nothing. Pictures of the list window after the import, of the host window at the run's
// first row and of the window with the run's result.

#include <QString>

namespace valtriq::host {

class HostWindow;

struct BatchShots {
    QString sheet;     // what "Importar Excel" reads
    QString list;      // the list window once the sheet is in
    QString result;    // empty: no run; else "Simular" and the result window
    QString progress;  // with a run: the host window once the first row is done
};

// Nobody sits in front of the window: the layout is kept as it stands (Ok), the current
// prices are not kept as previous prices, the file choice gets the sheet and the run's
// confirmation is answered Sim. Any other message box is written to stderr and closed.
// Returns 0 when the list filled, every picture asked for was written and no other message
// came; 1 otherwise (the pictures that could be taken are written in both cases).
int takeBatchScreenshots(HostWindow& window, const BatchShots& shots);

}  // namespace valtriq::host
