// The floor of the host's start-up: a program that shows an empty Qt main window of the
// host's size and ends once it is painted, measured the way the host is.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace {

class Painted : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* area = new QWidget(&window);
    window.setCentralWidget(area);
    Painted painted;
    area->installEventFilter(&painted);
    window.resize(1040, 820);
    window.show();
    QTimer::singleShot(0, &window, [] {
        QCoreApplication::processEvents();
        QApplication::exit(0);
    });
    const int status = QApplication::exec();
    return status == 0 && painted.paints > 0 ? 0 : 1;
}
