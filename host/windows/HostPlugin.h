#pragma once
// The plug-in library as the Windows host meets it: loaded by path, its five exports looked
// up by name, its menu texts taken from the OLE strings it returns (and freed with
// SysFreeString), its icon numbers, and CallProc with the host's texts in the ANSI code page.

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "plugin/windows/ValtriqExports.h"

namespace valtriq::host {

class HostPlugin {
  public:
    // Loads the library and looks up its exports; throws std::runtime_error naming the file
    // and the loader's error, or the missing export.
    explicit HostPlugin(const std::filesystem::path& file);
    // The library stays loaded: the windows it made live on in this process.
    ~HostPlugin() = default;
    HostPlugin(const HostPlugin&) = delete;
    HostPlugin& operator=(const HostPlugin&) = delete;

    std::wstring category() const;     // the menu group, from Category()
    std::wstring description() const;  // the menu entry, from Description()
    int32_t categoryIcon() const { return categoryIcon_(); }
    int32_t selectIcon() const { return selectIcon_(); }

    // The texts are UTF-8 here and reach the plug-in in the ANSI code page.
    void callProc(const std::string& caption, HWND parentWindow, int32_t libId,
                  const std::string& databaseName, const std::string& userName,
                  const std::string& password) const;

  private:
    HMODULE module_ = nullptr;
    ValtriqIconFn categoryIcon_ = nullptr;
    ValtriqIconFn selectIcon_ = nullptr;
    ValtriqTextFn category_ = nullptr;
    ValtriqTextFn description_ = nullptr;
    ValtriqCallProcFn callProc_ = nullptr;
};

}  // namespace valtriq::host
