// The workbench's view inside the host's window: the native Windows view of the form
// (ui/windows/Workbench.h). Once shown it belongs to its window: when the host's window goes,
// the form closes and the view is deleted with it.

#include "assembly/InstallBehaviour.h"
#include "plugin/windows/WorkbenchView.h"
#include "ui/windows/Workbench.h"

namespace valtriq::plugin {

namespace {

class NativeView : public WorkbenchView {
  public:
    NativeView(WorkbenchState& state, HWND parent)
        : workbench_(std::make_unique<win::Workbench>(state, parent)) {}
    TFormPrincipal& form() override { return workbench_->form(); }
    std::optional<LaidOutWidths> laidOut() const override { return workbench_->laidOut(); }
    void setCaption(const std::string& caption) override { workbench_->setCaption(caption); }
    win::Workbench& workbench() { return *workbench_; }

  protected:
    void show() override { workbench_->show(); }

  private:
    std::unique_ptr<win::Workbench> workbench_;
};

}  // namespace

void WorkbenchView::showAndKeep(std::unique_ptr<WorkbenchView> view) {
    view->show();
    auto* native = static_cast<NativeView*>(view.release());
    native->workbench().onGone = [native] { delete native; };
}

std::unique_ptr<WorkbenchView> makeWorkbenchView(WorkbenchState& state, HWND parent) {
    return std::make_unique<NativeView>(state, parent);
}

}  // namespace valtriq::plugin
