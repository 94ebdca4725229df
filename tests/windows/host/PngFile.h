#pragma once
// A PNG file read back with Windows' imaging component, to check what the host wrote.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace valtriq::test {

struct Picture {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<std::uint32_t> pixels;  // BGRA, row after row

    std::size_t colours() const;  // how many different colours it holds
};

// Nothing when the file is not a PNG that decodes.
std::optional<Picture> readPng(const std::filesystem::path& file);

}  // namespace valtriq::test
