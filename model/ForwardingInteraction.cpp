#include "model/ForwardingInteraction.h"

#include <stdexcept>

namespace valtriq {

InteractionOverride::InteractionOverride(ForwardingInteraction& through, Interaction& replacement)
    : through_(through), previous_(through.target_) {
    // Forwarding to itself would never reach anyone.
    if (&replacement == &through)
        throw std::logic_error("an interaction cannot stand in for itself");
    through_.target_ = &replacement;
}

}  // namespace valtriq
