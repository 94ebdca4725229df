#include "ui/view/ModalDialog.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>

#include "layout/Layouts.h"
#include "model/ButtonRoles.h"
#include "ui/view/Binder.h"
#include "ui/view/WindowView.h"

namespace valtriq::ui {

namespace {

// A window that decides itself when it closes hears Esc as any other key: Qt's own Esc
// must not close it behind the model's back.
class ModelDialog : public QDialog {
  public:
    ModelDialog(QWidget* owner, bool escCloses) : QDialog(owner), escCloses_(escCloses) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!escCloses_ && event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }

  private:
    bool escCloses_;
};

}  // namespace

Answer runModalDialog(Window& dialog, QWidget* owner, const Window::ErrorHandler& errors,
                      PendingRefreshes* refreshes) {
    if (errors) dialog.setErrorHandler(errors);
    const bool generic = dialog.genericButtonRoles;
    ModelDialog box(owner, generic);
    box.setObjectName(QString::fromStdString(dialog.name()));
    // A dialog without a caption shows no title: an empty title would show the
    // application's name in its place.
    box.setWindowTitle(dialog.caption.empty() ? QStringLiteral(" ")
                                              : QString::fromStdString(dialog.caption));
    const layout::FormLayout* layout = layout::dialogLayout(dialog.name());
    WindowView view(dialog, &box, layout);
    PendingRefreshes own;
    Binder binder(view, refreshes ? *refreshes : own);
    Answer answer = Answer::Cancel;
    const auto close = [&answer, &box](Answer a) {
        answer = a;
        box.done(a == Answer::Ok || a == Answer::Yes ? QDialog::Accepted : QDialog::Rejected);
    };
    if (generic) {
        for (const std::string& name : dialog.controlNames()) {
            const Answer role = dialogButtonRole(dialog[name]);
            auto* button = qobject_cast<QAbstractButton*>(view.widget(name));
            if (role == Answer::None || !button) continue;
            // Connected after the binder: the model's click handler runs first.
            QObject::connect(button, &QAbstractButton::clicked, &box,
                             [close, role] { close(role); });
        }
        binder.afterKey = [close](const std::string&, const Key& key) {
            if (key.code == Key::Esc) close(Answer::Cancel);
        };
    }
    if (layout && layout->resizable) {
        box.setMinimumSize(box.size());
    } else {
        box.setFixedSize(box.size());
    }
    dialog.modalStarted(close);
    // The first control that takes the focus starts with it.
    if (dialog.focused().empty()) dialog.dispatch([&] { dialog.focusNext(true); });
    // A window that asked to close while it was being prepared does not show.
    if (dialog.modalResult() == Answer::None) box.exec();
    if (dialog.modalResult() != Answer::None) answer = dialog.modalResult();
    dialog.modalEnded(answer);
    return answer;
}

}  // namespace valtriq::ui
