#pragma once
// Where a run gets what the workbench would read from its databases: the standard prices and
// the product. The case file is one source; the store and support databases named by a
// dbconfig.ini can be another, with the same run around it.

#include "CaseFile.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::calc {

class Source {
  public:
    virtual ~Source() = default;
    // Before the load: the standard prices (the activation's read of the support database).
    virtual void prepare(TFormPrincipal& f) = 0;
    // The store pick in eLojas.
    virtual void pickStore(TFormPrincipal& f, const std::string& store);
    // Whether the load of entering eData is replaced by load(); a source on the databases
    // keeps the window's own load.
    virtual bool replacesLoad() const { return true; }
    // What entering eData runs once the code is typed, when the source replaces the load.
    virtual void load(TFormPrincipal& f) = 0;
    // An error that escaped a handler: reported as the window would, or only recorded.
    virtual void report(TFormPrincipal& f, const std::exception& e);
};

// The rows and prices written in the case file; no database.
class CaseRows : public Source {
  public:
    explicit CaseRows(const CaseFile& c) : case_(c) {}
    void prepare(TFormPrincipal& f) override;
    void load(TFormPrincipal& f) override;

  private:
    const CaseFile& case_;
};

}  // namespace valtriq::calc
