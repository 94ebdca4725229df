#include "ui/view/QtInteraction.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/view/ModalDialog.h"
#include "ui/view/WidgetSync.h"

namespace valtriq::ui {

namespace {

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
    box.setDefaultButton(yes ? yes : ok);
    // The wait cursor must not hide the box's buttons.
    const bool wasWaiting = waiting_;
    if (wasWaiting) setWaitCursor(false);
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
    return runModalDialog(dialog, owner_ ? owner_->window() : nullptr, errors_);
}

void QtInteraction::beep(int) {
    QApplication::beep();
}

void QtInteraction::setWaitCursor(bool wait) {
    if (wait == waiting_) return;
    waiting_ = wait;
    if (wait) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void QtInteraction::processPendingMessages() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace valtriq::ui
