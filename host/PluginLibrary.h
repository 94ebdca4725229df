#pragma once
// A plug-in library loaded by path, with the exports the host calls.

#include <cstdint>
#include <string>

#include <QString>

#include "plugin/ValtriqPlugin.h"

namespace valtriq::host {

class PluginLibrary {
  public:
    // Loads the library and looks up its exports; throws std::runtime_error with the
    // loader's text when the library or one of its exports is missing.
    explicit PluginLibrary(const std::string& path);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    QString category() const;     // the menu group
    QString description() const;  // the menu entry
    int categoryIcon() const { return categoryIcon_(); }
    int selectIcon() const { return selectIcon_(); }
    void callProc(const std::string& caption, uintptr_t parentWindow, int32_t libId,
                  const std::string& databaseName, const std::string& userName,
                  const std::string& password) const;

  private:
    QString takeWide(ValtriqWideChar* text) const;

    void* handle_ = nullptr;
    ValtriqIconFn categoryIcon_ = nullptr;
    ValtriqIconFn selectIcon_ = nullptr;
    ValtriqTextFn category_ = nullptr;
    ValtriqTextFn description_ = nullptr;
    ValtriqCallProcFn callProc_ = nullptr;
    ValtriqFreeStringFn free_ = nullptr;
};

}  // namespace valtriq::host
