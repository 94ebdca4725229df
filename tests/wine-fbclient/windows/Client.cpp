/*
 * Loads the client library and fills a table of function pointers by name, gathering the missing
 * names into one message.
 */
#include "Client.h"

namespace valtriq::winetest {

namespace {

template <typename Function>
bool bind(HMODULE module, const char* name, Function& function, std::string& problem) {
    const FARPROC address = GetProcAddress(module, name);
    if (address == nullptr) {
        problem += std::string(problem.empty() ? "" : ", ") + "no " + name;
        return false;
    }
    function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
    return true;
}

}  // namespace

bool loadClient(Client& client, std::string& problem) {
    HMODULE module = LoadLibraryW(L"fbclient.dll");
    if (module == nullptr) {
        problem = "LoadLibrary(fbclient.dll) failed, error " + std::to_string(GetLastError());
        return false;
    }
    bool all = true;
// bind stands left of && so that it still runs after an earlier failure; otherwise only the first
// missing name would be reported.
#define VALTRIQ_BIND(name) all = bind(module, #name, client.name, problem) && all;
    VALTRIQ_CLIENT_FUNCTIONS(VALTRIQ_BIND)
#undef VALTRIQ_BIND
    return all;
}

}  // namespace valtriq::winetest
