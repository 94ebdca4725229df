#pragma once
// An XSQLDA with the storage its variables point at.

#include <ibase.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace valtriq::hostdb {

class SqlDa {
  public:
    explicit SqlDa(int capacity);
    XSQLDA* get() { return da_.get(); }
    const XSQLDA* get() const { return da_.get(); }
    int count() const { return da_->sqld; }
    int capacity() const { return da_->sqln; }
    // Makes room for n variables; the described contents are lost.
    void reserve(int n);
    XSQLVAR& var(int i) { return da_->sqlvar[i]; }
    const XSQLVAR& var(int i) const { return da_->sqlvar[i]; }
    // Points variable i at storage of the given size and at its null indicator.
    char* attach(int i, std::size_t bytes);
    bool isNull(int i) const;
    void setNull(int i, bool null);

  private:
    struct Free {
        void operator()(XSQLDA* p) const { std::free(p); }
    };
    std::unique_ptr<XSQLDA, Free> da_;
    std::vector<std::vector<char>> data_;
    std::vector<ISC_SHORT> nulls_;
};

}  // namespace valtriq::hostdb
