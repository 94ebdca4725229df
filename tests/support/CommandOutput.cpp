/*
 * Runs a command line through popen for its standard output and exit status, and quotes single
 * words for such a line.
 */
#include "tests/support/CommandOutput.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace valtriq::test {

CommandOutput runCommand(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot start " + command);
    CommandOutput out;
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe.get()))
        out.text.append(buf.data(), n);
    // Closed by hand for the status; release() keeps the deleter from closing it again.
    const int raw = pclose(pipe.release());
#ifdef _WIN32
    out.status = raw;  // the program's exit code itself
#else
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
    return out;
}

std::string shellQuoted(const std::string& word) {
    std::string out = "'";
    // Closes the quotes, adds an escaped quote and reopens them: it's becomes 'it'\''s'.
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace valtriq::test
