/*
 * Builds pieces of SQL as strings and runs nothing itself: dates are left as arithmetic on
 * current_date for the database to work out.
 */
#include "schema/demo/Sql.h"

#include <cmath>
#include <cstdio>

namespace valtriq::demo {

std::string sqlTextOrEmpty(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        // Doubling keeps an inner quote from ending the literal: D'OR becomes 'D''OR'.
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

std::string sqlText(std::string_view text) {
    return text.empty() ? std::string("NULL") : sqlTextOrEmpty(text);
}

std::string sqlNumber(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

std::string daysAgo(int days) {
    return days == 0 ? std::string("current_date")
                     : "(current_date - " + std::to_string(days) + ")";
}

std::string stampAgo(int days, int hour, int minute) {
    char buf[80];
    // Days 3, hour 9, minute 5 give (current_date - 3 + time '09:05:00').
    std::snprintf(buf, sizeof buf, "(current_date - %d + time '%02d:%02d:00')", days, hour, minute);
    return buf;
}

double round2(double value) {
    return std::round(value * 100.0) / 100.0;
}

}  // namespace valtriq::demo
