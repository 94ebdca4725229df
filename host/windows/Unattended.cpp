#include "host/windows/Unattended.h"

#include <cstdio>
#include <vector>

#include "host/LibOpenNotices.h"
#include "host/windows/HostWindow.h"
#include "host/windows/MessageBoxCloser.h"
#include "host/windows/WindowPicture.h"
#include "platform/WideText.h"
#include "platform/WideTextWindows.h"

namespace valtriq::host {

namespace {

// What the plug-in and the screen are given to settle after the opening and after a key.
constexpr DWORD kSettleMs = 1500;

void addKey(std::vector<INPUT>& keys, WORD key, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = key;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    keys.push_back(in);
}

void addCharacter(std::vector<INPUT>& keys, wchar_t c) {
    const SHORT scan = VkKeyScanW(c);
    if (scan == -1) {
        // No key of the layout makes it: the character itself.
        for (const bool up : {false, true}) {
            INPUT in{};
            in.type = INPUT_KEYBOARD;
            in.ki.wScan = static_cast<WORD>(c);
            in.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            keys.push_back(in);
        }
        return;
    }
    const bool shift = (scan & 0x100) != 0;
    if (shift) addKey(keys, VK_SHIFT, false);
    addKey(keys, static_cast<WORD>(scan & 0xFF), false);
    addKey(keys, static_cast<WORD>(scan & 0xFF), true);
    if (shift) addKey(keys, VK_SHIFT, true);
}

}  // namespace

HWND workbenchWindow(const HostWindow& host) {
    return GetWindow(host.area(), GW_CHILD);
}

bool typeAndEnter(HWND foreground, const std::wstring& text) {
    SetForegroundWindow(foreground);
    for (const wchar_t c : text) {
        std::vector<INPUT> keys;
        addCharacter(keys, c);
        if (SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT)) != keys.size())
            return false;
        pumpMessages(20);
    }
    std::vector<INPUT> enter;
    addKey(enter, VK_RETURN, false);
    addKey(enter, VK_RETURN, true);
    return SendInput(static_cast<UINT>(enter.size()), enter.data(), sizeof(INPUT)) == enter.size();
}

int runUnattended(HostWindow& host, const UnattendedRun& run) {
    const MessageBoxCloser boxes;
    const std::size_t heard = libOpenNotices().size();
    // As a click on the menu entry does.
    SendMessageW(host.handle(), WM_COMMAND, MAKEWPARAM(HostWindow::kEntryCommand, 0), 0);
    // CallProc returns once the workbench is shown: for timing, only what it left queued (its
    // paints) is run; a picture waits for the screen to settle.
    pumpMessages(run.screenshot.empty() ? 0 : kSettleMs);
    const auto notices = libOpenNotices();
    const bool told = notices.size() > heard;
    if (told)
        std::printf("qzv-host: the plug-in is open (LibId %d)\n", static_cast<int>(notices.back()));
    else
        std::printf("qzv-host: the plug-in did not tell the host it is open\n");
    const HWND workbench = workbenchWindow(host);
    const bool shown = workbench != nullptr && IsWindowVisible(workbench);
    if (!shown) std::printf("qzv-host: the workbench has no window in the host's window\n");
    const bool quiet = boxes.closed().empty();
    bool ok = told && shown && quiet;

    if (!run.typedCode.empty()) {
        if (!shown) {
            std::fprintf(stderr, "qzv-host: no workbench window to type %s into\n",
                         platform::utf8FromWide(run.typedCode).c_str());
        } else if (!typeAndEnter(host.handle(), run.typedCode)) {
            std::fprintf(stderr, "qzv-host: the keys could not be sent\n");
            ok = false;
        }
        pumpMessages(kSettleMs);
    }
    if (!run.screenshot.empty()) {
        const std::string file = platform::utf8FromPath(std::filesystem::absolute(run.screenshot));
        const std::string why = writeWindowPicture(host.handle(), run.screenshot);
        if (!why.empty()) {
            std::fprintf(stderr, "qzv-host: cannot write %s: %s\n", file.c_str(), why.c_str());
            ok = false;
        } else {
            std::printf("Screenshot of the host with %s written to %s\n",
                        shown ? "the open workbench" : "no workbench", file.c_str());
        }
    }
    std::fflush(stdout);
    return ok ? 0 : 1;
}

}  // namespace valtriq::host
