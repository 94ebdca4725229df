#include "ui/view/ModalDialog.h"

#include <QAbstractButton>
#include <QDialog>

#include "ui/view/Binder.h"
#include "ui/view/Placement.h"
#include "ui/view/WindowView.h"

namespace valtriq::ui {

Answer dialogButtonRole(const Control& c) {
    if (c.kind != ControlKind::Button) return Answer::None;
    if (c.name == "btOk" || c.text == "Ok" || c.text == "OK") return Answer::Ok;
    if (c.name == "Button2" || c.name == "btCancelar" || c.text == "Cancelar")
        return Answer::Cancel;
    return Answer::None;
}

Answer runModalDialog(Window& dialog, QWidget* owner, const Window::ErrorHandler& errors) {
    if (errors) dialog.setErrorHandler(errors);
    QDialog box(owner);
    box.setObjectName(QString::fromStdString(dialog.name()));
    box.setWindowTitle(QString::fromStdString(dialog.caption));
    WindowView view(dialog, &box, dialogLayout(dialog.name()));
    Binder binder(view);
    Answer answer = Answer::Cancel;
    for (const std::string& name : dialog.controlNames()) {
        const Answer role = dialogButtonRole(dialog[name]);
        auto* button = qobject_cast<QAbstractButton*>(view.widget(name));
        if (role == Answer::None || !button) continue;
        // Connected after the binder: the model's click handler runs first.
        QObject::connect(button, &QAbstractButton::clicked, &box, [&answer, &box, role] {
            answer = role;
            if (role == Answer::Ok) {
                box.accept();
            } else {
                box.reject();
            }
        });
    }
    binder.afterKey = [&box, &answer](const std::string&, const Key& key) {
        if (key.code == Key::Esc) {
            answer = Answer::Cancel;
            box.reject();
        }
    };
    box.setFixedSize(box.size());
    // The first control that takes the focus starts with it.
    if (dialog.focused().empty()) dialog.dispatch([&] { dialog.focusNext(true); });
    box.exec();
    return answer;
}

}  // namespace valtriq::ui
