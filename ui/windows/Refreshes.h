#pragma once
// The windows of a workbench are brought in line with their models once per event: while an
// event of one of the windows sharing this object is handled, each window notes what changed,
// and all of them refresh when the outermost of these events ends. Before a person is shown
// anything in the middle of an event (a message box, a modal window, the pending messages
// pumped, a stop poll) the noted refreshes are made, and the events handled inside such a
// nested loop are each refreshed at their own end.

#include <vector>

namespace valtriq::win {

class Refreshable {
  public:
    virtual ~Refreshable() = default;
    virtual void refreshPending() = 0;
};

class Refreshes {
  public:
    Refreshes() = default;
    Refreshes(const Refreshes&) = delete;
    Refreshes& operator=(const Refreshes&) = delete;

    void eventStarted() { ++events_; }
    void eventEnded();
    bool holding() const { return events_ > 0; }
    void flush();

    void attach(Refreshable* window) { windows_.push_back(window); }
    void detach(Refreshable* window);

    // For the time of a nested message loop: the refreshes noted so far are made first, and
    // the events inside are each outermost.
    class NestedLoop {
      public:
        explicit NestedLoop(Refreshes& refreshes);
        ~NestedLoop();
        NestedLoop(const NestedLoop&) = delete;
        NestedLoop& operator=(const NestedLoop&) = delete;

      private:
        Refreshes& refreshes_;
        int events_;
    };

  private:
    int events_ = 0;
    std::vector<Refreshable*> windows_;
};

}  // namespace valtriq::win
