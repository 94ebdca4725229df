#pragma once
// A program of the project run as a user runs it, through the shell: what it wrote on its
// standard output and how it ended.

#include <string>

namespace valtriq::test {

struct CommandOutput {
    int status = 0;  // the exit status; -1 when a signal ended the program
    std::string text;
};

CommandOutput runCommand(const std::string& command);

// A word for the shell, quoted so that nothing in it is read by the shell.
std::string shellQuoted(const std::string& word);

}  // namespace valtriq::test
