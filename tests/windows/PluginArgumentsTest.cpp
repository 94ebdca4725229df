// The 8-bit texts the host hands CallProc are in its ANSI code page; the workbench deals in
// UTF-8 from the boundary on. (Wine's ANSI code page here is Windows-1252, as the stores'.)

#include <gtest/gtest.h>

#include "plugin/windows/CallProc.h"

namespace valtriq::plugin {
namespace {

TEST(HostArguments, TheHostsAnsiTextsBecomeUtf8AndANullTextIsEmpty) {
    ASSERT_EQ(GetACP(), 1252u) << "the cases are written in Windows-1252";
    const auto parent = reinterpret_cast<HWND>(std::uintptr_t{0x1234});
    const CallArguments args = argumentsFromHost(
        "C\xE1lculo de Pre\xE7os", parent, 77,
        "servidor:d:\\qzv\\Pre\xE7os S\xE3o Jo\xE3o\\qzv.fdb", "JO\xC3O", nullptr);
    EXPECT_EQ(args.host.caption, "Cálculo de Preços");
    EXPECT_EQ(args.host.databaseName, "servidor:d:\\qzv\\Preços São João\\qzv.fdb");
    EXPECT_EQ(args.host.userName, "JOÃO");
    EXPECT_EQ(args.host.password, "");
    EXPECT_EQ(args.parentWindow, parent);
    EXPECT_EQ(args.libId, 77);
    // The euro sign and the typographic quotes of Windows-1252 are not Latin-1's.
    EXPECT_EQ(argumentsFromHost("\x80 \x93x\x94", nullptr, 0, "", "", "").host.caption, "€ “x”");
}

}  // namespace
}  // namespace valtriq::plugin
