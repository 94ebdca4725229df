#include "assembly/OpenWorkbench.h"

#include "controls/Principal.h"
#include "product/Reset.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq {

using namespace controls::principal;

namespace {

void connectToHost(TFormPrincipal& f, const HostArguments& host) {
    f.AIBQZV.close();
    f.AIBQZV.setDatabaseName(host.databaseName);
    f.AIBQZV.clearParams();
    f.AIBQZV.addParam("user_name=" + host.userName);
    f.AIBQZV.addParam("password=" + host.password);
    f.AIBQZV.open();
}

}  // namespace

void openWorkbench(TFormPrincipal& f, const HostArguments& host,
                   std::optional<LaidOutWidths> screen) {
    WorkbenchState& state = f.state;
    Window& w = f.w;
    f.DbConfigPath = host.dbConfigFile;
    f.HostFolderPath = host.logFolder;
    // Caption and heading.
    f.Caption = host.caption;
    w.caption = host.caption;
    w.setText(FCaption, host.caption);
    // The user, the main connection with the host's login, the home database.
    state.UserName = host.userName;
    connectToHost(f, host);
    state.HomeDatabaseName = host.databaseName;
    // The group centred across the form.
    if (screen) w.modify(Grupo, [&](Control& c) { c.left = screen->form / 2 - screen->group / 2; });
    // No batch, empty information panels and result labels.
    state.BatchRunning = false;
    product::ClearInfoPanels(f);
    state.BatchSaving = false;
    for (const auto l : {Label57, Label1, Label8, LabelLucroVarens}) w.setText(l, "");
    // The first store, focused, is the current store; the connection stays on the host's
    // database. Then the product code.
    w.setItemIndex(eLojas, 0);
    w.setFocus(eLojas);
    state.CurrentStore = w.text(eLojas);
    w.setFocus(eCodigo);
    // The purchases panel in its place.
    w.modify(panCompras, [](Control& c) {
        c.top = 2;
        c.left = 7;
    });
}

Message openFailure(const std::exception& error) {
    return Message{error.what(), {}, MessageIcon::Information, MessageButtons::Ok};
}

bool activateWorkbench(TFormPrincipal& f) {
    bool activated = false;
    f.w.dispatch([&] {
        f.FormActivate();
        activated = true;
    });
    return activated;
}

}  // namespace valtriq
