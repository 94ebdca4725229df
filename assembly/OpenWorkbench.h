#pragma once
// Opening the workbench on the host's database: the steps that need no screen, shared by the
// plug-in, the headless programs and the tests, and the activation that follows them.
//
//   form.FormCreate();
//   try {
//       openWorkbench(form, {.caption = "...", .databaseName = "servidor:d:\\qzv\\dados\\qzv.fdb",
//                            .userName = "JOANA", .password = secret});
//   } catch (const std::exception& e) {
//       io.showMessage(openFailure(e));  // not opened: nothing else to do
//       return;
//   }
//   activateWorkbench(form);  // its errors are logged and shown by the form's handler

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "model/Interaction.h"

namespace valtriq {

class TFormPrincipal;

// What the host hands over when it opens the workbench, and where a run without the host
// finds the files of the host's folder.
struct HostArguments {
    std::string caption{};       // window caption, heading, and the error log's module name
    std::string databaseName{};  // the host database: server name, colon, file path
    std::string userName{};      // the database login and the workbench's user
    std::string password{};      // a login parameter of the main connection, nothing else
    // The dbconfig.ini to read and the folder that takes QZVError.log; empty: the host's
    // folder, as for the plug-in.
    std::filesystem::path dbConfigFile{};
    std::filesystem::path logFolder{};
};

// The widths of the form and of its group Grupo as a screen lays them out.
struct LaidOutWidths {
    int form = 0;
    int group = 0;
};

// On a form just created (its creation event has run), in this order: caption and heading;
// the user; the main connection on the host database with the host's login; the home
// database; Grupo centred across the form (only when laid out on a screen); no batch, empty
// information panels and result labels; the first store selected, focused and current (the
// connection stays on the host database); the focus on the product code; the purchases
// panel in its place. An error goes to the caller: the workbench did not open, and is not
// to be shown. Neither the password nor anything made of it ends up in a text.
void openWorkbench(TFormPrincipal& f, const HostArguments& host,
                   std::optional<LaidOutWidths> screen = std::nullopt);

// How a failed open is reported, as the host's call reports it: a box with the error's own
// text, an information icon and one OK button.
Message openFailure(const std::exception& error);

// The form's activation (configuration, standard values, permissions) inside its error
// boundary: an error is reported as the window reports it (logged and shown) and ends the
// activation. False when that happened.
bool activateWorkbench(TFormPrincipal& f);

}  // namespace valtriq
