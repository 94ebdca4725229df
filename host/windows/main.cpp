// qzv-host.exe: a small Windows program in the ERP host's place. It loads Valtriq.dll, lists
// it in its menu ("Cálculos" -> "Valtriq", from the library's exports) and opens it with the
// database and login it was given or asked for (Options.h has the command line).

#include <windows.h>

#include <cstdio>
#include <memory>

#include "host/windows/HostWindow.h"
#include "host/windows/Login.h"
#include "host/windows/Options.h"
#include "host/windows/Unattended.h"
#include "platform/Arguments.h"
#include "platform/Process.h"
#include "platform/WideText.h"
#include "platform/WideTextWindows.h"

namespace {

std::filesystem::path pluginFile(const valtriq::host::HostOptions& o) {
    if (!o.plugin.empty()) return valtriq::platform::pathFromUtf8(o.plugin);
    return valtriq::platform::executableFolder() / L"Valtriq.dll";
}

int runLoop() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace valtriq::host;
    const ParsedOptions parsed = parseHostOptions(valtriq::platform::programArguments(argc, argv));
    if (!parsed.options) {
        std::fprintf(stderr, "qzv-host: %s\n%s", parsed.error.c_str(), hostUsage());
        return 2;
    }
    const HostOptions& o = *parsed.options;
    if (o.help) {
        std::printf("%s", hostUsage());
        return 0;
    }

    Login login(o.database, o.user, {});
    if (auto password = takePasswordFromEnvironment()) {
        login.password = std::move(*password);
    } else if (!o.unattended()) {
        auto asked = askLogin(login, nullptr);
        if (!asked) return 1;
        login = std::move(*asked);
    }  // with nobody to ask: no password

    std::unique_ptr<HostPlugin> plugin;
    try {
        plugin = std::make_unique<HostPlugin>(pluginFile(o));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qzv-host: %s\n", e.what());
        return 2;
    }
    try {
        HostWindow window(std::move(plugin), std::move(login), true);
        ShowWindow(window.handle(), SW_SHOW);
        UpdateWindow(window.handle());
        if (o.unattended())
            return runUnattended(window, {valtriq::platform::pathFromUtf8(o.screenshot),
                                          valtriq::platform::wideFromUtf8(o.typeCode)});
        if (o.open) PostMessageW(window.handle(), WM_COMMAND, HostWindow::kEntryCommand, 0);
        return runLoop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qzv-host: %s\n", e.what());
        return 2;
    }
}
