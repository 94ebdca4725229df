/*
 * Runs a command through the shell, gathers its standard output until the stream ends, then closes
 * the pipe to learn the exit status.
 */
#include "tests/support/CommandOutput.h"

#include <sys/wait.h>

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
    // Released first, so the deleter does not close the same stream a second time.
    const int raw = pclose(pipe.release());
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

}  // namespace valtriq::test
