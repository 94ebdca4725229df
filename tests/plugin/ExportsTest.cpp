// The library's face to the host: the exports by name, their results, the wide strings
// the host frees, and nothing else visible.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

#include "plugin/ValtriqPlugin.h"

namespace {

class PluginExports : public ::testing::Test {
  protected:
    // Never unloaded: a library that Qt pulls in keeps what its initialiser allocated in its
    // globals, which a leak check reports as lost once the library is gone.
    PluginExports()
        : library_(dlopen(VALTRIQ_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {}
    ~PluginExports() override {
        if (library_) dlclose(library_);
    }
    template <typename F>
    F symbol(const char* name) {
        return reinterpret_cast<F>(dlsym(library_, name));
    }
    void* library_;
};

TEST_F(PluginExports, OnlyTheInterfaceIsVisible) {
    ASSERT_NE(library_, nullptr) << dlerror();
    for (const char* name :
         {"CategoryIcon", "SelectIcon", "Category", "Description", "CallProc", "ValtriqFreeString"})
        EXPECT_NE(dlsym(library_, name), nullptr) << name;
    // The workbench inside is the library's own business.
    for (const char* name :
         {"_ZN7valtriq21processWorkbenchStateEv",
          "_ZN7valtriq6plugin8callProcERKNS0_13CallArgumentsE",
          "_ZN7valtriq13openWorkbenchERNS_14TFormPrincipalERKNS_13HostArgumentsESt8optionalINS_"
          "13LaidOutWidthsEE",
          "SetLibOpen"})
        EXPECT_EQ(dlsym(library_, name), nullptr) << name;
}

TEST_F(PluginExports, IconsAndTextsOfTheMenuEntry) {
    ASSERT_NE(library_, nullptr) << dlerror();
    EXPECT_EQ(symbol<ValtriqIconFn>("CategoryIcon")(), 1);
    EXPECT_EQ(symbol<ValtriqIconFn>("SelectIcon")(), 1);
    const auto freeString = symbol<ValtriqFreeStringFn>("ValtriqFreeString");
    const struct {
        const char* name;
        std::u16string text;
    } texts[] = {{"Category", u"Cálculos"}, {"Description", u"Valtriq"}};
    for (const auto& t : texts) {
        ValtriqWideChar* s = symbol<ValtriqTextFn>(t.name)();
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(ValtriqWideLength(s), t.text.size()) << t.name;
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(s), t.text.size()), t.text);
        EXPECT_EQ(s[t.text.size()], 0) << "terminated";
        freeString(s);
    }
}

}  // namespace
