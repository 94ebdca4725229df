#include "host/windows/HostPlugin.h"

#include <stdexcept>

#include "platform/SystemError.h"
#include "platform/WideText.h"
#include "platform/Wipe.h"

namespace valtriq::host {

namespace {

template <typename F>
F lookUp(HMODULE module, const char* name) {
    const FARPROC symbol = GetProcAddress(module, name);
    if (symbol == nullptr)
        throw std::runtime_error(std::string("the plug-in has no export ") + name);
    // FARPROC only stands for the function's real type.
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(symbol));
}

// The text of an OLE string the plug-in handed over, which is then the host's to free.
std::wstring take(BSTR text) {
    if (text == nullptr) return {};
    std::wstring s(text, SysStringLen(text));
    SysFreeString(text);
    return s;
}

// A copy of a secret in the ANSI code page, wiped when it goes.
struct AnsiSecret {
    std::string text;
    explicit AnsiSecret(const std::string& utf8) : text(platform::ansiFromUtf8(utf8)) {}
    ~AnsiSecret() { platform::wipe(text.data(), text.size()); }
    AnsiSecret(const AnsiSecret&) = delete;
    AnsiSecret& operator=(const AnsiSecret&) = delete;
};

}  // namespace

HostPlugin::HostPlugin(const std::filesystem::path& file) {
    module_ = LoadLibraryW(file.c_str());
    if (module_ == nullptr) {
        const DWORD error = GetLastError();
        throw std::runtime_error("cannot load " + platform::utf8FromPath(file) + ": " +
                                 platform::systemErrorText(error));
    }
    try {
        categoryIcon_ = lookUp<ValtriqIconFn>(module_, "CategoryIcon");
        selectIcon_ = lookUp<ValtriqIconFn>(module_, "SelectIcon");
        category_ = lookUp<ValtriqTextFn>(module_, "Category");
        description_ = lookUp<ValtriqTextFn>(module_, "Description");
        callProc_ = lookUp<ValtriqCallProcFn>(module_, "CallProc");
    } catch (...) {
        FreeLibrary(module_);
        throw;
    }
}

std::wstring HostPlugin::category() const {
    return take(category_());
}

std::wstring HostPlugin::description() const {
    return take(description_());
}

void HostPlugin::callProc(const std::string& caption, HWND parentWindow, int32_t libId,
                          const std::string& databaseName, const std::string& userName,
                          const std::string& password) const {
    const std::string ansiCaption = platform::ansiFromUtf8(caption);
    const std::string ansiDatabase = platform::ansiFromUtf8(databaseName);
    const std::string ansiUser = platform::ansiFromUtf8(userName);
    const AnsiSecret ansiPassword(password);
    callProc_(ansiCaption.c_str(), parentWindow, libId, 0, ansiDatabase.c_str(), ansiUser.c_str(),
              ansiPassword.text.c_str(), "");
}

}  // namespace valtriq::host
