#pragma once
// The choices a batch run is made with, as the list window leaves them when it closes.

namespace valtriq::batch {

struct ApplyOptions {
    bool noRecalculation = false;      // "Não calcular": prices written without the main window
    bool keepPreviousPrices = false;   // "Guardar Preço Anterior"
    bool allowNegativeProfit = false;  // "Permitir Lucro Negavito"
    // "Considerar o maior valor (P3 / P4)": a new price 3 or 4 below the current one gives
    // way to the current one.
    bool higherOfNewAndCurrent = false;
    bool allStores = false;  // "Todas as empresas"
};

// A run: whether its rows set prices at all (a list imported or extended by hand), and how.
struct RunOptions {
    bool calculatePrices = false;
    ApplyOptions apply;
};

}  // namespace valtriq::batch
