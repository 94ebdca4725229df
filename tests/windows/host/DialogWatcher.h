#pragma once
// A person in front of the screen, for the host's tests: waits on a thread of its own for a
// dialog window (a message box, the login) of this process to come up and acts on it there,
// once, while the test's own thread runs the dialog's modal loop.

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace valtriq::test {

// A message box as it is shown.
struct SeenBox {
    HWND window = nullptr;
    std::wstring title;
    std::wstring text;
    HWND owner = nullptr;
    std::vector<int> buttons;  // the IDs of the buttons shown
};

SeenBox readBox(HWND box);
// Clicks the dialog's button (posted, as a click arrives).
void pressButton(HWND dialog, int id);
// A control's text.
std::wstring controlText(HWND dialog, int id);

class DialogWatcher {
  public:
    using Act = std::function<void(HWND dialog)>;
    // title: the dialog's caption; empty: any dialog. A dialog is acted on once it has been
    // up for `lingering` (none: at once).
    DialogWatcher(std::wstring title, Act act,
                  std::chrono::milliseconds patience = std::chrono::seconds(20),
                  std::chrono::milliseconds lingering = std::chrono::milliseconds(0));
    ~DialogWatcher();
    DialogWatcher(const DialogWatcher&) = delete;
    DialogWatcher& operator=(const DialogWatcher&) = delete;

    // Stops watching; true when a dialog was seen and acted on.
    bool finish();

  private:
    static BOOL CALLBACK look(HWND window, LPARAM self);

    std::wstring title_;
    Act act_;
    std::chrono::milliseconds lingering_;
    std::map<HWND, std::chrono::steady_clock::time_point> firstSeen_;  // the watcher's thread's
    std::atomic<bool> stop_{false};
    std::atomic<bool> seen_{false};
    std::thread thread_;
};

// Watches for a message box, reads it and presses its first button.
class BoxWatcher {
  public:
    explicit BoxWatcher(std::chrono::milliseconds patience = std::chrono::seconds(20),
                        std::chrono::milliseconds lingering = std::chrono::milliseconds(0));
    // The box seen, once the watcher is stopped.
    std::optional<SeenBox> box();

  private:
    std::optional<SeenBox> box_;
    DialogWatcher watcher_;
};

}  // namespace valtriq::test
