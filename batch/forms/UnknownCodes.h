#pragma once
// The codes of a sheet that the store has no product for, gathered while the sheet is read
// and told in one box when the import ends, rather than a box for each.

#include <vector>

#include "model/Interaction.h"

namespace valtriq::batch {

class UnknownCodes {
  public:
    // Each code once, in the order the sheet first names it.
    void add(long long code);
    bool empty() const { return codes_.empty(); }
    const std::vector<long long>& codes() const { return codes_; }

    // One code: "Código 1234567 não encontrado", as the import has always said it. More:
    // how many, then every one of them, a few to a line.
    Message message() const;

  private:
    std::vector<long long> codes_;
};

}  // namespace valtriq::batch
