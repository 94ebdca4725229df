#pragma once
// The workbench window on screen: the main form with its behaviour installed, a widget
// for every control of its window model, the binder between them, and the Qt side of
// the interaction. Inside a host window it stands in a frame that fills the host's window,
// scrolls the form when there is too little room and keeps its status line in sight.
//
// The form's activation runs once the window has been shown (from the event loop, so
// its errors go to the form's error handler) and again whenever the application comes
// back to the front with the host window active. The form's own dialogs and message
// boxes are not another application, so closing them does not activate it again.

#include <memory>

#include <QPointer>
#include <QWidget>

#include "controls/Principal.h"
#include "ui/FormFrame.h"
#include "ui/view/Binder.h"
#include "ui/view/QtInteraction.h"
#include "ui/view/WindowView.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::ui {

class WorkbenchWidget : public QWidget {
  public:
    // Creates the form (its creation event included) inside the parent.
    WorkbenchWidget(WorkbenchState& state, QWidget* parent);
    ~WorkbenchWidget() override;

    TFormPrincipal& form() { return *form_; }
    WindowView& view() { return *view_; }
    QtInteraction& interaction() { return io_; }
    Binder& binder() { return *binder_; }
    // The frame inside the host's window; nullptr for a form shown on its own.
    FormFrame* frame() const { return frame_; }
    // Runs the activation event inside the form's error boundary.
    void activate();
    // The frame comes and goes with the form.
    void setVisible(bool visible) override;

    static constexpr id::Label kStatusLine = controls::principal::StatusBar1;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QtInteraction io_;
    std::unique_ptr<TFormPrincipal> form_;
    std::unique_ptr<WindowView> view_;
    std::unique_ptr<Binder> binder_;
    QPointer<FormFrame> frame_;
    bool shownOnce_ = false;
    bool wasInactive_ = false;
};

}  // namespace valtriq::ui
