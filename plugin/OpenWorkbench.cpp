#include "plugin/OpenWorkbench.h"

#include <cstdio>
#include <exception>

#include <QApplication>
#include <QPointer>

#include "plugin/Handshake.h"
#include "plugin/ParentWindow.h"
#include "product/Reset.h"
#include "ui/WorkbenchWidget.h"
#include "ui/view/QtInteraction.h"
#include "workbench/WorkbenchState.h"

namespace valtriq::plugin {

namespace {

void connectToHost(TFormPrincipal& f, const CallArguments& args) {
    f.AIBQZV.close();
    f.AIBQZV.setDatabaseName(args.databaseName);
    f.AIBQZV.clearParams();
    f.AIBQZV.addParam("user_name=" + args.userName);
    f.AIBQZV.addParam("password=" + args.password);
    f.AIBQZV.open();
}

void runSteps(const CallArguments& args, QPointer<ui::WorkbenchWidget>& window) {
    WorkbenchState& state = processWorkbenchState();
    // The form, as a child of the host's window; its creation event runs here.
    window = new ui::WorkbenchWidget(state, parentFromHandle(args.parentWindow));
    TFormPrincipal& f = window->form();
    // Keep the LibId and tell the host.
    state.LibId = args.libId;
    tellHostOpen(args.libId);
    // Caption and heading.
    f.Caption = args.caption;
    f.w.caption = args.caption;
    window->setWindowTitle(QString::fromStdString(args.caption));
    f.w.setText("FCaption", args.caption);
    // The user, the main connection with the host's login, the home database.
    state.UserName = args.userName;
    connectToHost(f, args);
    state.HomeDatabaseName = args.databaseName;
    // The group centred across the form.
    const int groupWidth = window->view().widget("Grupo")->width();
    f.w.modify("Grupo", [&](Control& c) { c.left = window->width() / 2 - groupWidth / 2; });
    // No batch, empty information panels and result labels.
    state.BatchRunning = false;
    product::ClearInfoPanels(f);
    state.BatchSaving = false;
    for (const char* l : {"Label57", "Label1", "Label8", "LabelLucroVarens"}) f.w.setText(l, "");
    // The first store, focused, is the current store; the connection stays on the
    // host's database. Then the product code.
    f.w.setItemIndex("eLojas", 0);
    f.w.setFocus("eLojas");
    state.CurrentStore = f.w.text("eLojas");
    f.w.setFocus("eCodigo");
    // The purchases panel in its place.
    f.w.modify("panCompras", [](Control& c) {
        c.top = 2;
        c.left = 7;
    });
    // Shown; the activation follows from the event loop.
    window->show();
}

void showFailure(const std::string& text, QWidget* owner) {
    if (!qApp) {
        std::fprintf(stderr, "Valtriq: %s\n", text.c_str());
        return;
    }
    ui::QtInteraction io(owner);
    io.showMessage(Message{text, {}, MessageIcon::Information, MessageButtons::Ok});
}

}  // namespace

void openWorkbench(const CallArguments& args) noexcept {
    QPointer<ui::WorkbenchWidget> window;
    std::string failure;
    try {
        if (!qApp) throw Error("Valtriq needs the host's Qt application");
        runSteps(args, window);
        return;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "Erro desconhecido";
    }
    try {
        // The window is not shown when opening failed; it goes with its connection.
        QWidget* owner = window ? window->parentWidget() : nullptr;
        delete window.data();
        showFailure(failure, owner);
    } catch (...) {
    }
}

}  // namespace valtriq::plugin
