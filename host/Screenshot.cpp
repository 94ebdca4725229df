/*
 * Opens the workbench, enters a product code by simulated key presses if one is given, and saves
 * the host window as a picture. takeScreenshot() starts a timer that closes modal windows and then
 * waits in settle(), whose nested event loop lets that timer, the paints and the plug-in's own
 * work run. The application's main loop is not needed for this.
 */
#include "host/Screenshot.h"

#include <cstdio>

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>

#include "controls/Principal.h"
#include "host/ControlName.h"
#include "host/HostWindow.h"

namespace valtriq::host {

namespace {

constexpr int kSettleMs = 1500;

void settle() {
    QEventLoop loop;
    QTimer::singleShot(kSettleMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// Key presses into the product-code box, one character after the other, then Enter.
bool typeCode(QWidget* workbench, const QString& code) {
    auto* box = workbench
                    ? workbench->findChild<QLineEdit*>(objectName(controls::principal::eCodigo))
                    : nullptr;
    if (!box) return false;
    box->setFocus();
    const auto press = [box](int key, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(box, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(box, &up);
    };
    // A character's code doubles as its key code: '7' is 0x37, the value of Qt::Key_7. The text
    // sent along is what the box inserts.
    for (const QChar c : code) press(c.unicode(), QString(c));
    press(Qt::Key_Return, QStringLiteral("\r"));
    return true;
}

}  // namespace

int takeScreenshot(HostWindow& window, const QString& file, const QString& typedCode) {
    int messages = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&messages] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            std::fprintf(stderr, "qzv-host: message: %s\n", qPrintable(box->text()));
            ++messages;
        }
        modal->close();
    });
    // Started before the plug-in opens, since a modal box run from openPlugin() would otherwise
    // hold that call until somebody closed it.
    closer.start(100);
    window.openPlugin();
    settle();
    QWidget* workbench =
        window.centralArea()->findChild<QWidget*>(QStringLiteral("TFormPrincipal"));
    const bool opened = workbench && workbench->isVisible();
    // With the picture written, one box at opening and two during the load return 1; none at
    // opening and two during the load return 0.
    const int openingMessages = messages;
    if (opened && !typedCode.isEmpty()) {
        if (!typeCode(workbench, typedCode)) ++messages;
        settle();
        messages = openingMessages;  // the load's own boxes are part of what it shows
    }
    closer.stop();

    const QString path = QFileInfo(file).absoluteFilePath();
    if (!window.grab().save(path, "PNG")) {
        std::fprintf(stderr, "qzv-host: cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("Screenshot of the host with %s written to %s\n",
                opened ? "the open workbench" : "no workbench", qPrintable(path));
    return opened && messages == 0 ? 0 : 1;
}

}  // namespace valtriq::host
