/*
 * Puts mouse and key events into Qt's window system queue and returns before they are delivered.
 * The target's top-level window must already have its native window, since the events are
 * addressed to its windowHandle.
 */
#include "tests/ui/WaitingInput.h"

#include <qpa/qwindowsysteminterface.h>
#include <QTest>
#include <QWidget>

namespace valtriq::test {

void clickLater(QWidget& widget) {
    QWidget* window = widget.window();
    const QPointF local = widget.mapTo(window, widget.rect().center());
    const QPointF global = widget.mapToGlobal(widget.rect().center());
    using Q = QWindowSystemInterface;
    // The first button argument is the state after the event, the second the button that changed:
    // the press has the left button down, the release has none.
    Q::handleMouseEvent<Q::AsynchronousDelivery>(window->windowHandle(), local, global,
                                                 Qt::LeftButton, Qt::LeftButton,
                                                 QEvent::MouseButtonPress);
    Q::handleMouseEvent<Q::AsynchronousDelivery>(window->windowHandle(), local, global,
                                                 Qt::NoButton, Qt::LeftButton,
                                                 QEvent::MouseButtonRelease);
}

void typeLater(QWidget& window, Qt::Key key) {
    using Q = QWindowSystemInterface;
    const char ascii = QTest::keyToAscii(key);
    // Key_7 carries the text "7"; a key without a character carries an empty string.
    const QString text = ascii != 0 ? QString(QChar::fromLatin1(ascii)) : QString();
    Q::handleKeyEvent<Q::AsynchronousDelivery>(window.windowHandle(), QEvent::KeyPress, key,
                                               Qt::NoModifier, text);
    Q::handleKeyEvent<Q::AsynchronousDelivery>(window.windowHandle(), QEvent::KeyRelease, key,
                                               Qt::NoModifier, text);
}

}  // namespace valtriq::test
