#pragma once
// What the behaviour of the workbench window works on when it needs no database: the
// window's controls (a window model), the workbench state, the interaction with the person
// in front of it, and what the behaviour keeps between events. The calculation engine
// builds on this alone; the main form adds the main connection (TFormPrincipal).

#include <filesystem>
#include <string>

#include "model/ForwardingInteraction.h"
#include "model/Window.h"
#include "workbench/StandardValues.h"
#include "workbench/WorkbenchState.h"
#include "workbench/form/CalcState.h"
#include "workbench/form/FormFlags.h"
#include "workbench/form/LoadedProduct.h"

namespace valtriq {

class FormContext {
  public:
    // Builds the window's controls from its table (controls/Principal.h).
    FormContext(WorkbenchState& state, Interaction& io);
    FormContext(const FormContext&) = delete;
    FormContext& operator=(const FormContext&) = delete;

    // --- the window ------------------------------------------------------------------
    Window w;
    WorkbenchState& state;
    // What the behaviour asks the person through: the window's own interaction, unless
    // an InteractionOverride puts another in its place for one operation.
    ForwardingInteraction io;

    // --- what the behaviour keeps -------------------------------------------------------
    StandardValues tbPrecosPadrao;
    LoadedProduct loaded;
    ProductKind kind;
    CalcState calc;
    FormFlags flags;
    std::string Caption;  // the host's caption: window title and the log's module name
    // Where dbconfig.ini is read from and QZVError.log written to: the host's folder at
    // the moment of reading, unless a headless run names other places.
    std::filesystem::path HostFolderPath;
    std::filesystem::path DbConfigPath;
    // Where the batch reads the column layout of supplier sheets: config_columns.ini beside
    // dbconfig.ini, unless a headless run names another file.
    std::filesystem::path ColumnLayoutPath;
    std::filesystem::path logFolder() const;
    std::filesystem::path dbConfigFile() const;

    // --- shared operations --------------------------------------------------------------
    void ShowStatus(const std::string& text);
    void HidePanel1();
    void DisablePromoTables();
    void EnablePromoTables();

    // The store selected in eLojas, empty when none is.
    std::string SelectedStore() const;
    // The product code typed in eCodigo, 0 when it is not a number or too large for a code.
    long long TypedCode() const;
};

}  // namespace valtriq
