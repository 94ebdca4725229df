#pragma once
// Where named batch lists and the working copy live: "c:\ListaCalculo\" on Windows, the
// folder "ListaCalculo" in the user's home elsewhere, or the folder the environment
// variable VALTRIQ_LIST_DIR names.

#include <filesystem>
#include <string_view>

namespace valtriq::batch {

std::filesystem::path listFolder();
// The folder, created when it is missing (std::filesystem::filesystem_error when it cannot be).
std::filesystem::path ensureListFolder();
// A list saved under a typed name (UTF-8): folder + name + ".xml".
std::filesystem::path namedListFile(std::string_view name);
// The working copy rewritten every time the list window closes.
std::filesystem::path workingListFile();

}  // namespace valtriq::batch
