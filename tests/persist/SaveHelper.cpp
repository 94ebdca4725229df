// A buyer's save in a process of its own, for the tests of two workbenches saving at once:
// the workbench opened as the host opens it (on the main store's database named by
// dbconfig.ini, with the user's rights from the support database), a store picked, a code
// loaded, a new cash price typed and F5 pressed. With a pause prefix the save stops inside
// its unit of work, after its writes and before its commit: it writes PREFIX.reached and
// goes on when PREFIX.go appears (or after a minute, so that it never waits for ever).
//
//   VALTRIQ_PASSWORD=... valtriq_save_helper DBCONFIG USER STORE CODE PRICE [PAUSE-PREFIX]
//
// Prints every message the window showed ("message: TEXT", line breaks as \r and \n) and the
// status line at the end ("status: TEXT"). Exit status 0, or 2 when the workbench did not
// open.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "assembly/InstallBehaviour.h"
#include "assembly/OpenWorkbench.h"
#include "model/ScriptedInteraction.h"
#include "workbench/DbConfig.h"
#include "workbench/Stores.h"
#include "workbench/TFormPrincipal.h"

namespace {

using namespace valtriq;

// The last write of a save removes the 90 000 rows; its status is painted just before.
constexpr const char* kLastWrite = "Retirando as tabelas 90000 das Promoções";

class PausingInteraction : public ScriptedInteraction {
  public:
    TFormPrincipal* form = nullptr;
    std::string pause;

    void processPendingMessages() override {
        ScriptedInteraction::processPendingMessages();
        if (pause.empty() || form == nullptr || form->w.text("Panel1") != kLastWrite) return;
        std::ofstream(pause + ".reached") << "reached\n";
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!std::filesystem::exists(pause + ".go") && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        pause.clear();
    }
};

std::string oneLine(std::string text) {
    std::string out;
    for (char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6 && argc != 7) {
        std::cerr << "usage: valtriq_save_helper DBCONFIG USER STORE CODE PRICE [PAUSE-PREFIX]\n";
        return 2;
    }
    const std::filesystem::path dbconfig = argv[1];
    const std::string user = argv[2], store = argv[3], code = argv[4], price = argv[5];
    const char* password = std::getenv("VALTRIQ_PASSWORD");

    WorkbenchState state;
    PausingInteraction io;
    TFormPrincipal form(state, io);
    io.form = &form;
    if (argc == 7) io.pause = argv[6];
    form.FormCreate();
    installBehaviour(form);
    WorkbenchState configured;
    loadDbConfig(dbconfig, configured);
    try {
        openWorkbench(form, {.caption = "valtriq_save_helper",
                             .databaseName = configured.storeDatabase("VARENS"),
                             .userName = user,
                             .password = password ? password : "",
                             .dbConfigFile = dbconfig,
                             .logFolder = dbconfig.parent_path()});
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    activateWorkbench(form);
    Window& w = form.w;
    w.userSelectItem("eLojas", static_cast<int>(*storeIndex(store)));
    w.userFocus("eCodigo");
    w.userText("eCodigo", code);
    w.userKey("eCodigo", Key::of(Key::Enter));
    w.userFocus("VlCalculado1");
    w.userText("VlCalculado1", price);
    w.userFocus("VlCalculado2");
    w.userKey("VlCalculado2", Key::of(Key::F5));
    for (const ScriptedInteraction::Shown& shown : io.shown)
        std::cout << "message: " << oneLine(shown.message.text) << "\n";
    std::cout << "status: " << w.text("StatusBar1") << "\n";
    form.FormClose();
    return 0;
}
