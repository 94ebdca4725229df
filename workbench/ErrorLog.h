#pragma once
// QZVError.log: a plain-text record of every error that reached the workbench's handler.

#include <chrono>
#include <filesystem>
#include <string>

namespace valtriq {

struct ErrorRecord {
    std::string message;
    std::string typeName;
    std::string focusedControl;
    std::string module;
    std::chrono::system_clock::time_point when = std::chrono::system_clock::now();
};

// Appends one record to the log in the given folder, in the system's 8-bit code page (the
// ANSI code page on Windows, UTF-8 elsewhere); any failure to write is swallowed.
void LogError(const std::filesystem::path& folder, const ErrorRecord& record);

// The text of one record in UTF-8 (lines ended by CR LF), preceded by the separator a new or
// an existing file takes.
std::string formatErrorRecord(const ErrorRecord& record, bool fileExists);

inline constexpr const char* kErrorLogName = "QZVError.log";

}  // namespace valtriq
