/*
 * Builds the main window's layout by passing one FormLayout through a function per area, each
 * adding its own placements under the controls' names.
 */
#include "layout/MainLayout.h"

#include "layout/Layouts.h"

namespace valtriq::layout {

namespace principal {

// An empty caption forces the side to None, whatever the caller passed, so the default arguments
// give a bare field.
void field(FormLayout& l, id::Any control, int x, int y, int w, const std::string& caption,
           CaptionSide side, int captionWidth) {
    l.place(control,
            Placement(x, y, w, kRowHeight)
                .captioned(caption, caption.empty() ? CaptionSide::None : side, captionWidth));
}

}  // namespace principal

FormLayout mainWindowLayout() {
    FormLayout l;
    l.width = principal::kFormWidth;
    // The status line lies below the form's own area: 788 + 22 = 810.
    l.height = principal::kFormHeight + principal::kStatusLineHeight;
    principal::addTopBar(l);
    principal::addInputs(l);
    principal::addPriceGrid(l);
    principal::addMainStrip(l, 8, 4);
    principal::addFooter(l);
    principal::addPanels(l);
    return l;
}

}  // namespace valtriq::layout
