// Where lists are kept: the user's ListaCalculo, or the folder VALTRIQ_LIST_DIR names.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "batch/files/ListFolder.h"
#include "tests/support/TempDir.h"

namespace valtriq::batch {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ListFolder, TheHomeFolderUnlessTheEnvironmentNamesAnother) {
    test::TempDir home;
    ScopedEnv h("HOME", home.path().c_str());
    {
        ScopedEnv dir("VALTRIQ_LIST_DIR", nullptr);
        EXPECT_EQ(listFolder(), home.path() / "ListaCalculo");
        EXPECT_EQ(workingListFile(), home.path() / "ListaCalculo" / "CalcTemp.xml");
        EXPECT_EQ(namedListFile("pneus março"), home.path() / "ListaCalculo" / "pneus março.xml");
        EXPECT_FALSE(fs::exists(home.path() / "ListaCalculo"));
        EXPECT_EQ(ensureListFolder(), home.path() / "ListaCalculo");
        EXPECT_TRUE(fs::is_directory(home.path() / "ListaCalculo"));
    }
    {
        const fs::path other = home.path() / "outra" / "pasta";
        ScopedEnv dir("VALTRIQ_LIST_DIR", other.c_str());
        EXPECT_EQ(listFolder(), other);
        EXPECT_EQ(workingListFile(), other / "CalcTemp.xml");
        ensureListFolder();
        EXPECT_TRUE(fs::is_directory(other));
    }
    {
        ScopedEnv dir("VALTRIQ_LIST_DIR", "");  // set but empty counts as not set
        EXPECT_EQ(listFolder(), home.path() / "ListaCalculo");
    }
}

}  // namespace
}  // namespace valtriq::batch
