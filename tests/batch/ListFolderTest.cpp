// Where lists are kept: c:\ListaCalculo on Windows, the user's ListaCalculo elsewhere, or the
// folder VALTRIQ_LIST_DIR names.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "batch/files/ListFolder.h"
#include "tests/support/Environment.h"
#include "tests/support/TempDir.h"

namespace valtriq::batch {
namespace {

namespace fs = std::filesystem;

using test::ScopedEnvironment;

// Where lists go when nothing else is named: "c:\ListaCalculo\" on Windows, whatever HOME
// says, and the home's ListaCalculo elsewhere.
fs::path defaultFolder(const fs::path& home) {
#ifdef _WIN32
    (void)home;
    return fs::path(L"c:\\ListaCalculo");
#else
    return home / "ListaCalculo";
#endif
}

TEST(ListFolder, ThePlatformsFolderUnlessTheEnvironmentNamesAnother) {
    test::TempDir home;
    const ScopedEnvironment h("HOME", home.path().string());
    const fs::path lists = defaultFolder(home.path());
    {
        const ScopedEnvironment dir("VALTRIQ_LIST_DIR", std::nullopt);
        EXPECT_EQ(listFolder(), lists);
        EXPECT_EQ(workingListFile(), lists / "CalcTemp.xml");
        EXPECT_EQ(namedListFile("pneus março"), lists / fs::path(u8"pneus março.xml"));
#ifndef _WIN32  // the Wine prefix keeps c:\ListaCalculo from one run to the next
        EXPECT_FALSE(fs::exists(lists));
#endif
        EXPECT_EQ(ensureListFolder(), lists);
        EXPECT_TRUE(fs::is_directory(lists));
    }
    {
        const fs::path other = home.path() / "outra" / fs::path(u8"pasta de São João");
        const ScopedEnvironment dir("VALTRIQ_LIST_DIR",
                                    home.path().string() + "/outra/pasta de São João");
        ensureListFolder();
        EXPECT_TRUE(fs::is_directory(other));
        EXPECT_TRUE(fs::equivalent(listFolder(), other));
        EXPECT_TRUE(fs::equivalent(workingListFile().parent_path(), other));
        EXPECT_EQ(workingListFile().filename(), "CalcTemp.xml");
    }
    {
        const ScopedEnvironment dir("VALTRIQ_LIST_DIR", "");  // set but empty counts as not set
        EXPECT_EQ(listFolder(), lists);
    }
}

}  // namespace
}  // namespace valtriq::batch
