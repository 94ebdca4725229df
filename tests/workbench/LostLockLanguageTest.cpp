// A lost lock on a server that speaks another language: Firebird's messages come from a
// message file in which the deadlock reads "bloqueio", so its text holds no "deadlock".

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tests/workbench/WorkbenchFixture.h"

using valtriq::test::HeldProductRow;
using valtriq::test::TempDir;
using valtriq::test::WorkbenchFixture;

namespace {

// Firebird's message file with every "deadlock" written "bloqueio" (as long, so the file's
// layout stays as it is).
void writeMessagesInPortuguese(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + from);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string english = "deadlock";
    const std::string portuguese = "bloqueio";
    for (auto at = bytes.find(english); at != std::string::npos; at = bytes.find(english, at))
        bytes.replace(at, english.size(), portuguese);
    std::ofstream(to, std::ios::binary) << bytes;
}

TEST(ErrorHandlerInAnotherLanguage, LostLockReconnectsToTheSameDatabase) {
    WorkbenchFixture f;
    const HeldProductRow held(f.home);
    f.formWritesTheProduct();
    ASSERT_EQ(f.io.shown.size(), 1u);
    const std::string& shown = f.io.shown[0].message.text;
    ASSERT_EQ(shown.rfind("bloqueio\n", 0), 0u) << "the messages are not the translated ones";
    EXPECT_EQ(shown.find("deadlock"), std::string::npos) << shown;
    EXPECT_FALSE(f.form->Tra_Geral.active());  // the connection was closed under it
    EXPECT_TRUE(f.form->AIBQZV.connected());
    EXPECT_EQ(f.form->AIBQZV.databaseName(), f.home.path());
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const TempDir messages;
    writeMessagesInPortuguese(VALTRIQ_FIREBIRD_MESSAGES, messages.file("firebird.msg"));
    // Firebird reads its message file once, at the first message it looks up: the file
    // must be named before anything touches a database.
    ::setenv("FIREBIRD_MSG", messages.path().c_str(), 1);
    return RUN_ALL_TESTS();
}
