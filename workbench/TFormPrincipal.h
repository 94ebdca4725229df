#pragma once
// The workbench window: its controls (a window model), the main connection with its
// query/transaction pairs, and the state the behaviour keeps. The behaviour of the other
// subsystems is written as functions over this class and bound to its events by the
// assembly of the workbench.

#include <filesystem>
#include <functional>
#include <string>

#include "hostdb/Database.h"
#include "model/ForwardingInteraction.h"
#include "model/Window.h"
#include "workbench/StandardValues.h"
#include "workbench/WorkbenchState.h"
#include "workbench/form/CalcState.h"
#include "workbench/form/FormFlags.h"
#include "workbench/form/LoadedProduct.h"

namespace valtriq {

class TFormPrincipal {
  public:
    TFormPrincipal(WorkbenchState& state, Interaction& io);
    ~TFormPrincipal();
    TFormPrincipal(const TFormPrincipal&) = delete;
    TFormPrincipal& operator=(const TFormPrincipal&) = delete;

    // --- the window ------------------------------------------------------------------
    Window w;
    WorkbenchState& state;
    // What the behaviour asks the person through: the window's own interaction, unless
    // an InteractionOverride puts another in its place for one operation.
    ForwardingInteraction io;

    // --- the main connection and its pairs ----------------------------------------------
    hostdb::Connection AIBQZV;
    hostdb::Transaction Tra_Geral{AIBQZV};
    hostdb::Query Qry_Geral{AIBQZV, Tra_Geral};
    hostdb::Transaction traGeral{AIBQZV};
    hostdb::Query qryGeral{AIBQZV, traGeral};
    hostdb::Transaction tra_Geral2{AIBQZV};
    hostdb::Query qry_Geral2{AIBQZV, tra_Geral2};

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

    // --- life of the form ---------------------------------------------------------------
    void FormCreate();
    void FormActivate();
    void FormClose();

    // --- stores, connection, configuration, permissions ---------------------------------
    void LoadDbConfig();
    void LoadStandardValues();
    bool ReadPermission(const std::string& name);
    void ReadPromotionRule();
    void eLojasClick();
    void ConnectStore();
    // Points the main connection at another database (close, set, open).
    void Repoint(const std::string& databaseName);

    // --- shared operations --------------------------------------------------------------
    void ShowStatus(const std::string& text);
    void HidePanel1();
    void DisablePromoTables();
    void EnablePromoTables();
    void HandleException(const std::exception& error);

    // Runs a piece of work on the support database and returns to the home database,
    // also when the work fails.
    void OnSupportDatabase(const std::function<void()>& work);

    // Is the given store the one selected in eLojas?
    std::string SelectedStore() const;
    // The product code typed in eCodigo, 0 when it is not a number or too large for a code.
    long long TypedCode() const;

  private:
    void buildControls();
};

}  // namespace valtriq
