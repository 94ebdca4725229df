#pragma once
// Hand-made list files: the FIELDS of the list layout as the saved example file holds them,
// with rows and parameters around them.

#include <filesystem>
#include <string>
#include <string_view>

namespace valtriq::test {

inline const std::filesystem::path kListFixtures =
    std::filesystem::path(VALTRIQ_BATCH_FIXTURES) / "lists";

// <FIELDS>...</FIELDS> of lists/empty-list.xml.
std::string layoutFields();

// A data packet as the old system saved one: no encoding declared, two blanks after the
// declaration.
std::string packet(std::string_view rows, std::string_view params = "<PARAMS/>",
                   std::string_view declaration = R"(<?xml version="1.0" standalone="yes"?>)",
                   std::string_view fields = {});

void writeBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace valtriq::test
