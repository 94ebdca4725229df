// The limit beyond which the windows highlight how far a new cash price moved: read from
// config_columns.ini beside dbconfig.ini, its default when the file does not say, and read
// by the workbench's activation.

#include <gtest/gtest.h>

#include <fstream>

#include "tests/workbench/WorkbenchFixture.h"
#include "workbench/VariationLimit.h"

using namespace valtriq;
using valtriq::test::WorkbenchFixture;

namespace {

TEST(VariationLimit, ReadFromItsSectionOrTheDefault) {
    struct Case {
        const char* file;  // nullptr: no file
        double limit;
    };
    const Case cases[] = {
        {nullptr, 40},
        {"[COLUNA]\nCodigo=A\n", 40},
        {"[VARIACAO]\nLimite=25\n", 25},
        {"[VARIACAO]\nLimite=37,5\n", 37.5},
        {"[VARIACAO]\nLimite=37.5\n", 37.5},
        {"[VARIACAO]\nLimite=0\n", 0},  // every move highlighted
        {"[VARIACAO]\nLimite=\n", 40},
        {"[VARIACAO]\nLimite=muito\n", 40},
        {"[VARIACAO]\nLimite=-10\n", 40},
        {"\xFF\xFE[", 40},  // a file that does not decode: the layout reports it, not this
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        test::TempDir dir;
        const auto file = columnLayoutFileBeside(dir.path() / "dbconfig.ini");
        EXPECT_EQ(file, dir.path() / "config_columns.ini");
        if (c.file) std::ofstream(file, std::ios::binary) << c.file;
        EXPECT_DOUBLE_EQ(readVariationLimit(file), c.limit);
    }
}

TEST(VariationLimit, TheActivationReadsItBesideDbConfig) {
    WorkbenchFixture f("BETO");
    std::ofstream(f.hostDir.path() / "config_columns.ini") << "[VARIACAO]\r\nLimite=15\r\n";
    EXPECT_DOUBLE_EQ(f.state.VariationLimit, 40);
    f.form->w.dispatch([&] { f.form->FormActivate(); });
    EXPECT_DOUBLE_EQ(f.state.VariationLimit, 15);
}

}  // namespace
