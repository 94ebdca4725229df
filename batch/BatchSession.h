#pragma once
// What one batch command shares between the list window and the run that follows it.

#include <cstddef>
#include <optional>

namespace valtriq::batch {

struct BatchSession {
    bool CalculatePrices = false;  // the run calculates prices (an import or typed rows)
    bool RunBatch = false;         // the list window was closed with "Executar" or "Simular"
    bool DryRun = false;           // ... with "Simular"
    bool ContinueRun = false;      // the result window was closed with "Continuar"
    // Without a screen every box of the rows is shown as it comes; on a screen the run keeps
    // them and sums them up in one box at its end.
    bool ShowRowMessages = false;
    // The list row number (from 1) at which an error ended the last run; none when it ran to
    // its end or was stopped.
    std::optional<std::size_t> FailedRow;
};

}  // namespace valtriq::batch
