/*
 * Loads a plug-in with the dynamic loader and turns its C exports into typed calls. The
 * constructor resolves every export up front, so an object that exists can make each call without
 * checking a pointer. Texts the plug-in returns are copied into QString and handed back to it for
 * freeing.
 */
#include "host/PluginLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace valtriq::host {

namespace {

template <typename F>
F lookUp(void* handle, const char* name) {
    void* symbol = dlsym(handle, name);
    if (!symbol) throw std::runtime_error(std::string("the plug-in has no export ") + name);
    return reinterpret_cast<F>(symbol);
}

}  // namespace

PluginLibrary::PluginLibrary(const std::string& path) {
    // RTLD_NOW makes unresolved symbols fail here instead of at a first call; RTLD_LOCAL keeps the
    // plug-in's symbols from serving libraries loaded later.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        throw std::runtime_error("cannot load " + path + ": " + (why ? why : "unknown error"));
    }
    try {
        categoryIcon_ = lookUp<ValtriqIconFn>(handle_, "CategoryIcon");
        selectIcon_ = lookUp<ValtriqIconFn>(handle_, "SelectIcon");
        category_ = lookUp<ValtriqTextFn>(handle_, "Category");
        description_ = lookUp<ValtriqTextFn>(handle_, "Description");
        callProc_ = lookUp<ValtriqCallProcFn>(handle_, "CallProc");
        free_ = lookUp<ValtriqFreeStringFn>(handle_, "ValtriqFreeString");
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the handle is
        // closed here.
        dlclose(handle_);
        throw;
    }
}

// The library stays loaded: the windows it made live on in this process.
PluginLibrary::~PluginLibrary() = default;

// Takes ownership of text: it is copied first, then released with the plug-in's own free function.
// Null gives an empty string.
QString PluginLibrary::takeWide(ValtriqWideChar* text) const {
    if (!text) return {};
    const QString s = QString::fromUtf16(reinterpret_cast<const char16_t*>(text),
                                         static_cast<qsizetype>(ValtriqWideLength(text)));
    free_(text);
    return s;
}

QString PluginLibrary::category() const {
    return takeWide(category_());
}

QString PluginLibrary::description() const {
    return takeWide(description_());
}

void PluginLibrary::callProc(const std::string& caption, uintptr_t parentWindow, int32_t libId,
                             const std::string& databaseName, const std::string& userName,
                             const std::string& password) const {
    callProc_(caption.c_str(), parentWindow, libId, 0, databaseName.c_str(), userName.c_str(),
              password.c_str(), "");
}

}  // namespace valtriq::host
