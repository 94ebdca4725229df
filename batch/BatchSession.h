#pragma once
// What one batch command shares between the list window and the run that follows it.

namespace valtriq::batch {

struct BatchSession {
    bool CalculatePrices = false;  // the run calculates prices (an import or typed rows)
    bool RunBatch = false;         // the list window was closed with "Executar"
};

}  // namespace valtriq::batch
