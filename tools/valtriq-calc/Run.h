#pragma once
// One run of a case through the workbench window without a screen, and what it shows.

#include <nlohmann/json.hpp>

#include "CaseFile.h"
#include "Source.h"

namespace valtriq::calc {

// Builds the window with every subsystem's handlers, picks the store, sets the options,
// types the code and presses Enter (the load comes from the source), runs the events and
// returns every numeric field, the lock states, the margin's colour and the messages.
nlohmann::json runCase(const CaseFile& c, Source& source);

}  // namespace valtriq::calc
