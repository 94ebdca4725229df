#pragma once
// The product's promotion flags in n_promocao: the flags dialog, the two promotion fields
// of the main form, and the batch's writer. A restricted numeric promotion locks the
// product's prices, so a user who may not reprice restricted promotions may not move a
// product into or out of one either: each of the three refuses that, and writes nothing.

#include <string>

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::persist {

void btFlagsClick(TFormPrincipal& f);
void ePromoNumericaExit(TFormPrincipal& f);
void ePromoComissaoExit(TFormPrincipal& f);
// Writes the flags that are given: an empty flag text and a letter of "-" leave their
// columns as they are. A refused move of the numeric promotion is a RightRefusal, and so is
// a change of the commission promotion of a product under a restricted promotion by a user
// who may not reprice it (the window locks that field for them).
void WritePromotionFlags(TFormPrincipal& f, long long codigo, const std::string& flag1,
                         const std::string& flag2, const std::string& flag3,
                         const std::string& flag4, const std::string& flag5,
                         const std::string& flag6, const std::string& flagAbc);

}  // namespace valtriq::persist
