#include "plugin/CallProc.h"

#include <cstdio>
#include <exception>

#include <QApplication>
#include <QPointer>

#include "controls/Principal.h"
#include "plugin/Handshake.h"
#include "plugin/ParentWindow.h"
#include "ui/WorkbenchWidget.h"
#include "ui/view/QtInteraction.h"
#include "workbench/WorkbenchState.h"

namespace valtriq::plugin {

using namespace controls::principal;

namespace {

void runSteps(const CallArguments& args, QPointer<ui::WorkbenchWidget>& window) {
    WorkbenchState& state = processWorkbenchState();
    // The form, as a child of the host's window; its creation event runs here.
    window = new ui::WorkbenchWidget(state, parentFromHandle(args.parentWindow));
    // Keep the LibId and tell the host.
    state.LibId = args.libId;
    tellHostOpen(args.libId);
    // The window's own title; the rest of the opening needs no screen but the widths.
    window->setWindowTitle(QString::fromStdString(args.host.caption));
    const LaidOutWidths widths{window->width(), window->view().widget(Grupo)->width()};
    openWorkbench(window->form(), args.host, widths);
    // Shown; the activation follows from the event loop.
    window->show();
}

void showFailure(const std::exception& error, QWidget* owner) {
    const Message box = openFailure(error);
    if (!qApp) {
        std::fprintf(stderr, "Valtriq: %s\n", box.text.c_str());
        return;
    }
    ui::QtInteraction io(owner);
    io.showMessage(box);
}

// The window is not shown when opening failed; it goes with its connection.
void failed(const std::exception& error, QPointer<ui::WorkbenchWidget>& window) noexcept {
    try {
        QWidget* owner = window ? window->parentWidget() : nullptr;
        delete window.data();
        showFailure(error, owner);
    } catch (...) {
    }
}

}  // namespace

void callProc(const CallArguments& args) noexcept {
    QPointer<ui::WorkbenchWidget> window;
    try {
        if (!qApp) throw Error("Valtriq needs the host's Qt application");
        runSteps(args, window);
        return;
    } catch (const std::exception& e) {
        failed(e, window);
    } catch (...) {
        failed(Error("Erro desconhecido"), window);
    }
}

}  // namespace valtriq::plugin
