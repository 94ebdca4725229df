#pragma once
// Answers the modal message boxes and dialogs that come up while a test runs, and keeps a
// record of each: polled from the event loop, so it also answers boxes shown inside a
// nested exec().

#include <deque>
#include <functional>
#include <vector>

#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace valtriq::test {

class ModalWatcher : public QObject {
  public:
    struct Seen {
        QString objectName;
        QString title;
        QString text;  // message boxes
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        QString defaultButton;    // the button Enter presses
        bool waitCursor = false;  // the wait cursor was up while it showed
    };

    ModalWatcher();

    // Texts of the buttons to press in the coming message boxes, in order; without one the
    // box is answered with its escape button.
    std::deque<QString> answers;
    // Sees each message box before it is answered (to picture it, say).
    std::function<void(QMessageBox&)> onMessage;
    // What to do with a dialog that is not a message box; without it the dialog is
    // rejected. The function may press buttons or send keys.
    std::function<void(QDialog&)> onDialog;

    std::vector<Seen> seen;
    QStringList texts() const;

  private:
    void poll();

    QTimer timer_;
    QPointer<QWidget> handled_;
};

// Runs the event loop until the condition holds or the time is up; returns the condition.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
// Runs the event loop for a while.
void settle(int ms = 50);

}  // namespace valtriq::test
