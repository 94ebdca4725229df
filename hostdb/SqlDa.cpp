/*
 * Owns an XSQLDA together with the data buffers and null indicators its variables point at.
 * reserve sizes all three for the same count, and attach then gives a variable its storage, so
 * reserving again means attaching again.
 */
#include "hostdb/SqlDa.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace valtriq::hostdb {

SqlDa::SqlDa(int capacity) {
    reserve(capacity);
}

void SqlDa::reserve(int n) {
    n = std::max(n, 1);
    // The zeroed memory leaves the variable count at 0 and the data pointers null.
    auto* p = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n)));
    if (p == nullptr) throw std::bad_alloc();
    p->version = SQLDA_VERSION1;
    p->sqln = static_cast<ISC_SHORT>(n);
    da_.reset(p);
    data_.assign(static_cast<std::size_t>(n), {});
    nulls_.assign(static_cast<std::size_t>(n), 0);
}

char* SqlDa::attach(int i, std::size_t bytes) {
    auto& buffer = data_[static_cast<std::size_t>(i)];
    // Eight-byte aligned storage for the widest value type.
    buffer.assign((std::max<std::size_t>(bytes, 8) + 7) / 8 * 8 + 8, 0);
    auto* aligned =
        reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(buffer.data()) + 7) / 8 * 8);
    XSQLVAR& v = var(i);
    v.sqldata = aligned;
    v.sqlind = &nulls_[static_cast<std::size_t>(i)];
    return aligned;
}

bool SqlDa::isNull(int i) const {
    const XSQLVAR& v = var(i);
    // The lowest bit of sqltype says whether the indicator is in use.
    return (v.sqltype & 1) != 0 && v.sqlind != nullptr && *v.sqlind < 0;
}

void SqlDa::setNull(int i, bool null) {
    nulls_[static_cast<std::size_t>(i)] = null ? -1 : 0;
}

}  // namespace valtriq::hostdb
