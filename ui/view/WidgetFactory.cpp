/*
 * Turns a model control into the Qt widget that suits its kind and names the widget after the
 * control. createWidget leaves the choice to make, then sets the object name; text, colours and
 * state are not set here but come later through applyControl. Two kinds get an extra widget inside
 * them: a panel holds a caption label that applyText finds by its name, and a scroll box holds an
 * area that childArea hands out as the parent for its children.
 */
#include "ui/view/WidgetFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableView>

#include <limits>

namespace valtriq::ui {

namespace {

QWidget* make(const Control& c, QWidget* parent) {
    switch (c.kind) {
        case ControlKind::Edit:
            return new QLineEdit(parent);
        case ControlKind::NumberEdit: {
            auto* e = new QLineEdit(parent);
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return e;
        }
        case ControlKind::DateEdit: {
            auto* d = new QDateEdit(parent);
            d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            d->setCalendarPopup(true);
            // An empty date shows as a blank: the lowest date stands for it.
            d->setMinimumDate(kNoDate);
            // Qt takes an empty special text to mean there is none, so a space is used; without it
            // kNoDate would read 01/01/1900.
            d->setSpecialValueText(QStringLiteral(" "));
            return d;
        }
        case ControlKind::Label:
            return new QLabel(parent);
        case ControlKind::CheckBox:
            return new QCheckBox(parent);
        case ControlKind::RadioButton: {
            // The model keeps one button per parent ticked; Qt's own exclusivity would
            // refuse the model's "none ticked".
            auto* r = new QRadioButton(parent);
            r->setAutoExclusive(false);
            return r;
        }
        case ControlKind::ComboBox:
            return new QComboBox(parent);  // a drop-down list: not editable
        case ControlKind::Button: {
            auto* b = new QPushButton(parent);
            // In a dialog an auto-default button can be clicked by Enter pressed in another field.
            b->setAutoDefault(false);
            return b;
        }
        case ControlKind::Panel: {
            // A panel shows its caption in the middle, under whatever it holds.
            auto* f = new QFrame(parent);
            f->setFrameShape(QFrame::StyledPanel);
            auto* caption = new QLabel(f);
            // applyText looks the label up by this exact suffix, so the two must change together.
            caption->setObjectName(QString::fromStdString(c.name + "_caption"));
            caption->setAlignment(Qt::AlignCenter);
            auto* layout = new QHBoxLayout(f);
            layout->setContentsMargins(2, 2, 2, 2);
            layout->addWidget(caption);
            return f;
        }
        case ControlKind::GroupBox:
            return new QGroupBox(parent);
        case ControlKind::ScrollBox: {
            auto* s = new QScrollArea(parent);
            auto* inside = new QWidget;
            inside->setObjectName(QString::fromStdString(c.name + "_area"));
            // The scroll area becomes the owner of the inner widget, which was made without a
            // parent.
            s->setWidget(inside);
            s->setWidgetResizable(false);
            return s;
        }
        case ControlKind::ProgressBar:
            return new QProgressBar(parent);
        case ControlKind::ListBox:
            return new QListWidget(parent);
        case ControlKind::Grid:
            return new QTableView(parent);  // its table model comes with the window's rows
        case ControlKind::SpinEdit: {
            auto* s = new QSpinBox(parent);
            // Qt's own range is 0 to 99 and setValue clamps to it, so a model value of 250 would
            // show as 99.
            s->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            s->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return s;
        }
    }
    // A kind not handled above would still yield a widget, so createWidget has no null to deal
    // with.
    return new QWidget(parent);
}

}  // namespace

QWidget* createWidget(const Control& control, QWidget* parent) {
    QWidget* w = make(control, parent);
    w->setObjectName(QString::fromStdString(control.name));
    return w;
}

QWidget* childArea(QWidget* container) {
    if (auto* s = qobject_cast<QScrollArea*>(container)) return s->widget();
    return container;
}

}  // namespace valtriq::ui
