#pragma once
// The widgets of a window are brought in line with their model controls once per event,
// not at every change: while an event of one of the windows sharing this object is being
// handled (a dispatch of its model), the binders note which controls changed, and each of
// them is refreshed once when the outermost of these dispatches ends. Before a person is
// shown anything in the middle of an event (a message box, a modal window, the pending
// messages pumped, a stop poll) the noted refreshes are made, and the events handled inside
// such a nested loop are each refreshed at their own end.
//
// The windows of one workbench share one (its interaction holds it); a window bound on its
// own has one of its own.

#include <vector>

namespace valtriq::ui {

class Binder;

class PendingRefreshes {
  public:
    PendingRefreshes() = default;
    PendingRefreshes(const PendingRefreshes&) = delete;
    PendingRefreshes& operator=(const PendingRefreshes&) = delete;

    // An event of a window begins or ends; at the end of the outermost the refreshes are made.
    void eventStarted();
    void eventEnded();
    // Changes wait while an event is handled.
    bool holding() const { return events_ > 0; }
    // Makes every refresh noted so far.
    void flush();

    // For the time of a nested event loop (a box, a modal window, the pending messages
    // pumped): the refreshes noted so far are made first, and the events inside are each
    // outermost.
    class NestedLoop {
      public:
        explicit NestedLoop(PendingRefreshes* refreshes);
        ~NestedLoop();
        NestedLoop(const NestedLoop&) = delete;
        NestedLoop& operator=(const NestedLoop&) = delete;

      private:
        PendingRefreshes* refreshes_;
        int events_ = 0;
    };

  private:
    friend class Binder;
    void attach(Binder* binder);
    void detach(Binder* binder);

    int events_ = 0;
    std::vector<Binder*> binders_;
};

}  // namespace valtriq::ui
