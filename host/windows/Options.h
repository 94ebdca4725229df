#pragma once
// The Windows host's command line:
//
//   qzv-host.exe [--plugin PATH] [--database DB] [--user NAME]
//                [--open | --exit-when-shown | --screenshot FILE [--type CODE]]
//
// The password is never an argument: it comes from the environment variable QZV_PASSWORD
// or the login dialog.

#include <optional>
#include <string>
#include <vector>

namespace valtriq::host {

struct HostOptions {
    std::string plugin;    // the plug-in library; empty: Valtriq.dll beside the host
    std::string database;  // the host database, server:path
    std::string user;      // the login name
    bool open = false;     // open the plug-in at start, as its menu entry does
    bool exitWhenShown = false;
    std::string screenshot;  // write a PNG of the host window once the plug-in is open
    std::string typeCode;    // with screenshot: typed into the workbench, then Enter
    bool help = false;

    // Any of the runs that need nobody at the screen.
    bool unattended() const { return exitWhenShown || !screenshot.empty(); }
};

struct ParsedOptions {
    std::optional<HostOptions> options;  // none: the arguments are refused
    std::string error;                   // why, when refused
};

// The arguments after the program's name, as UTF-8.
ParsedOptions parseHostOptions(const std::vector<std::string>& args);

// What --help prints.
const char* hostUsage();

}  // namespace valtriq::host
