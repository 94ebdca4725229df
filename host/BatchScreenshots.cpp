/*
 * Takes a batch through the plug-in's own windows with nobody present and photographs them on the
 * way. takeBatchScreenshots() presses one button on the workbench, and that click returns only
 * when the batch's windows have closed. Meanwhile BatchDriver, woken by a timer in whichever event
 * loop is running, looks at the active modal widget and answers it. Its public fields collect what
 * happened and become the exit status once the click is back, so the driver has to exist before
 * the plug-in is opened.
 */
#include "host/BatchScreenshots.h"

#include <cstdio>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "controls/Config.h"
#include "controls/Lote.h"
#include "controls/Principal.h"
#include "host/ControlName.h"
#include "host/HostWindow.h"

namespace valtriq::host {

using namespace controls::lote;

namespace {

constexpr int kOpenMs = 1500;
constexpr int kSettleMs = 500;

// Waits in a nested event loop, so timers, paints and the driver's polling go on meanwhile. The
// wait can outlast `ms`: if a dialog is run with exec() from inside this loop, the loop ends only
// after that exec() has returned.
void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool writePicture(QWidget& widget, const QString& file, const char* what) {
    const QString path = QFileInfo(file).absoluteFilePath();
    if (!widget.grab().save(path, "PNG")) {
        std::fprintf(stderr, "qzv-host: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("Screenshot of %s written to %s\n", what, qPrintable(path));
    return true;
}

// Refuses a disabled button, because QAbstractButton::click() does nothing on one and the caller
// would take the press as done. click() runs the connected slots directly: when one of them opens
// a dialog with exec(), true comes back only after that dialog has closed.
bool click(QWidget& window, id::Button name) {
    auto* button = window.findChild<QPushButton*>(objectName(name));
    if (!button || !button->isVisible() || !button->isEnabled()) {
        std::fprintf(stderr, "qzv-host: \"%s\" cannot be pressed in %s\n",
                     std::string(name.name()).c_str(), qPrintable(window.objectName()));
        return false;
    }
    button->click();
    return true;
}

int rowsOf(QWidget& list) {
    auto* grid = list.findChild<QTableView*>(objectName(DBGrid1));
    return grid && grid->model() ? grid->model()->rowCount() : 0;
}

// The rows whose "Gravado" shows `mark`.
int rowsMarked(QWidget& list, const QString& mark) {
    auto* grid = list.findChild<QTableView*>(objectName(DBGrid1));
    const QAbstractItemModel* model = grid ? grid->model() : nullptr;
    if (!model) return 0;
    int n = 0;
    // The column is found by its heading, not its position. With three rows showing SIMULADO,
    // SIMULADO and something else under that heading, the count for SIMULADO is 2; without the
    // heading it is 0.
    for (int c = 0; c < model->columnCount(); ++c) {
        if (model->headerData(c, Qt::Horizontal).toString() != QLatin1String("Gravado")) continue;
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, c).data().toString() == mark) ++n;
    }
    return n;
}

// Answers the modal boxes and dialogs as they come up, from the event loop, so that those
// shown inside another one's exec() are answered too. What a dialog's answer starts runs
// from a timer of its own: the boxes it shows then still reach this one.
class BatchDriver {
  public:
    explicit BatchDriver(const BatchShots& shots) : shots_(shots) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { poll(); });
        poll_.start(50);
        // Between two rows the run only repaints: the first row done is seen from a timer.
        QObject::connect(&progressWatch_, &QTimer::timeout, [this] { watchProgress(); });
    }

    void watchProgressOf(HostWindow& window) { host_ = &window; }

    bool listShown = false;
    int listRows = 0;
    bool listWritten = false;
    bool simulated = false;
    bool progressWritten = false;
    bool resultWritten = false;
    int resultRows = 0;
    int resultSimulated = 0;  // its rows marked "SIMULADO"
    int messages = 0;         // the ones nobody expected
    bool failed = false;

