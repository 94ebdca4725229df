// The cases of one batch row applied, kept as folders (cases/<case>/: input.json beside
// expected.json), each on a workbench and store of its own.

#include <gtest/gtest.h>

#include "tests/batch/CaseFolder.h"
#include "tests/batch/apply/ApplyCase.h"

namespace valtriq::test {
namespace {

const std::filesystem::path kCases = VALTRIQ_APPLY_CASES;

class ApplyCase : public ::testing::TestWithParam<std::string> {};

TEST_P(ApplyCase, DoesWhatItExpects) {
    runApplyCase(kCases / GetParam());
}

INSTANTIATE_TEST_SUITE_P(Folders, ApplyCase, caseFolderValues(kCases), CaseFolderName());

}  // namespace
}  // namespace valtriq::test
