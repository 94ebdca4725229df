#pragma once
// "Importar Excel" on the list window: asks for the column layout and a supplier sheet and
// fills the list from it.

namespace valtriq::batch {

class TFrmLote;

// Runs when Button1 is clicked. The list, the options and the columns of the window are
// the import's to change; it appends rows through TFrmLote::AppendRow, and shows btParar
// while it reads (StopButtonShown).
void ImportSpreadsheet(TFrmLote& window);

}  // namespace valtriq::batch
