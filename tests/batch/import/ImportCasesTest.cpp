// The import's cases kept as folders (cases/<case>/: input.json beside expected.json), each
// imported on a store of its own and checked against what it expects.

#include <gtest/gtest.h>

#include "tests/batch/CaseFolder.h"
#include "tests/batch/import/ImportCase.h"

namespace valtriq::test {
namespace {

const std::filesystem::path kCases = VALTRIQ_IMPORT_CASES;

class ImportCase : public ::testing::TestWithParam<std::string> {};

TEST_P(ImportCase, GivesWhatItExpects) {
    runImportCase(kCases / GetParam());
}

INSTANTIATE_TEST_SUITE_P(Folders, ImportCase, caseFolderValues(kCases), CaseFolderName());

}  // namespace
}  // namespace valtriq::test
