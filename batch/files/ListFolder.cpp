#include "batch/files/ListFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace valtriq::batch {

namespace {

std::filesystem::path home() {
    if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0') return h;
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr)
        return pw->pw_dir;
    return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path listFolder() {
    if (const char* dir = std::getenv("VALTRIQ_LIST_DIR"); dir != nullptr && *dir != '\0')
        return dir;
    return home() / "ListaCalculo";
}

std::filesystem::path ensureListFolder() {
    std::filesystem::path folder = listFolder();
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path namedListFile(std::string_view name) {
    return listFolder() / (std::string(name) + ".xml");
}

std::filesystem::path workingListFile() {
    return listFolder() / "CalcTemp.xml";
}

}  // namespace valtriq::batch
