#include "host/Screenshot.h"

#include <cstdio>

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>

#include "host/HostWindow.h"

namespace valtriq::host {

namespace {

constexpr int kSettleMs = 1500;

}  // namespace

int takeScreenshot(HostWindow& window, const QString& file) {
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
    closer.start(100);
    window.openPlugin();
    QEventLoop settle;
    QTimer::singleShot(kSettleMs, &settle, &QEventLoop::quit);
    settle.exec();
    closer.stop();

    const QWidget* workbench =
        window.centralArea()->findChild<QWidget*>(QStringLiteral("TFormPrincipal"));
    const bool opened = workbench && workbench->isVisible();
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
