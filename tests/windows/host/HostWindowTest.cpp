// The Windows host with Valtriq.dll, in this program (which offers the host's SetLibOpen
// export, host/windows/SetLibOpen.cpp): its menu from the library's exports, the opening
// through the menu entry, what the host hears and shows, and its unattended run. The
// Firebird client is missing here, so the workbench does not open: its message box says so.

#include <gtest/gtest.h>

#include <memory>

#include "host/LibOpenNotices.h"
#include "host/windows/HostWindow.h"
#include "host/windows/MessageBoxCloser.h"
#include "host/windows/Unattended.h"
#include "platform/WideTextWindows.h"
#include "tests/support/Environment.h"
#include "tests/support/TempDir.h"
#include "tests/windows/host/DialogWatcher.h"
#include "tests/windows/host/PngFile.h"

#include <commctrl.h>  // after windows.h

namespace valtriq::host {
namespace {

using test::BoxWatcher;

std::wstring menuText(HMENU menu, UINT position) {
    wchar_t text[256] = {};
    GetMenuStringW(menu, position, text, 256, MF_BYPOSITION);
    return text;
}

std::wstring statusText(HWND status) {
    wchar_t text[512] = {};
    SendMessageW(status, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
    return text;
}

class HostWithoutClient : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no desktop for the host's window";
        host_ = std::make_unique<HostWindow>(
            std::make_unique<HostPlugin>(std::filesystem::path(VALTRIQ_TEST_PROGRAM_DIR) /
                                         "Valtriq.dll"),
            Login("C:\\dados\\qzv.fdb", "DEMO", "senha"), false);
        ShowWindow(host_->handle(), SW_SHOW);
        UpdateWindow(host_->handle());
    }

    test::TempDir home_;
    test::ScopedEnvironment hostFolder_{"QZV_HOME", home_.path().string()};
    test::ScopedEnvironment noClient_{"VALTRIQ_FBCLIENT", std::string("C:\\ausente\\fbclient.dll")};
    std::unique_ptr<HostWindow> host_;
};

TEST_F(HostWithoutClient, TheMenuListsTheEntryUnderTheCategoryTheLibraryNames) {
    const HMENU bar = GetMenu(host_->handle());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 1);
    EXPECT_EQ(menuText(bar, 0), L"C\u00E1lculos");
    const HMENU group = GetSubMenu(bar, 0);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(GetMenuItemCount(group), 1);
    EXPECT_EQ(menuText(group, 0), L"Valtriq");
    EXPECT_EQ(GetMenuItemID(group, 0), HostWindow::kEntryCommand);
    // The icon numbers the library gives, and the entry's picture made of its icon.
    EXPECT_EQ(host_->categoryIcon(), 1);
    EXPECT_EQ(host_->selectIcon(), 1);
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_BITMAP;
    ASSERT_TRUE(GetMenuItemInfoW(group, 0, TRUE, &item));
    EXPECT_NE(item.hbmpItem, nullptr);
}

// The handshake comes before the database: the host hears the LibId from its SetLibOpen
// export; the box the failed opening shows belongs to the host's window, the parent window
// CallProc was handed, and nothing of the workbench stays in the host's area.
TEST_F(HostWithoutClient, TheEntryCallsTheLibraryWhichTellsTheHostAndShowsWhyItDidNotOpen) {
    const std::size_t before = libOpenNotices().size();
    BoxWatcher person;
    SendMessageW(host_->handle(), WM_COMMAND, MAKEWPARAM(HostWindow::kEntryCommand, 0), 0);
    const std::optional<test::SeenBox> box = person.box();
    ASSERT_TRUE(box) << "no message box came up";
    EXPECT_EQ(box->title, L"Valtriq");
    EXPECT_EQ(box->text.rfind(L"Biblioteca cliente do Firebird n\u00E3o encontrada.", 0), 0u)
        << platform::utf8FromWide(box->text);
    EXPECT_NE(box->text.find(L"C:\\ausente\\fbclient.dll"), std::wstring::npos);
    EXPECT_EQ(box->owner, host_->handle());
    EXPECT_EQ(box->buttons, std::vector<int>{IDOK});

    const std::vector<int32_t> notices = libOpenNotices();
    ASSERT_EQ(notices.size(), before + 1);
    EXPECT_EQ(notices.back(), HostWindow::kLibId);
    EXPECT_EQ(statusText(host_->statusLine()), L"Valtriq aberto (LibId 4711)");
    EXPECT_EQ(workbenchWindow(*host_), nullptr);
}

// Nobody at the screen: the box is closed by the host itself, the run says the workbench did
// not open, and the picture of the host's window is written as the screen shows it.
TEST_F(HostWithoutClient, AnUnattendedRunClosesTheBoxAndWritesThePictureOfTheWindow) {
    const std::filesystem::path file = home_.path() / "host.png";
    // A box still up after five seconds was left open by the host; it is closed then, so
    // that the run ends.
    BoxWatcher leftOpen(std::chrono::seconds(20), std::chrono::seconds(5));
    EXPECT_EQ(runUnattended(*host_, {file, L""}), 1);
    EXPECT_FALSE(leftOpen.box()) << "the host left its message box open";
    const std::optional<test::Picture> picture = test::readPng(file);
    ASSERT_TRUE(picture) << "no PNG at " << file.string();
    RECT r{};
    GetWindowRect(host_->handle(), &r);
    EXPECT_EQ(picture->width, static_cast<unsigned>(r.right - r.left));
    EXPECT_EQ(picture->height, static_cast<unsigned>(r.bottom - r.top));
    // A frame, a menu, an area and a status line, not one flat colour.
    EXPECT_GT(picture->colours(), 3u);
}

int enters = 0;
WNDPROC fieldProc = nullptr;
LRESULT CALLBACK countEnters(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_KEYDOWN && wp == VK_RETURN) ++enters;
    return CallWindowProcW(fieldProc, w, m, wp, lp);
}

// What --type does once the workbench is shown: key presses into the window that has the
// focus, each character and then Enter, as the keyboard sends them.
TEST(TypingIntoTheFocus, EachCharacterAndThenEnterReachTheFocusedField) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no desktop for a window";
    const HWND top = CreateWindowExW(0, L"STATIC", L"QZV", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                     400, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(top, nullptr);
    const HWND field = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10,
                                       200, 24, top, nullptr, nullptr, nullptr);
    ASSERT_NE(field, nullptr);
    // The field's own handler, as the workbench's code field has one, notes the Enter.
    enters = 0;
    fieldProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&countEnters)));
    SetForegroundWindow(top);
    SetFocus(field);
    ASSERT_TRUE(typeAndEnter(top, L"1010011"));
    pumpMessages(500);
    wchar_t text[64] = {};
    GetWindowTextW(field, text, 64);
    EXPECT_EQ(std::wstring(text), L"1010011");
    EXPECT_EQ(enters, 1);
    DestroyWindow(top);
}

}  // namespace
}  // namespace valtriq::host