  private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == handled_ || !modal->isVisible()) return;
        // Remembered so that the next ticks, 50 ms apart, leave the same dialog alone. Another
        // dialog in between replaces it, so a window that returns to the front is looked at again;
        // listShown and resultSeen_ keep its work from starting twice.
        handled_ = modal;
        // Message boxes and file dialogs are QDialogs too, so both are tested before the general
        // case, which rejects.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            answer(*box);
            return;
        }
        const QString name = modal->objectName();
        QPointer<QWidget> dialog(modal);
        if (name == QLatin1String("TFrmLote")) {
            // The list window comes back to the front each time a box over it closes.
            if (!listShown) {
                listShown = true;
                // The dialog is also the timer's context object: if it is destroyed first, the
                // call is dropped and the pointer is not dereferenced.
                QTimer::singleShot(0, modal, [this, dialog] { importInto(*dialog); });
            } else if (simulated && !resultWritten && !resultSeen_) {
                // The result window is matched by the same object name as the list, so order tells
                // them apart: it is the next one picked up after `simulated` was set. The flag is
                // set here, not after the picture, since showResult() runs the event loop while it
                // waits.
                resultSeen_ = true;
                QTimer::singleShot(0, modal, [this, dialog] { showResult(*dialog); });
            }
        } else if (name == QLatin1String("TFormConfig")) {
            QTimer::singleShot(
                0, modal, [this, dialog] { failed |= !click(*dialog, controls::config::btOk); });
        } else if (auto* files = qobject_cast<QFileDialog*>(modal); files && sheetGiven_) {
            // Back after the sheet was given: the dialog did not take it.
            std::fprintf(stderr, "qzv-host: the file choice did not take %s\n",
                         qPrintable(shots_.sheet));
            failed = true;
            QTimer::singleShot(0, files, [files] { files->reject(); });
        } else if (files) {
            sheetGiven_ = true;
            // Typed into the name box, as a person would: selectFile() leaves a box that
            // has the focus alone.
            auto* nameBox = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            const QString sheet = QFileInfo(shots_.sheet).absoluteFilePath();
            QTimer::singleShot(0, files, [files, nameBox, sheet] {
                if (nameBox) nameBox->setText(sheet);
                // QDialog's accept is the public face of the file dialog's own.
                static_cast<QDialog*>(files)->accept();
            });
        } else if (auto* other = qobject_cast<QDialog*>(modal)) {
            std::fprintf(stderr, "qzv-host: dialog %s closed\n", qPrintable(name));
            ++messages;
            QTimer::singleShot(0, other, [other] { other->reject(); });
        }
    }

    void answer(QMessageBox& box) {
        const QString text = box.text();
        QString press;
        if (text == QStringLiteral("Gostaria de salvar os preços anteriores?")) {
            press = QStringLiteral("Não");
        } else if (text.startsWith(QStringLiteral("Deseja simular o cálculo de todos os"))) {
            press = QStringLiteral("Sim");
        } else {
            std::fprintf(stderr, "qzv-host: message: %s\n", qPrintable(text));
            ++messages;
        }
        // An unexpected box, or an expected one without a button of exactly that label, gets its
        // escape button; if there is none, reject() closes it. Only the unexpected one counts as a
        // message.
        QAbstractButton* button = box.escapeButton();
        for (QAbstractButton* b : box.buttons())
            if (b->text() == press) button = b;
        if (button) {
            button->click();
        } else {
            box.reject();
        }
    }

    void importInto(QWidget& list) {
        // poll() answers the dialogs this click opens while the click is still on the stack, so
        // the rows can be counted after it. If the button cannot be pressed, the list is closed,
        // or the workbench click behind it would go on waiting.
        if (!click(list, Button1)) {
            failed = true;
            click(list, btFechar);
            return;
        }
        settle(kSettleMs);
        listRows = rowsOf(list);
        listWritten = writePicture(list, shots_.list, "the batch list after the import");
        if (!shots_.result.isEmpty() && listRows > 0) {
            simulated = click(list, btSimular);
            // An interval of 0 fires as soon as pending window events are handled, which suits the
            // short moment between two rows.
            if (simulated && !shots_.progress.isEmpty()) progressWatch_.start(0);
        }
        if (!simulated) click(list, btFechar);
    }

    void watchProgress() {
        auto* bar =
            host_ ? host_->findChild<QProgressBar*>(objectName(controls::principal::eProgressBar))
                  : nullptr;
        auto* status = host_
                           ? host_->findChild<QLabel*>(objectName(controls::principal::StatusBar1))
                           : nullptr;
        // The status line counts the rows done once the first one is: the window is then
        // painted between two rows.
        if (!bar || !bar->isVisible() || !status ||
            !status->text().startsWith(QStringLiteral("Registro ")))
            return;
        progressWatch_.stop();
        progressWritten = writePicture(*host_, shots_.progress, "the host window during the run");
    }

    void showResult(QWidget& result) {
        // settle() turns the event loop, where a watch still running could photograph the host
        // after the run instead of during it.
        progressWatch_.stop();
        settle(kSettleMs);
        resultRows = rowsOf(result);
        resultSimulated = rowsMarked(result, QStringLiteral("SIMULADO"));
        resultWritten = writePicture(result, shots_.result, "the result of the dry run");
        click(result, btFechar);
    }

    BatchShots shots_;
    QTimer poll_;
    QTimer progressWatch_;
    // A QPointer becomes null when its widget is destroyed, so a later dialog that gets the same
    // address is still seen as new.
    QPointer<QWidget> handled_;
    QPointer<HostWindow> host_;
    bool resultSeen_ = false;
    bool sheetGiven_ = false;
};

}  // namespace

int takeBatchScreenshots(HostWindow& window, const BatchShots& shots) {
    BatchDriver driver(shots);
    driver.watchProgressOf(window);
    window.openPlugin();
    settle(kOpenMs);
    QWidget* workbench =
        window.centralArea()->findChild<QWidget*>(QStringLiteral("TFormPrincipal"));
    if (!workbench || !workbench->isVisible()) {
        std::fprintf(stderr, "qzv-host: the workbench did not open\n");
        return 1;
    }
    // "Automático": the list window, the import, the run and its result all happen inside.
    if (!click(*workbench, controls::principal::Button5)) return 1;
    if (!driver.listShown) {
        std::fprintf(stderr, "qzv-host: the batch list did not open\n");
        return 1;
    }
    std::printf("The batch list held %d rows after the import", driver.listRows);
    if (driver.simulated)
        std::printf(", the result of the dry run %d, %d of them SIMULADO", driver.resultRows,
                    driver.resultSimulated);
    std::printf("\n");
    // With a list and a result file but no progress file, listWritten and resultWritten decide.
    // Without a result file the list picture is enough, even if a progress file was named, as
    // there is no run to watch.
    const bool pictures =
        driver.listWritten && (shots.result.isEmpty() || driver.resultWritten) &&
        (shots.result.isEmpty() || shots.progress.isEmpty() || driver.progressWritten);
    const bool ok = pictures && !driver.failed && driver.listRows > 0 && driver.messages == 0;
    return ok ? 0 : 1;
}

}  // namespace valtriq::host
