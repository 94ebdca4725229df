#include "host/windows/Options.h"

namespace valtriq::host {

namespace {

ParsedOptions refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

}  // namespace

const char* hostUsage() {
    return "usage: qzv-host [--plugin PATH] [--database DB] [--user NAME]\n"
           "                [--open | --exit-when-shown | --screenshot FILE [--type CODE]]\n"
           "  --plugin PATH      the plug-in library (default: Valtriq.dll beside the host)\n"
           "  --database DB      the host database (server:path)\n"
           "  --user NAME        the login name; the password comes from the environment\n"
           "                     variable QZV_PASSWORD or the login dialog\n"
           "  --open             open the plug-in at start, as its menu entry does\n"
           "  --exit-when-shown  open it and exit once it is shown (0: no message came up)\n"
           "  --screenshot FILE  open it, write a PNG of the host window, exit\n"
           "  --type CODE        with --screenshot: type CODE and Enter into the workbench\n"
           "                     before the picture\n";
}

ParsedOptions parseHostOptions(const std::vector<std::string>& args) {
    HostOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        if (a == "--plugin" || a == "--database" || a == "--user" || a == "--screenshot" ||
            a == "--type") {
            std::string& into = a == "--plugin"       ? o.plugin
                                : a == "--database"   ? o.database
                                : a == "--user"       ? o.user
                                : a == "--screenshot" ? o.screenshot
                                                      : o.typeCode;
            if (!value(into) || into.empty()) return refused(a + " needs a value");
        } else if (a == "--open") {
            o.open = true;
        } else if (a == "--exit-when-shown") {
            o.exitWhenShown = true;
        } else if (a == "--help" || a == "-h" || a == "/?") {
            o.help = true;
        } else if (a == "--password" || a.rfind("--password=", 0) == 0) {
            return refused(
                "the password is not taken from the command line: set QZV_PASSWORD or type it "
                "in the login dialog");
        } else {
            return refused("unknown argument " + a);
        }
    }
    if (!o.typeCode.empty() && o.screenshot.empty())
        return refused("--type goes with --screenshot");
    if (o.exitWhenShown && !o.screenshot.empty())
        return refused("--exit-when-shown goes without --screenshot");
    return {o, {}};
}

}  // namespace valtriq::host
