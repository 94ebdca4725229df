#include "host/OpenAndExit.h"

#include <cstdio>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "host/HostWindow.h"

namespace valtriq::host {

namespace {

// Counts the paints of the workbench.
class PaintCount : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

int openAndExitWhenShown(HostWindow& window) {
    int messages = 0;
    // A message box would wait for a person: it is noted and closed.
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
    PaintCount painted;
    QPointer<QWidget> workbench;
    QTimer::singleShot(0, &window, [&] {
        window.openPlugin();
        workbench = window.centralArea()->findChild<QWidget*>(QStringLiteral("TFormPrincipal"));
        if (!workbench) {
            QApplication::exit(1);
            return;
        }
        workbench->installEventFilter(&painted);
        // The workbench queued its activation when it was shown: what is queued now runs
        // after it, and the paints still waiting then are delivered before the end.
        QTimer::singleShot(0, &window, [] {
            QCoreApplication::processEvents();
            QApplication::exit(0);
        });
    });
    const int status = QApplication::exec();
    const bool shown = workbench && workbench->isVisible() && painted.paints > 0;
    return status == 0 && shown && messages == 0 ? 0 : 1;
}

}  // namespace valtriq::host
