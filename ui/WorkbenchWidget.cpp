#include "ui/WorkbenchWidget.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

#include "assembly/InstallBehaviour.h"
#include "assembly/OpenWorkbench.h"
#include "controls/Principal.h"
#include "layout/Layouts.h"

namespace valtriq::ui {

using namespace controls::principal;

WorkbenchWidget::WorkbenchWidget(WorkbenchState& state, QWidget* parent)
    : QWidget(parent), io_(this) {
    setObjectName(QStringLiteral("TFormPrincipal"));
    form_ = std::make_unique<TFormPrincipal>(state, io_);
    installBehaviour(*form_);
    static const layout::FormLayout layout = layout::mainWindowLayout();
    // The panels that are not shown at start get their insides when first shown.
    view_ = std::make_unique<WindowView>(form_->w, this, &layout, WindowView::Build::WhenShown);
    binder_ = std::make_unique<Binder>(*view_, io_.refreshes());
    // The status a person must see while a long operation runs is on screen at once: the
    // status panel, the status line and the run's status label.
    binder_->refreshAtOnce({Panel1, kStatusLine, Label8});
    QWidget* line = view_->widget(kStatusLine);
    if (auto* l = qobject_cast<QLabel*>(line)) {
        l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        l->setIndent(6);
    }
    setMinimumSize(layout.width, layout.height);
    if (parent) {
        auto* frame = new FormFrame(this, parent);
        if (line) {
            // Under the form, in the frame's strip; the form gives up the line's room.
            frame->dock(line);
            form_->w.modify(kStatusLine, [](Control& c) { c.left = c.top = 0; });
            setMinimumSize(layout.width, layout.height - line->height());
            resize(minimumSize());
        }
        frame_ = frame;
    }
    form_->FormCreate();
    io_.setErrorHandler([this](const std::exception& e) { form_->HandleException(e); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive) {
            wasInactive_ = true;
            return;
        }
        if (wasInactive_ && shownOnce_ && isVisible() && isActiveWindow()) activate();
        wasInactive_ = false;
    });
}

WorkbenchWidget::~WorkbenchWidget() = default;

void WorkbenchWidget::setVisible(bool visible) {
    // Hiding the form alone would leave an empty frame over the host.
    if (frame_) frame_->setVisible(visible);
    QWidget::setVisible(visible);
}

void WorkbenchWidget::activate() {
    activateWorkbench(*form_);
}

void WorkbenchWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Stands before the early return so that the model's focus is shown again at each showing, not
    // just the first.
    binder_->showModelFocus();
    if (shownOnce_) return;
    shownOnce_ = true;
    // From the event loop, as the host's window system delivers the activation.
    QTimer::singleShot(0, this, [this] { activate(); });
}

void WorkbenchWidget::closeEvent(QCloseEvent* event) {
    form_->w.dispatch([this] { form_->FormClose(); });
    // Accepted whatever FormClose did, so the form cannot refuse to close here.
    event->accept();
}

}  // namespace valtriq::ui
