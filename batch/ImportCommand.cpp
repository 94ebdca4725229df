#include "batch/ImportCommand.h"

#include "batch/TFrmLote.h"

namespace valtriq::batch {

// Not written yet: the button does nothing and the list stays as it is.
void ImportSpreadsheet(TFrmLote&) {}

}  // namespace valtriq::batch
