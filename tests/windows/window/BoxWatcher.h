#pragma once
// The message boxes of the window's thread as the person in front of them sees them, read on
// a thread of their own and answered there: each box's title, text, buttons (caption, id,
// preselected or not) is kept, and a button pressed, the next scripted one or else the one
// the box preselects. A file choice gets the next scripted file name typed into its name box
// and is confirmed; without one it is cancelled.

#include <windows.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace valtriq::test {

struct SeenButton {
    int id = 0;
    std::wstring caption;
    bool preselected = false;
};

struct SeenBox {
    std::wstring title;
    std::wstring text;
    std::vector<SeenButton> buttons;
};

class BoxWatcher {
  public:
    // Watches the boxes of the thread that makes it.
    BoxWatcher();
    ~BoxWatcher();
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    // The next box that has a button of this id is answered with it.
    void answerNext(int buttonId);
    // The next file choice gets this file.
    void chooseNext(std::wstring file);
    std::vector<SeenBox> seen() const;
    void clear();

  private:
    static BOOL CALLBACK look(HWND window, LPARAM self);
    void found(HWND box);

    DWORD thread_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::deque<int> answers_;
    std::deque<std::wstring> files_;
    std::vector<SeenBox> seen_;
    std::set<HWND> answered_;
    std::thread watcher_;
};

// The texts of a box's buttons in order, "Sim|Não" say, the preselected one in brackets.
std::wstring buttonsOf(const SeenBox& box);

}  // namespace valtriq::test
