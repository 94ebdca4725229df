#include "ui/view/Binder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>

#include "ui/view/KeyMapping.h"
#include "ui/view/WidgetFactory.h"
#include "ui/view/WidgetSync.h"

namespace valtriq::ui {

Binder::Binder(WindowView& view, QObject* parent)
    : QObject(parent),
      view_(view),
      model_(view.model()),
      own_(std::make_unique<PendingRefreshes>()),
      refreshes_(*own_) {
    bind();
}

Binder::Binder(WindowView& view, PendingRefreshes& shared, QObject* parent)
    : QObject(parent), view_(view), model_(view.model()), refreshes_(shared) {
    bind();
}

void Binder::bind() {
    for (const auto& [name, widget] : view_.widgets()) connectWidget(name, widget);
    // The widgets made when a container is first shown are bound as they come.
    view_.onBuilt = [this](const std::vector<std::string>& names) {
        for (const std::string& name : names) connectWidget(name, view_.widget(name));
        for (const std::string& name : names) refresh(name);
    };
    refreshes_.attach(this);
    model_.setObserver(this);
    if (model_.dispatching()) dispatchStarted();
    refreshAll();
}

Binder::~Binder() {
    view_.onBuilt = nullptr;
    model_.setObserver(nullptr);
    refreshes_.detach(this);
    if (inEvent_) refreshes_.eventEnded();
}

void Binder::dispatchStarted() {
    if (inEvent_) return;
    inEvent_ = true;
    refreshes_.eventStarted();
}

void Binder::dispatchEnded() {
    if (!inEvent_) return;
    inEvent_ = false;
    refreshes_.eventEnded();
}

void Binder::refreshPending() {
    // Refreshing sets no model control, but a widget resized on the way may move anchored
    // controls: what changes meanwhile is taken in the same pass.
    while (!pending_.empty()) {
        std::vector<std::string> names;
        names.swap(pending_);
        pendingNames_.clear();
        for (const std::string& name : names) refresh(name);
    }
    if (focusPending_) {
        focusPending_ = false;
        showModelFocus();
    }
}

void Binder::refreshAll() {
    for (const std::string& name : model_.controlNames()) refresh(name);
}

void Binder::refresh(const std::string& name) {
    QWidget* w = view_.widget(name);
    if (!w) return;
    const Control& c = model_[name];
    applyControl(w, c);
    // A container shown for the first time gets the widgets inside it now.
    if (c.visible && view_.waitsToBeShown(name)) view_.buildWhenShown(name);
    // A field's caption comes and goes with the field.
    auto caption = captions_.find(name);
    if (caption != captions_.end() && caption->second) {
        caption->second->setVisible(c.visible);
        caption->second->setEnabled(c.enabled);
    }
}

void Binder::controlChanged(const Control& control) {
    if (control.transient && !control.text.empty()) expireLater(control);
    if (!refreshes_.holding() || atOnce_.count(control.name) > 0) {
        refresh(control.name);
        return;
    }
    if (pendingNames_.insert(control.name).second) pending_.push_back(control.name);
}

void Binder::expireLater(const Control& control) {
    QTimer*& timer = expiries_[control.name];
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, name = control.name] {
            model_.dispatch([&] { model_.modify(name, [](Control& c) { c.text.clear(); }); });
        });
    }
    timer->start(messageLifetimeMs_);
}

void Binder::focusChanged(const std::string&) {
    // The widget taking the focus may be one whose showing waits too.
    if (refreshes_.holding()) {
        focusPending_ = true;
        return;
    }
    showModelFocus();
}

void Binder::showModelFocus() {
    QWidget* w = view_.widget(model_.focused());
    // The focus inside the control (a grid's cell editor) is the control's: taking it to
    // the control itself would close the editor behind its view's back.
    if (!w || w->hasFocus() || w->isAncestorOf(QApplication::focusWidget())) return;
    ++mirroringFocus_;
    w->setFocus(Qt::OtherFocusReason);
    --mirroringFocus_;
}

