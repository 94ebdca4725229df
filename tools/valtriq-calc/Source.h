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
    // What entering eData runs once the code is typed: the product load.
    virtual void load(TFormPrincipal& f) = 0;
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
