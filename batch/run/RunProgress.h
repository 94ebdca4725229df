#pragma once
// How far a run is, as the main window's status line tells it after every row:
// "Registro 12 de 200 · 10 gravados · 2 não gravados · faltam 1 min 05 s"; in a dry run,
// "Registro 12 de 200 · 10 simulados · 2 não gravados · faltam 1 min 05 s".

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace valtriq::batch {

struct RunCounts {
    std::size_t done = 0;       // rows run in this run so far
    std::size_t written = 0;    // marked "SIM"
    std::size_t refused = 0;    // marked "NÃO", a failed row included
    std::size_t simulated = 0;  // a dry run's, that would have been written
};

// "faltam 12 s", "faltam 3 min 07 s", "faltam 1 h 05 min"; under a second: "falta menos de 1 s".
std::string TimeLeftText(std::chrono::seconds left);

// The time the rows still to run take at the pace of those run; none before the first.
std::optional<std::chrono::seconds> TimeLeft(std::chrono::steady_clock::duration elapsed,
                                             std::size_t done, std::size_t toRun);

// `rowNumber` counts list rows from 1; `rows` is the size of the list.
std::string ProgressText(std::size_t rowNumber, std::size_t rows, const RunCounts& counts,
                         std::optional<std::chrono::seconds> left, bool dryRun = false);

}  // namespace valtriq::batch
