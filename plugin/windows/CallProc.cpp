#include "plugin/windows/CallProc.h"

#include <exception>
#include <memory>

#include "model/Errors.h"
#include "platform/WideText.h"
#include "platform/Wipe.h"
#include "plugin/windows/Handshake.h"
#include "plugin/windows/WorkbenchView.h"
#include "ui/windows/MessageBox.h"
#include "workbench/WorkbenchState.h"

namespace valtriq::plugin {

namespace {

std::string fromHost(const char* text) {
    return text != nullptr ? platform::utf8FromAnsi(text) : std::string();
}

void runSteps(const CallArguments& args, std::unique_ptr<WorkbenchView>& view) {
    WorkbenchState& state = processWorkbenchState();
    // The form, in its view inside the host's window; its creation event runs here.
    view = makeWorkbenchView(state, args.parentWindow);
    // Keep the LibId and tell the host.
    state.LibId = args.libId;
    tellHostOpen(args.libId);
    // The window's own title; then the opening every program shares.
    view->setCaption(args.host.caption);
    openWorkbench(view->form(), args.host, view->laidOut());
    // Shown; from here the view lives on the host's message loop.
    WorkbenchView::showAndKeep(std::move(view));
}

void failed(const CallArguments& args, const std::exception& error,
            std::unique_ptr<WorkbenchView>& view) noexcept {
    try {
        view.reset();  // not shown: it goes with its connection
        win::showMessageBox(args.parentWindow, openFailure(error));
    } catch (...) {
    }
}

}  // namespace

CallArguments::~CallArguments() {
    platform::wipe(host.password.data(), host.password.size());
}

CallArguments argumentsFromHost(const char* caption, HWND parentWindow, int32_t libId,
                                const char* databaseName, const char* userName,
                                const char* password) {
    CallArguments args;
    args.parentWindow = parentWindow;
    args.libId = libId;
    args.host.caption = fromHost(caption);
    args.host.databaseName = fromHost(databaseName);
    args.host.userName = fromHost(userName);
    args.host.password = fromHost(password);
    return args;
}

void callProc(const CallArguments& args) noexcept {
    std::unique_ptr<WorkbenchView> view;
    try {
        runSteps(args, view);
    } catch (const std::exception& e) {
        failed(args, e, view);
    } catch (...) {
        failed(args, Error("Erro desconhecido"), view);
    }
}

}  // namespace valtriq::plugin
