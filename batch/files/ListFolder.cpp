#include "batch/files/ListFolder.h"

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <string>

#include "platform/Process.h"
#include "platform/WideText.h"

namespace valtriq::batch {

namespace {

// Where the lists live when nothing else is named: "c:\ListaCalculo\" on Windows, as the
// buyers know it; the user's home elsewhere.
std::filesystem::path defaultFolder() {
#ifdef _WIN32
    return std::filesystem::path(L"c:\\ListaCalculo");
#else
    std::filesystem::path home;
    if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0')
        home = h;
    else if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr)
        home = pw->pw_dir;
    else
        home = std::filesystem::current_path();
    return home / "ListaCalculo";
#endif
}

}  // namespace

std::filesystem::path listFolder() {
    if (auto dir = platform::environmentPath("VALTRIQ_LIST_DIR")) return *dir;
    return defaultFolder();
}

std::filesystem::path ensureListFolder() {
    std::filesystem::path folder = listFolder();
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path namedListFile(std::string_view name) {
    return listFolder() / platform::pathFromUtf8(std::string(name) + ".xml");
}

std::filesystem::path workingListFile() {
    return listFolder() / "CalcTemp.xml";
}

}  // namespace valtriq::batch
