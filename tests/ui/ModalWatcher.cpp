/*
 * A repeating timer looks up the application's active modal widget and acts on one it has not just
 * handled. A message box is recorded and answered within the same tick; another dialog is
 * recorded, then passed to onDialog or rejected in a later event. This works only while an event
 * loop runs, so callbacks and answers must be set before the modal window opens. The two free
 * functions run the loop by hand where no modal window does.
 */
#include "tests/ui/ModalWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QThread>

namespace valtriq::test {

ModalWatcher::ModalWatcher() {
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start(20);
}

QStringList ModalWatcher::texts() const {
    QStringList r;
    for (const Seen& s : seen) r << s.text;
    return r;
}

void ModalWatcher::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == handled_ || !modal->isVisible()) return;
    handled_ = modal;
    Seen s;
    s.objectName = modal->objectName();
    s.title = modal->windowTitle();
    s.waitCursor = QApplication::overrideCursor() != nullptr;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        s.text = box->text();
        s.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) s.buttons << b->text();
        if (box->defaultButton()) s.defaultButton = box->defaultButton()->text();
        seen.push_back(s);
        if (onMessage) onMessage(*box);
        // The escape button is the fallback. A queued text that matches no button is still used up
        // below, and the escape button is then pressed.
        QAbstractButton* press = box->escapeButton();
        if (!answers.empty()) {
            for (QAbstractButton* b : box->buttons())
                if (b->text() == answers.front()) press = b;
            answers.pop_front();
        }
        if (press) {
            press->click();
        } else {
            box->reject();
        }
        return;
    }
    // Recorded before the dialog is acted on, so its entry comes ahead of those of the boxes it
    // opens.
    seen.push_back(s);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        // Outside this timer's own call, so that a box the dialog opens is answered too.
        QTimer::singleShot(0, dialog, [this, dialog] {
            if (onDialog) {
                onDialog(*dialog);
            } else {
                dialog->reject();
            }
        });
    }
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        // The condition is tested before the deadline, so one that already holds gives true even
        // with a timeout of 0.
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

void settle(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

}  // namespace valtriq::test
