#include "ui/WorkbenchWidget.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QTimer>

#include "assembly/InstallBehaviour.h"
#include "assembly/OpenWorkbench.h"
#include "ui/layout/MainLayout.h"

namespace valtriq::ui {

WorkbenchWidget::WorkbenchWidget(WorkbenchState& state, QWidget* parent)
    : QWidget(parent), io_(this) {
    setObjectName(QStringLiteral("TFormPrincipal"));
    form_ = std::make_unique<TFormPrincipal>(state, io_);
    installBehaviour(*form_);
    static const FormLayout layout = mainWindowLayout();
    view_ = std::make_unique<WindowView>(form_->w, this, &layout);
    binder_ = std::make_unique<Binder>(*view_);
    setMinimumSize(layout.width, layout.height);
    form_->FormCreate();
    io_.setErrorHandler([this](const std::exception& e) { form_->HandleException(e); });
    if (parent) {
        parent->installEventFilter(this);
        fillParent();
    }
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive) {
            wasInactive_ = true;
            return;
        }
        if (wasInactive_ && shownOnce_ && isVisible() && isActiveWindow()) activate();
        wasInactive_ = false;
    });
}

WorkbenchWidget::~WorkbenchWidget() {
    if (parentWidget()) parentWidget()->removeEventFilter(this);
}

void WorkbenchWidget::activate() {
    activateWorkbench(*form_);
}

void WorkbenchWidget::fillParent() {
    const QSize room = parentWidget()->size().expandedTo(minimumSize());
    if (size() != room) resize(room);
}

bool WorkbenchWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) fillParent();
    return QWidget::eventFilter(watched, event);
}

void WorkbenchWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    binder_->showModelFocus();
    if (shownOnce_) return;
    shownOnce_ = true;
    // From the event loop, as the host's window system delivers the activation.
    QTimer::singleShot(0, this, [this] { activate(); });
}

void WorkbenchWidget::closeEvent(QCloseEvent* event) {
    form_->w.dispatch([this] { form_->FormClose(); });
    event->accept();
}

}  // namespace valtriq::ui
