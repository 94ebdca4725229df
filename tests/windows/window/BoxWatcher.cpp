/*
 * Answers the dialogs that a thread opens while that thread is held in their modal loops. A second
 * thread lists the first one's windows about every 20 ms, records each visible dialog once and
 * replies with posted commands. Scripted answers and files are queues used in order; they and the
 * record are shared between both threads under one mutex.
 */
#include "tests/windows/window/BoxWatcher.h"

#include <chrono>

namespace valtriq::test {

namespace {

// Asked with a time limit: the box's thread may be busy ending the watch.
std::wstring textOf(HWND window) {
    // Zeroed, so a request that times out gives an empty string.
    wchar_t text[4096] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        2000, &copied);
    return text;
}

}  // namespace

BoxWatcher::BoxWatcher()
    : thread_(GetCurrentThreadId()), watcher_([this] {
          while (!stop_) {
              EnumThreadWindows(thread_, &BoxWatcher::look, reinterpret_cast<LPARAM>(this));
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
      }) {}

BoxWatcher::~BoxWatcher() {
    // Set before the join, since the loop ends only when it sees the flag.
    stop_ = true;
    watcher_.join();
}

void BoxWatcher::answerNext(int buttonId) {
    const std::lock_guard<std::mutex> lock(mutex_);
    answers_.push_back(buttonId);
}

void BoxWatcher::chooseNext(std::wstring file) {
    const std::lock_guard<std::mutex> lock(mutex_);
    files_.push_back(std::move(file));
}

std::vector<SeenBox> BoxWatcher::seen() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
}

void BoxWatcher::clear() {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Forgets the record only: queued answers and files stay, and so do the handles already
    // answered.
    seen_.clear();
}

BOOL CALLBACK BoxWatcher::look(HWND window, LPARAM self) {
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    if (std::wstring(className) == L"#32770" && IsWindowVisible(window))
        reinterpret_cast<BoxWatcher*>(self)->found(window);
    // TRUE keeps the enumeration going to the next window.
    return TRUE;
}

void BoxWatcher::found(HWND window) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // A box stays visible over several rounds until it handles its answer; the handle kept
        // here stops a second reply.
        if (!answered_.insert(window).second) return;
    }
    SeenBox box;
    box.title = textOf(window);
    // The file choice's name box (cmb13 of the system's dialog).
    if (const HWND name = GetDlgItem(window, 0x47C); name != nullptr) {
        std::wstring file;
        {
            // The lock covers just the queues, not the messages below, which wait on the watched
            // thread.
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!files_.empty()) {
                file = files_.front();
                files_.pop_front();
            }
            seen_.push_back(box);
        }
        // With no file queued the choice is cancelled, so the modal loop can end.
        if (file.empty()) {
            PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return;
        }
        DWORD_PTR done = 0;
        SendMessageTimeoutW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file.c_str()),
                            SMTO_ABORTIFHUNG, 2000, &done);
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, IDOK)));
        return;
    }
    box.text = textOf(GetDlgItem(window, 0xFFFF));  // a message box's text
    DWORD_PTR defId = 0;
    SendMessageTimeoutW(window, DM_GETDEFID, 0, 0, SMTO_ABORTIFHUNG, 2000, &defId);
    // The high word tells whether the dialog has a default button; without one, 0 matches none of
    // the ids below.
    const int preselected = HIWORD(defId) == DC_HASDEFID ? LOWORD(defId) : 0;
    for (const int id : {IDOK, IDYES, IDNO, IDCANCEL, IDABORT, IDRETRY, IDIGNORE}) {
        const HWND button = GetDlgItem(window, id);
        if (button == nullptr || !IsWindowVisible(button)) continue;
        const bool def =
            id == preselected || (GetWindowLongPtrW(button, GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON;
        box.buttons.push_back({id, textOf(button), def});
    }
    int answer = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // A scripted answer the box has no button for waits for the next box.
        if (!answers_.empty()) {
            // With IDNO queued, a box that has only OK leaves IDNO in the queue and takes the
            // fallback below.
            for (const SeenButton& b : box.buttons)
                if (b.id == answers_.front()) answer = b.id;
            if (answer != 0) answers_.pop_front();
        }
        seen_.push_back(box);
    }
    if (answer == 0) {
        // Unscripted boxes get their preselected button, or else the first one found in the id
        // order above.
        for (const SeenButton& b : box.buttons)
            if (b.preselected) answer = b.id;
        if (answer == 0 && !box.buttons.empty()) answer = box.buttons.front().id;
    }
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, answer)));
}

std::wstring buttonsOf(const SeenBox& box) {
    std::wstring all;
    for (const SeenButton& b : box.buttons) {
        if (!all.empty()) all += L"|";
        // Brackets mark the preselected button: Yes and No with Yes preselected give "[Yes]|No".
        all += b.preselected ? L"[" + b.caption + L"]" : b.caption;
    }
    return all;
}

}  // namespace valtriq::test
