// NOT the Windows window: it stands in for the native view until that is built. The
// workbench is made, opened and activated exactly as with a window, its messages come up as
// Windows message boxes, but nothing else is shown and nothing can be typed into it; it
// stays open until the process ends.

#include <vector>

#include "assembly/InstallBehaviour.h"
#include "plugin/windows/MessageBox.h"
#include "plugin/windows/WorkbenchView.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::plugin {

namespace {

// Message boxes for real; a dialog, a file choice or a question for text has no window to
// show in and is cancelled.
class MessageBoxInteraction : public Interaction {
  public:
    explicit MessageBoxInteraction(HWND owner) : owner_(owner) {}
    Answer showMessage(const Message& message) override { return showMessageBox(owner_, message); }
    Answer showModal(Window&) override { return Answer::Cancel; }
    void beep(int type) override { MessageBeep(static_cast<UINT>(type)); }
    void setWaitCursor(bool) override {}
    void processPendingMessages() override {}

  private:
    HWND owner_;
};

class WindowlessView : public WorkbenchView {
  public:
    WindowlessView(WorkbenchState& state, HWND parent) : io_(parent), form_(state, io_) {
        installBehaviour(form_);
        form_.FormCreate();
    }
    ~WindowlessView() override {
        form_.w.dispatch([this] { form_.FormClose(); });
    }
    TFormPrincipal& form() override { return form_; }
    std::optional<LaidOutWidths> laidOut() const override { return std::nullopt; }
    void setCaption(const std::string&) override {}

  protected:
    // No window to become active: the activation runs at once.
    void show() override { activateWorkbench(form_); }

  private:
    MessageBoxInteraction io_;
    TFormPrincipal form_;
};

// The views shown, kept until the process ends: without a window nothing closes them, and
// closing a connection while the library is being unloaded is not safe.
std::vector<WorkbenchView*>& shownViews() {
    static auto* views = new std::vector<WorkbenchView*>;
    return *views;
}

}  // namespace

void WorkbenchView::showAndKeep(std::unique_ptr<WorkbenchView> view) {
    view->show();
    shownViews().push_back(view.release());
}

std::unique_ptr<WorkbenchView> makeWorkbenchView(WorkbenchState& state, HWND parent) {
    return std::make_unique<WindowlessView>(state, parent);
}

}  // namespace valtriq::plugin
