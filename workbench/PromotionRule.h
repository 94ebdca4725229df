#pragma once
// The restricted-promotion rule of the support database.

#include <string>
#include <vector>

namespace valtriq {

struct PromotionRule {
    bool mayChangeRestricted = true;      // PermissaoCalculoPromocoes
    std::vector<std::string> restricted;  // PromocoesRestritas
};

// Reads the rule from the Valor text of its Propriedade row: the list stands between the
// two characters after the first colon (a blank and a quote) and the one before the first
// comma (the closing quote), split at ";" and at line breaks. The user may reprice those
// promotions when the user name stands anywhere in the text as a whole name; the rule's
// keywords and its list stay joined to their colon and quotes ("USUARIOS:", "'10"), so
// they never pass for a user.
PromotionRule parsePromotionRule(const std::string& valor, const std::string& userName);

}  // namespace valtriq
