#include "platform/Arguments.h"

namespace valtriq::platform {

std::vector<std::string> programArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void binaryStandardOutput() {}

}  // namespace valtriq::platform
