#pragma once
// The control table of the flags dialog TFormFlags: the six promotion flags and the ABC
// letter of a product.

#include <array>

#include "model/ControlId.h"
#include "model/ControlTable.h"

namespace valtriq::controls::flags {

const ControlTable& table();

VALTRIQ_CONTROL(Edit, eFlag1);
VALTRIQ_CONTROL(Edit, eFlag2);
VALTRIQ_CONTROL(Edit, eFlag3);
VALTRIQ_CONTROL(Edit, eFlag4);
VALTRIQ_CONTROL(Edit, eFlag5);
VALTRIQ_CONTROL(Edit, eFlag6);
VALTRIQ_CONTROL(Combo, eFlagAbc);
VALTRIQ_CONTROL(Button, btOk);
VALTRIQ_CONTROL(Button, Button2);

// The flags 1 to 6.
inline constexpr std::array<id::Edit, 6> kFlags{eFlag1, eFlag2, eFlag3, eFlag4, eFlag5, eFlag6};

}  // namespace valtriq::controls::flags
