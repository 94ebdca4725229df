/*
 * Wires window events to the save's handlers, which run later, when the user acts. The lambdas
 * keep references to the form or its window, so the form must stay alive as long as they can fire.
 */
#include "persist/Bind.h"

#include "controls/Principal.h"
#include "persist/FormKeys.h"
#include "persist/PromoStrip.h"
#include "persist/PromotionFlags.h"
#include "persist/Quantities.h"
#include "persist/SaveCalculation.h"

namespace valtriq {

using namespace controls::principal;

void bindPersist(TFormPrincipal& f) {
    using namespace persist;
    Window& w = f.w;
    w.onKeyPreview([&f](Key& k) { FormKeyPreview(f, k); });
    w.onClick(btGravar, [&f] { btGravarClick(f); });
    bindPromoStrip(f);

    w.onClick(btFlags, [&f] { btFlagsClick(f); });
    w.onExit(ePromoNumerica, [&f] { ePromoNumericaExit(f); });
    w.onExit(ePromoComissao, [&f] { ePromoComissaoExit(f); });
    // w names the form's own window, so this reference stays valid after bindPersist has returned.
    w.onKeyPress(ePromoComissao, [&w](Key& k) {
        if (k.code != Key::Enter) return;
        k.discard();
        w.focusNext();
    });

    w.onClick(eAutomatico, [&f] { eAutomaticoClick(f); });
    w.onClick(eECommerce, [&f] { eECommerceClick(f); });
}

}  // namespace valtriq
