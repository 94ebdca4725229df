#pragma once
// The workbench window: its context (the controls, the state and what the behaviour keeps)
// and the main connection with its query/transaction pairs, with the form's own life, the
// store pick and the error handler. The behaviour of the other subsystems is written as
// functions over the context, or over this class where they read or write a database, and
// bound to its events by the assembly of the workbench.

#include <exception>
#include <string>

#include "workbench/MainConnection.h"
#include "workbench/form/FormContext.h"

namespace valtriq {

class TFormPrincipal : public FormContext, public MainConnection {
  public:
    TFormPrincipal(WorkbenchState& state, Interaction& io);
    ~TFormPrincipal();
    TFormPrincipal(const TFormPrincipal&) = delete;
    TFormPrincipal& operator=(const TFormPrincipal&) = delete;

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

    void HandleException(const std::exception& error);
};

}  // namespace valtriq