void Binder::connectWidget(const std::string& name, QWidget* widget) {
    widget->installEventFilter(this);
    // Found once: a refresh runs at every change of the control.
    if (auto* caption = widget->parentWidget()->findChild<QLabel*>(
            QStringLiteral("caption:") + widget->objectName(), Qt::FindDirectChildrenOnly))
        captions_.emplace(name, caption);
    QPointer<QWidget> guard(widget);
    // After each user event the widget shows what the model made of it (a click the
    // model refused leaves the box as it was).
    const auto resync = [this, name, guard] {
        if (guard) refresh(name);
    };
    if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
        connect(b, &QAbstractButton::clicked, this, [this, name, resync] {
            model_.userClick(name);
            resync();
        });
    } else if (auto* cb = qobject_cast<QComboBox*>(widget)) {
        connect(cb, &QComboBox::activated, this, [this, name, resync](int index) {
            model_.userSelectItem(name, index);
            resync();
        });
    } else if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        // Keys the model owns never reach the widget; what does change its text (a paste,
        // an input method, a drop, Delete) is the model's to take or refuse, and the resync
        // puts a refused text back.
        connect(e, &QLineEdit::textEdited, this, [this, name, resync](const QString& text) {
            model_.userText(name, text.toStdString());
            resync();
        });
    } else if (auto* d = qobject_cast<QDateEdit*>(widget)) {
        connect(d, &QDateEdit::dateChanged, this, [this, name, resync](QDate date) {
            const QString text =
                date == kNoDate ? QString() : date.toString(QStringLiteral("dd/MM/yyyy"));
            model_.userText(name, text.toStdString());
            resync();
        });
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        connect(spin, &QSpinBox::valueChanged, this, [this, name, resync](int value) {
            model_.userText(name, std::to_string(value));
            resync();
        });
    } else if (auto* l = qobject_cast<QListWidget*>(widget)) {
        connect(l, &QListWidget::currentRowChanged, this, [this, name, resync](int row) {
            model_.userSelectItem(name, row);
            resync();
        });
    }
}

void Binder::syncSelection(const std::string& name, QWidget* widget) {
    auto* e = qobject_cast<QLineEdit*>(widget);
    if (!e) return;
    const bool all = !e->text().isEmpty() && e->selectedText() == e->text();
    if (all != model_[name].allSelected)
        model_.modify(name, [all](Control& c) { c.allSelected = all; });
}

bool Binder::keyPressed(const std::string& name, QKeyEvent& event) {
    const std::optional<Key> key = modelKey(event);
    if (!key) return false;
    const ControlKind kind = model_[name].kind;
    if (!modelHearsKey(kind, *key)) return false;
    syncSelection(name, view_.widget(name));
    model_.userKey(name, *key);
    if (key->code == Key::Tab && model_.focused() == name) {
        const bool forward = event.key() != Qt::Key_Backtab;
        model_.dispatch([&] { model_.focusNext(forward); });
    }
    showModelFocus();
    if (afterKey) afterKey(name, *key);
    return modelOwnsKey(kind, *key);
}

void Binder::focusEntered(const std::string& name, Qt::FocusReason reason) {
    if (mirroringFocus_ > 0 || model_.focused() == name) return;
    // Only a person moves the focus with the mouse or a shortcut; Qt moving it on its own
    // (a window activated, the focused widget hidden) is no event of the model's.
    if (reason != Qt::MouseFocusReason && reason != Qt::ShortcutFocusReason) return;
    // Qt delivers the focus of a click before the press itself, which then puts the caret:
    // the model must not select the text the click is about to place the caret in.
    model_.userFocus(name, reason == Qt::MouseFocusReason ? FocusBy::Mouse : FocusBy::Keyboard);
    showModelFocus();
}

bool Binder::clickedWithoutSignal(QWidget* widget, const QMouseEvent& event) const {
    // Buttons and lists report their clicks by signal.
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
        qobject_cast<QListWidget*>(widget) || qobject_cast<QAbstractSpinBox*>(widget))
        return false;
    const QPoint pos = event.position().toPoint();
    if (event.button() != Qt::LeftButton || !widget->rect().contains(pos)) return false;
    // A release that a label passed on to its group is the label's click, not the group's.
    for (QWidget* hit = widget->childAt(pos); hit && hit != widget; hit = hit->parentWidget())
        if (model_.has(hit->objectName().toStdString())) return false;
    return true;
}

bool Binder::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    const std::string name = widget->objectName().toStdString();
    if (!model_.has(name)) return false;
    switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(name, static_cast<QKeyEvent&>(*event));
        case QEvent::FocusIn:
            focusEntered(name, static_cast<QFocusEvent*>(event)->reason());
            return false;
        case QEvent::MouseButtonPress:
            model_.userMouseDown(name);
            return false;
        case QEvent::MouseButtonRelease:
            // The press has put the caret or a selection made with the mouse into an edit;
            // the model is told before the click, so that it does not show its own again.
            syncSelection(name, widget);
            if (clickedWithoutSignal(widget, static_cast<QMouseEvent&>(*event)))
                model_.userClick(name);
            // The host's controls report the click before the release.
            QTimer::singleShot(0, this, [this, name] {
                if (model_.has(name)) model_.userMouseUp(name);
            });
            return false;
        default:
            return false;
    }
}

}  // namespace valtriq::ui
