/*
 * Builds the status line's text from a run's counts and the time it has taken so far. TimeLeft
 * gives the estimate, which the caller hands to ProgressText, and TimeLeftText words it.
 */
#include "batch/run/RunProgress.h"

#include <cmath>

namespace valtriq::batch {

namespace {

std::string twoDigits(long long v) {
    std::string s = std::to_string(v);
    if (v < 10) s.insert(s.begin(), '0');
    return s;
}

}  // namespace

// Smaller units are cut off, not rounded: 3905 s reads "faltam 1 h 05 min", its last 5 s dropped.
std::string TimeLeftText(std::chrono::seconds left) {
    const long long s = left.count();
    if (s < 1) return "falta menos de 1 s";
    if (s < 60) return "faltam " + std::to_string(s) + " s";
    if (s < 3600) return "faltam " + std::to_string(s / 60) + " min " + twoDigits(s % 60) + " s";
    return "faltam " + std::to_string(s / 3600) + " h " + twoDigits(s % 3600 / 60) + " min";
}

// Takes the mean time per row so far: 12 of 200 rows in 24 s is 2 s a row, so 188 rows leave 376
// s, "faltam 6 min 16 s".
std::optional<std::chrono::seconds> TimeLeft(std::chrono::steady_clock::duration elapsed,
                                             std::size_t done, std::size_t toRun) {
    if (done == 0) return std::nullopt;
    const double perRow =
        std::chrono::duration<double>(elapsed).count() / static_cast<double>(done);
    // The sizes are unsigned, so a plain difference would wrap to a huge number if more rows were
    // done than planned.
    const double left = perRow * static_cast<double>(toRun > done ? toRun - done : 0);
    return std::chrono::seconds(static_cast<long long>(std::llround(left)));
}

std::string ProgressText(std::size_t rowNumber, std::size_t rows, const RunCounts& counts,
                         std::optional<std::chrono::seconds> left, bool dryRun) {
    const std::string done = dryRun ? std::to_string(counts.simulated) + " simulados"
                                    : std::to_string(counts.written) + " gravados";
    std::string text = "Registro " + std::to_string(rowNumber) + " de " + std::to_string(rows) +
                       " · " + done + " · " + std::to_string(counts.refused) + " não gravados";
    if (left) text += " · " + TimeLeftText(*left);
    return text;
}

}  // namespace valtriq::batch
