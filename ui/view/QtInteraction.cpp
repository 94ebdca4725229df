#include "ui/view/QtInteraction.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "ui/view/ModalDialog.h"
#include "ui/view/WidgetSync.h"

namespace valtriq::ui {

namespace {

// The folder a file choice starts in. A folder that is not there yet (the list folder before
// the first list is saved) would be taken as a file name in its parent: the choice starts in
// the nearest folder that is there instead.
QString startingFolder(const std::string& folder) {
    if (folder.empty()) return {};
    QString path = QDir(QString::fromStdString(folder)).absolutePath();
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path) return {};
        path = parent;
    }
    return path;
}

QMessageBox::Icon iconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

Answer QtInteraction::showMessage(const Message& message) {
    QMessageBox box(owner_ ? owner_->window() : nullptr);
    box.setObjectName(QStringLiteral("message"));
    box.setIcon(iconOf(message.icon));
    box.setWindowTitle(
        QString::fromStdString(message.caption.empty() ? kMessageTitle : message.caption));
    box.setText(displayText(message.text));  // the host's texts break lines with CR
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    switch (message.buttons) {
        case MessageButtons::Ok:
            ok = box.addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
            box.setEscapeButton(ok);
            break;
        case MessageButtons::YesNo:
            yes = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
            box.setEscapeButton(no);
            break;
        case MessageButtons::OkCancel:
            ok = box.addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
            cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
            box.setEscapeButton(cancel);
            break;
    }
    QPushButton* preselected = yes ? yes : ok;
    if (message.defaultAnswer == Answer::No && no) preselected = no;
    if (message.defaultAnswer == Answer::Cancel && cancel) preselected = cancel;
    box.setDefaultButton(preselected);
    // The wait cursor must not hide the box's buttons.
    const bool wasWaiting = waiting_;
    if (wasWaiting) setWaitCursor(false);
    const PendingRefreshes::NestedLoop nested(&refreshes_);
    box.exec();
    if (wasWaiting) setWaitCursor(true);
    const auto* clicked = box.clickedButton();
    if (clicked == yes && yes) return Answer::Yes;
    if (clicked == no && no) return Answer::No;
    if (clicked == cancel && cancel) return Answer::Cancel;
    if (message.buttons == MessageButtons::YesNo) return Answer::No;
    if (message.buttons == MessageButtons::OkCancel && clicked != ok) return Answer::Cancel;
    return Answer::Ok;
}

Answer QtInteraction::showModal(Window& dialog) {
    const PendingRefreshes::NestedLoop nested(&refreshes_);
    return runModalDialog(dialog, dialogParent(), errors_, &refreshes_);
}

QWidget* QtInteraction::dialogParent() const {
    // A dialog opened from a dialog stands over it, not behind it over the main window.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return owner_ ? owner_->window() : nullptr;
}

std::optional<std::string> QtInteraction::chooseFile(const FileChoice& choice, bool save) {
    QFileDialog box(dialogParent(), QString::fromStdString(choice.title),
                    startingFolder(choice.folder));
    box.setObjectName(save ? QStringLiteral("fileSave") : QStringLiteral("fileOpen"));
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const std::string& f : choice.filters) filters << QString::fromStdString(f);
    if (!filters.isEmpty()) box.setNameFilters(filters);
    if (!choice.defaultExtension.empty())
        box.setDefaultSuffix(QString::fromStdString(choice.defaultExtension));
    if (!choice.proposedName.empty()) box.selectFile(QString::fromStdString(choice.proposedName));
    const bool wasWaiting = waiting_;
    if (wasWaiting) setWaitCursor(false);
    const PendingRefreshes::NestedLoop nested(&refreshes_);
    const int result = box.exec();
    if (wasWaiting) setWaitCursor(true);
    if (result != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
    return box.selectedFiles().front().toStdString();
}

std::optional<std::string> QtInteraction::chooseFileToOpen(const FileChoice& choice) {
    return chooseFile(choice, false);
}

std::optional<std::string> QtInteraction::chooseFileToSave(const FileChoice& choice) {
    return chooseFile(choice, true);
}

std::optional<std::string> QtInteraction::askText(const TextQuery& query) {
    QInputDialog box(dialogParent());
    box.setObjectName(QStringLiteral("textQuery"));
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(QString::fromStdString(query.caption));
    box.setLabelText(QString::fromStdString(query.prompt));
    box.setTextValue(QString::fromStdString(query.initial));
    box.setOkButtonText(QStringLiteral("Ok"));
    box.setCancelButtonText(QStringLiteral("Cancelar"));
    const PendingRefreshes::NestedLoop nested(&refreshes_);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue().toStdString();
}

std::optional<int> QtInteraction::popupMenu(const PopupMenu& menu) {
    const QString anchorName = QString::fromStdString(menu.anchor);
    QWidget* anchor = nullptr;
    if (QWidget* front = dialogParent()) anchor = front->findChild<QWidget*>(anchorName);
    QMenu popup(anchor ? anchor : dialogParent());
    popup.setObjectName(QStringLiteral("popup:") + anchorName);
    for (const std::string& item : menu.items) popup.addAction(QString::fromStdString(item));
    const QPoint at = anchor ? anchor->mapToGlobal(QPoint(0, anchor->height())) : QCursor::pos();
    const PendingRefreshes::NestedLoop nested(&refreshes_);
    QAction* chosen = popup.exec(at);
    if (!chosen) return std::nullopt;
    const int index = static_cast<int>(popup.actions().indexOf(chosen));
    return index < 0 ? std::nullopt : std::optional<int>(index);
}

bool QtInteraction::within(const QElapsedTimer& since) const {
    return repaintInterval_.count() > 0 && since.isValid() &&
           !since.hasExpired(repaintInterval_.count());
}

bool QtInteraction::stopRequested() {
    // A run asks between two of its rows, and a row is quicker than painting the window its
    // load and save changed: the input that waits is delivered, and the window painted,
    // once the repaint interval has passed since the last poll.
    if (within(sincePolled_)) return false;
    const PendingRefreshes::NestedLoop nested(&refreshes_);
    const bool stop = stopPoll_.poll();
    sincePolled_.start();
    unpainted_ = false;  // the poll painted what was pending
    return stop;
}

void QtInteraction::beep(int) {
    QApplication::beep();
}

void QtInteraction::setWaitCursor(bool wait) {
    if (wait == waiting_) return;
    waiting_ = wait;
    if (wait) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // An operation that shows the wait cursor may take long: when nothing has been
        // painted since the event loop woke up for it, what it writes next is painted at
        // once, not left unseen while a slow step runs.
        if (unpainted_) {
            sinceProcessed_.invalidate();
            sincePolled_.invalidate();  // and its first step's end is polled
        }
    } else {
        QApplication::restoreOverrideCursor();
    }
}

QtInteraction::QtInteraction(QWidget* owner) : owner_(owner) {
    // The event loop wakes up for the person's input: an operation starts then.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &awakeWatch_, [this] {
            sinceProcessed_.start();
            unpainted_ = true;
        });
}

void QtInteraction::processPendingMessages() {
    if (within(sinceProcessed_)) return;
    const PendingRefreshes::NestedLoop nested(&refreshes_);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceProcessed_.start();
    unpainted_ = false;
}

}  // namespace valtriq::ui
