#include "workbench/ErrorLog.h"

#include <fstream>
#include <system_error>

#include "model/NumberText.h"
#include "platform/WideText.h"

namespace valtriq {

std::string formatErrorRecord(const ErrorRecord& r, bool fileExists) {
    constexpr const char* eol = "\r\n";
    std::string out;
    if (fileExists) {
        out += eol;
        out += std::string(62, '-') + eol;
        out += eol;
    } else {
        out += std::string(62, '=') + eol;
        out += eol;
    }
    // The labels are padded with full stops so that the colons stand in column 22.
    out += "DATA/HORA............: " + formatDateTime(r.when) + eol;
    out += "Tipo de Erro.........: " + r.typeName + eol;
    out += "Descrição............: " + r.message + eol;
    out += "Objeto com foco......: " + r.focusedControl + eol;
    out += "Módulo...............: " + r.module + eol;
    out += eol;
    return out;
}

void LogError(const std::filesystem::path& folder, const ErrorRecord& record) {
    try {
        const auto path = folder / kErrorLogName;
        std::error_code ec;
        const bool exists = std::filesystem::exists(path, ec);
        std::ofstream out(path, std::ios::binary | std::ios::app);
        if (!out) return;
        // In the system's 8-bit code page: the ANSI code page on Windows, UTF-8 elsewhere.
        out << platform::ansiFromUtf8(formatErrorRecord(record, exists));
    } catch (...) {
        // A record that cannot be written is lost; the user still gets the message box.
    }
}

}  // namespace valtriq
