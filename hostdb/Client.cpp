#include "hostdb/Client.h"

#include <atomic>
#include <mutex>

#include "platform/Process.h"
#include "platform/WideText.h"

namespace valtriq::hostdb {

namespace {

// The first function of the table the library lacks; null when it has them all.
const char* bind(const platform::Library& library, ClientFunctions& table) {
#define VALTRIQ_FB_CLIENT_BIND(name)                                              \
    table.name = reinterpret_cast<decltype(table.name)>(library.function(#name)); \
    if (table.name == nullptr) return #name;
    VALTRIQ_FB_CLIENT_FUNCTIONS(VALTRIQ_FB_CLIENT_BIND)
#undef VALTRIQ_FB_CLIENT_BIND
    return nullptr;
}

}  // namespace

ClientLibrary ClientLibrary::load(const std::vector<std::filesystem::path>& files) {
    std::string tried;
    for (const auto& file : files) {
        platform::Library library(file);
        std::string reason = library.failure();
        if (library.loaded()) {
            ClientLibrary client(std::move(library), file);
            const char* missing = bind(client.library_, client.functions_);
            if (missing == nullptr) return client;
            reason = std::string("sem a função ") + missing;
        }
        tried += "\n" + platform::utf8FromPath(file) + ": " + reason;
    }
    throw ClientNotFound("Biblioteca cliente do Firebird não encontrada. Arquivos procurados:" +
                         tried);
}

std::vector<std::filesystem::path> clientFiles() {
    if (auto chosen = platform::environmentPath("VALTRIQ_FBCLIENT")) return {*chosen};
#ifdef _WIN32
    const std::filesystem::path host = platform::executableFolder();
    std::vector<std::filesystem::path> files;
    for (const char* name : {"fbclient.dll", "gds32.dll"}) {
        if (!host.empty()) files.push_back(host / name);
        files.emplace_back(name);
    }
    return files;
#else
    return {"libfbclient.so.2"};
#endif
}

const ClientFunctions& client() {
    // The one process-wide binding: the client is a library of the process, loaded once.
    // It is never unloaded, since its own threads may still run while the process exits.
    static std::mutex binding;
    static std::atomic<const ClientLibrary*> bound{nullptr};
    if (const ClientLibrary* c = bound.load(std::memory_order_acquire)) return c->functions();
    const std::lock_guard<std::mutex> lock(binding);
    if (const ClientLibrary* c = bound.load(std::memory_order_relaxed)) return c->functions();
    const auto* loaded = new ClientLibrary(ClientLibrary::load(clientFiles()));
    bound.store(loaded, std::memory_order_release);
    return loaded->functions();
}

}  // namespace valtriq::hostdb
