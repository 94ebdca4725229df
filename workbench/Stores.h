#pragma once
// The store table lives in stores/; this header stays for the code that includes it here.

#include "stores/Stores.h"
