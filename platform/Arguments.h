#pragma once
// A program's own arguments and output, the same on every platform (what the tools need; a
// library loaded by a host has neither).

#include <string>
#include <vector>

namespace valtriq::platform {

// The program's arguments after its name, as UTF-8: on Windows from the wide command line
// (the narrow argv there is in the ANSI code page, which cannot hold every name).
std::vector<std::string> programArguments(int argc, char** argv);

// Standard output as bytes: no CR put before each LF on Windows, so that a program prints
// the same bytes on every platform.
void binaryStandardOutput();

}  // namespace valtriq::platform
