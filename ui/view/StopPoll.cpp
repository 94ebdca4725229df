#include "ui/view/StopPoll.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "model/ButtonRoles.h"

namespace valtriq::ui {

namespace {

bool isUserInput(const QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::InputMethod:
            return true;
        case QEvent::Close:
            return event.spontaneous();  // the close box, not a window closed by the program
        default:
            return false;
    }
}

// The window the user is working in: the modal dialog on top, else the active window.
QWidget* windowInFront() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

bool isStopButton(QObject* watched) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w ||
        w->objectName() !=
            QLatin1String(kStopButton.data(), static_cast<qsizetype>(kStopButton.size())) ||
        !w->isVisible() || !w->isEnabled())
        return false;
    QWidget* front = windowInFront();
    return !front || w->window() == front;
}

}  // namespace

bool StopPoll::poll() {
    clicked_ = false;
    qApp->installEventFilter(this);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    qApp->removeEventFilter(this);
    return clicked_;
}

bool StopPoll::eventFilter(QObject* watched, QEvent* event) {
    if (!isUserInput(*event)) return false;
    // The window system hands input to a window, which passes it on to the widget it is
    // for: it is judged there. Shortcuts go from the window straight to their actions.
    const bool shortcut =
        event->type() == QEvent::Shortcut || event->type() == QEvent::ShortcutOverride;
    if (!watched->isWidgetType() && !shortcut) return false;
    if (event->type() == QEvent::Close) {
        event->ignore();  // a close event left accepted would close the window anyway
        return true;
    }
    const bool mouse =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    if (!mouse || !isStopButton(watched)) return true;
    auto* m = static_cast<QMouseEvent*>(event);
    if (m->button() != Qt::LeftButton) return true;
    auto* button = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::MouseButtonRelease &&
        button->rect().contains(m->position().toPoint()))
        clicked_ = true;
    return false;
}

}  // namespace valtriq::ui
