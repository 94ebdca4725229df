#pragma once
// The promotional-table strip: a box per table puts the product's promotional code into
// the store's Tabela or takes it out.

#include <string>
#include <vector>

#include "model/ControlId.h"

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::persist {

struct PromoBlock {
    id::Check box;                   // cb50000 ...
    id::Label codeLabel;             // Label84 ...
    const char* promocao;            // "50000" ...
    const char* statusTail;          // " da tabela 50.000" ...
    std::vector<id::Number> fields;  // enabled while the box is ticked
};

const std::vector<PromoBlock>& promoBlocks();
const PromoBlock& promoBlock(id::Check box);

// The click of a box (also run by DisablePromoTables); acts only while PromoTablesReady.
void PromoBoxClick(TFormPrincipal& f, const PromoBlock& block);

}  // namespace valtriq::persist
