#pragma once
// One run of valtriq-batch: the workbench opened on the real databases as the host opens
// it, the store picked, "Automático" pressed, and the list window driven as a buyer drives
// it: the percentage typed, the sheet imported (or the list opened), "Todos", the options
// ticked, and the window closed with "Executar", "Simular" or "Fechar"; the confirmation
// answered Yes, the rows run, and the result window exported and closed. What it shows
// comes back as the report.

#include <string>

#include "ListJson.h"
#include "Options.h"

namespace valtriq::batchtool {

// Files the run cannot read (the dbconfig.ini, the layout, a list, the sheet), a store that
// is no store, a workbench that does not open.
class CannotRun : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct RunResult {
    RunReport report;
    // 0: the run ended as it should; 1: an error ended the import or the run (the report
    // says which).
    int status = 0;
};

// Throws CannotRun before anything is shown, or when the sheet cannot be read.
RunResult runBatch(const Options& options, const std::string& password);

}  // namespace valtriq::batchtool
