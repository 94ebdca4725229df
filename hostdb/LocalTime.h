#pragma once
// Firebird keeps timestamps as wall-clock date and time without a zone; the program keeps
// them as instants. The machine's local zone joins the two, as the window shows them.

#include <chrono>

namespace valtriq::hostdb {

struct WallClock {
    std::chrono::sys_days day;                // the calendar date
    std::chrono::microseconds sinceMidnight;  // the time of day
};

std::chrono::system_clock::time_point fromLocal(const WallClock& wall);
WallClock toLocal(std::chrono::system_clock::time_point t);

}  // namespace valtriq::hostdb
