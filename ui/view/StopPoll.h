#pragma once
// Input while a long operation runs. The operation asks between its steps; the input that
// waits is then delivered with a filter over the whole application: a click (press and
// release of the mouse) on the stop button (kStopButton) of the window in front gets through,
// and so does whatever is no user input (painting, timers). Every other key, click, wheel
// turn or close request of the user is dropped, not kept for later: the user cannot pick a
// store, type a code or close a window under a running operation, only stop it.

#include <QObject>

namespace valtriq::ui {

class StopPoll : public QObject {
  public:
    // Delivers what is pending under the filter; true when the stop button was clicked.
    bool poll();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool clicked_ = false;
};

}  // namespace valtriq::ui
