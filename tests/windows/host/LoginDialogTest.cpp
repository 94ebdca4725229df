// The host's login dialog, as a person fills it in: the database and the user it knows are
// there, the focus waits in the password, and OK hands over what was typed.

#include <gtest/gtest.h>

#include "host/windows/Login.h"
#include "host/windows/Resources.h"
#include "tests/support/Environment.h"
#include "tests/windows/host/DialogWatcher.h"

namespace valtriq::host {
namespace {

using test::controlText;
using test::DialogWatcher;
using test::pressButton;

constexpr const wchar_t* kTitle = L"QZV - Entrar";

TEST(LoginDialog, TheKnownLoginIsFilledInAndOkHandsOverWhatWasTyped) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no desktop to show a dialog on";
    const Login known("127.0.0.1:/dados/Preços/varens.fdb", "JOÃO", {});
    std::wstring shownDatabase, shownUser;
    HWND focused = nullptr, password = nullptr;
    DialogWatcher person(kTitle, [&](HWND dialog) {
        shownDatabase = controlText(dialog, VALTRIQ_IDC_DATABASE);
        shownUser = controlText(dialog, VALTRIQ_IDC_USER);
        password = GetDlgItem(dialog, VALTRIQ_IDC_PASSWORD);
        GUITHREADINFO gui{};
        gui.cbSize = sizeof gui;
        GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &gui);
        focused = gui.hwndFocus;
        SetDlgItemTextW(dialog, VALTRIQ_IDC_PASSWORD, L"s\u00EAnha 1");
        pressButton(dialog, IDOK);
    });
    const std::optional<Login> typed = askLogin(known, nullptr);
    ASSERT_TRUE(person.finish()) << "the login dialog did not come up";
    EXPECT_EQ(shownDatabase, L"127.0.0.1:/dados/Pre\u00E7os/varens.fdb");
    EXPECT_EQ(shownUser, L"JO\u00C3O");
    EXPECT_EQ(focused, password);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->databaseName, known.databaseName);
    EXPECT_EQ(typed->userName, "JOÃO");
    EXPECT_EQ(typed->password, "sênha 1");
}

TEST(LoginDialog, CancelOpensNothing) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no desktop to show a dialog on";
    DialogWatcher person(kTitle, [](HWND dialog) {
        SetDlgItemTextW(dialog, VALTRIQ_IDC_PASSWORD, L"digitada");
        pressButton(dialog, IDCANCEL);
    });
    EXPECT_FALSE(askLogin(Login{}, nullptr));
    EXPECT_TRUE(person.finish());
}

// The password from the environment is taken out of it, so that what the host starts later
// does not see it.
TEST(LoginDialog, ThePasswordFromTheEnvironmentLeavesIt) {
    const test::ScopedEnvironment set("QZV_PASSWORD", std::string("s\xC3\xAAnha"));
    EXPECT_EQ(takePasswordFromEnvironment(), std::optional<std::string>("sênha"));
    EXPECT_EQ(GetEnvironmentVariableW(L"QZV_PASSWORD", nullptr, 0), 0u);
    EXPECT_EQ(std::getenv("QZV_PASSWORD"), nullptr);
    EXPECT_FALSE(takePasswordFromEnvironment());
}

}  // namespace
}  // namespace valtriq::host
