#pragma once
// Flags of the main form that several subsystems set and read.

namespace valtriq {

struct FormFlags {
    bool CalculationReady = false;  // a loaded product may be saved with F5
    bool PromoTablesReady = false;  // the promotional-table boxes act on the database
    bool OutOfStateDone = false;    // the out-of-state pass of a save has run
    // A counter margin of the product on the window could not be worked out (a counter price
    // of 0) and that was reported: not again until both margins can be worked out.
    bool CounterMarginReported = false;
};

}  // namespace valtriq
