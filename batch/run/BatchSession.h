#pragma once
// How one batch command runs, as whoever starts it wants it.

namespace valtriq::batch {

struct BatchSession {
    // Without a screen every box of the rows is shown as it comes; on a screen the run keeps
    // them and sums them up in one box at its end.
    bool ShowRowMessages = false;
};

}  // namespace valtriq::batch
