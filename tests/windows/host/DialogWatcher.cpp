/*
 * Polls this process's top-level windows from a separate thread until a visible dialog matches,
 * then runs the caller's action on it once. The polling thread hands each window to look, which
 * filters it and sets seen_ to end the loop. finish joins that thread, so results are read only
 * after it has ended. BoxWatcher builds on this with an action that records the box and presses a
 * button.
 */
#include "tests/windows/host/DialogWatcher.h"

namespace valtriq::test {

SeenBox readBox(HWND box) {
    SeenBox seen;
    seen.window = box;
    wchar_t text[4096] = {};
    GetWindowTextW(box, text, 4096);
    seen.title = text;
    GetDlgItemTextW(box, 0xFFFF, text, 4096);  // a message box's text
    seen.text = text;
    seen.owner = GetWindow(box, GW_OWNER);
    for (const int id : {IDOK, IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY, IDIGNORE}) {
        const HWND button = GetDlgItem(box, id);
        if (button != nullptr && IsWindowVisible(button)) seen.buttons.push_back(id);
    }
    return seen;
}

// Posting returns at once, so the watcher's thread does not wait while the dialog's own thread
// handles the click in its modal loop.
void pressButton(HWND dialog, int id) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// An id of 0 reads the dialog's own caption; look relies on this to compare titles.
std::wstring controlText(HWND dialog, int id) {
    const HWND control = id == 0 ? dialog : GetDlgItem(dialog, id);
    wchar_t text[4096] = {};
    GetWindowTextW(control, text, 4096);
    return text;
}

DialogWatcher::DialogWatcher(std::wstring title, Act act, std::chrono::milliseconds patience,
                             std::chrono::milliseconds lingering)
    : title_(std::move(title)),
      act_(std::move(act)),
      lingering_(lingering),
      thread_([this, patience] {
          const auto until = std::chrono::steady_clock::now() + patience;
          while (!stop_ && std::chrono::steady_clock::now() < until) {
              EnumWindows(&DialogWatcher::look, reinterpret_cast<LPARAM>(this));
              if (seen_) return;
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
      }) {}

DialogWatcher::~DialogWatcher() {
    finish();
}

// Repeated calls are harmless, since a joined thread is no longer joinable. An action already
// running is completed before this returns.
bool DialogWatcher::finish() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return seen_;
}

BOOL CALLBACK DialogWatcher::look(HWND window, LPARAM self) {
    auto& watcher = *reinterpret_cast<DialogWatcher*>(self);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (process != GetCurrentProcessId() || std::wstring(className) != L"#32770" ||
        !IsWindowVisible(window))
        return TRUE;
    if (!watcher.title_.empty() && controlText(window, 0) != watcher.title_) return TRUE;
    const auto now = std::chrono::steady_clock::now();
    // emplace keeps the time of the first sighting: with a lingering of 5 s, a dialog first seen
    // at 0 s is passed over at 4.9 s and acted on in the first round from 5 s on.
    const auto first = watcher.firstSeen_.emplace(window, now).first->second;
    if (now - first < watcher.lingering_) return TRUE;
    watcher.act_(window);
    watcher.seen_ = true;
    return FALSE;
}

// box_ is declared before watcher_, so it outlives the thread that writes to it.
BoxWatcher::BoxWatcher(std::chrono::milliseconds patience, std::chrono::milliseconds lingering)
    : watcher_(
          L"",
          [this](HWND box) {
              box_ = readBox(box);
              pressButton(box, box_->buttons.empty() ? IDOK : box_->buttons.front());
          },
          patience, lingering) {}

std::optional<SeenBox> BoxWatcher::box() {
    watcher_.finish();
    return box_;
}

}  // namespace valtriq::test
