#pragma once
// The workbench window on screen: the main form with its behaviour installed, a widget
// for every control of its window model, the binder between them, and the Qt side of
// the interaction. It lives as a child of a host window and fills it.
//
// The form's activation runs once the window has been shown (from the event loop, so
// its errors go to the form's error handler) and again whenever the application comes
// back to the front with the host window active. The form's own dialogs and message
// boxes are not another application, so closing them does not activate it again.

#include <memory>

#include <QWidget>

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
    // Runs the activation event inside the form's error boundary.
    void activate();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void fillParent();

    QtInteraction io_;
    std::unique_ptr<TFormPrincipal> form_;
    std::unique_ptr<WindowView> view_;
    std::unique_ptr<Binder> binder_;
    bool shownOnce_ = false;
    bool wasInactive_ = false;
};

}  // namespace valtriq::ui
