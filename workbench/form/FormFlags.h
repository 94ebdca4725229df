#pragma once
// Flags of the main form that several subsystems set and read.

namespace valtriq {

struct FormFlags {
    bool CalculationReady = false;  // a loaded product may be saved with F5
    bool PromoTablesReady = false;  // the promotional-table boxes act on the database
    bool OutOfStateDone = false;    // the out-of-state pass of a save has run
};

}  // namespace valtriq
