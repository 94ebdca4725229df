#pragma once
// Dates and times as spreadsheets keep them: the serial number of days since 30/12/1899
// (the 1900 system counts a 29/2/1900 that never was, so dates before March 1900 count one
// day less), the time of day as the fraction.

#include <optional>
#include <string_view>

namespace valtriq::batch {

// "2024-01-15", "2024-01-15T10:30:00", "2024-01-15T10:30:00.000" as a serial number.
std::optional<double> isoDateSerial(std::string_view text);
// An ISO 8601 duration of a time of day ("PT10H30M00S") as its fraction of a day.
std::optional<double> isoDurationDays(std::string_view text);

}  // namespace valtriq::batch
