/*
 * Wraps a form in a scroll area with a strip below it and keeps the whole as large as the host
 * widget. Resizes reach it through an event filter on the host and on its own strip, since neither
 * is laid out by a layout that knows the other. The host must be a real widget, because the
 * constructor and fillHost use it unchecked.
 */
#include "ui/FormFrame.h"

#include <QApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace valtriq::ui {

FormFrame::FormFrame(QWidget* form, QWidget* host) : QWidget(host) {
    setObjectName(form->objectName() + QStringLiteral("_frame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(form->objectName() + QStringLiteral("_scroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setWidgetResizable(false);
    // Tab and Enter are the form's: the scrolling area itself never takes the focus.
    scroll_->setFocusPolicy(Qt::NoFocus);
    // The scroll area takes over the form as its child, so destroying the frame destroys the form
    // too.
    scroll_->setWidget(form);
    strip_ = new QWidget(this);
    strip_->setObjectName(form->objectName() + QStringLiteral("_strip"));
    strip_->hide();
    layout->addWidget(scroll_, 1);
    layout->addWidget(strip_);
    strip_->installEventFilter(this);
    host->installEventFilter(this);
    fillHost();
    // A field that gets the focus, by the model or a person, is brought into sight.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        QWidget* inside = scroll_->widget();
        if (now && inside && inside->isAncestorOf(now)) scroll_->ensureWidgetVisible(now, 8, 8);
    });
    // The signal comes from inside the form's destruction, so the frame's own deletion is put off
    // to the event loop.
    connect(form, &QObject::destroyed, this, &QObject::deleteLater);
}

void FormFrame::dock(QWidget* line) {
    // Read before setParent, which hides a widget; without it a visible line would vanish when
    // docked.
    const bool shown = !line->isHidden();
    docked_ = line;
    line->setParent(strip_);
    line->move(0, 0);
    line->resize(strip_->width(), line->height());
    line->setVisible(shown);
    strip_->setFixedHeight(line->height());
    strip_->show();
}

void FormFrame::fillHost() {
    if (size() != parentWidget()->size()) resize(parentWidget()->size());
}

bool FormFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == parentWidget()) fillHost();
        if (watched == strip_ && docked_) docked_->resize(strip_->width(), docked_->height());
    }
    // The filter only observes: resize events still reach the host and the strip.
    return QWidget::eventFilter(watched, event);
}

}  // namespace valtriq::ui
