#pragma once
// The stand-in host's main window: a menu that lists the plug-in under its category, a
// central area in which the plug-in opens its window, and a status line.

#include <memory>

#include <QMainWindow>

#include "host/Login.h"
#include "host/PluginLibrary.h"

namespace valtriq::host {

class HostWindow : public QMainWindow {
  public:
    HostWindow(std::unique_ptr<PluginLibrary> plugin, Login login);

    // The plug-in's menu entry: calls CallProc with the central area as parent window.
    QAction* pluginAction() const { return pluginAction_; }
    QWidget* centralArea() const { return area_; }
    void openPlugin();

    static constexpr int32_t kLibId = 4711;
    static constexpr const char* kCaption = "Valtriq - Cálculo de Preços";

  private:
    std::unique_ptr<PluginLibrary> plugin_;
    Login login_;
    QWidget* area_;
    QAction* pluginAction_;
};

}  // namespace valtriq::host
