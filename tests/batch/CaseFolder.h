#pragma once
// Test cases kept as folders, one folder a case, its input beside its expected output (as
// Tiled keeps its cases): a case is added by adding a folder, with no line of code. The
// files are JSON read strictly: a key given twice, or one the reader does not know, fails the
// case instead of being passed over, so that a misspelt expectation cannot check nothing.

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "batch/list/BatchList.h"

namespace valtriq::test {

using Json = nlohmann::json;

// The case folders under `root`, by name. Throws when there are none.
std::vector<std::string> caseFolders(const std::filesystem::path& root);
// A case folder's name as a test's name: "a-zero-code" is "a_zero_code".
std::string caseTestName(const std::string& folder);

// The case folders as the values of a test, each instance named after its folder:
//   INSTANTIATE_TEST_SUITE_P(Folders, ImportCase, caseFolderValues(kCases), CaseFolderName());
inline auto caseFolderValues(const std::filesystem::path& root) {
    return ::testing::ValuesIn(caseFolders(root));
}
struct CaseFolderName {
    std::string operator()(const ::testing::TestParamInfo<std::string>& p) const {
        return caseTestName(p.param);
    }
};

// A JSON file of a case. Throws when it cannot be read, or an object gives a key twice.
Json readCaseFile(const std::filesystem::path& file);
// Throws when `object` is no JSON object or holds a key not among `known`.
void onlyKeys(const Json& object, std::initializer_list<std::string_view> known,
              std::string_view what);

// A JSON value as a list value: null, a whole number, any other number, or a text.
batch::ListValue listValue(const Json& value);
// Sets the list row's fields by name: {"Codigo": 1000001, "Tabela": "S"}.
void setListRow(batch::BatchList& list, std::size_t row, const Json& fields);
// Checks the list row's fields by name: null, the field is null; a text, its text; a
// number, its number.
void expectListRow(const batch::BatchList& list, std::size_t row, const Json& fields);

}  // namespace valtriq::test
