/*
 * Puts the window layout together by passing one FormLayout through the area functions in turn,
 * with field() as their shared helper for a captioned, one-row-high control.
 */
#include "ui/layout/MainLayout.h"

namespace valtriq::ui {

namespace layout {

void field(FormLayout& l, const std::string& name, int x, int y, int w, const std::string& caption,
           CaptionSide side, int captionWidth) {
    // An empty caption overrides the side asked for, so callers may leave the defaults.
    l.place(name,
            Placement(x, y, w, kRowHeight)
                .captioned(caption, caption.empty() ? CaptionSide::None : side, captionWidth));
}

}  // namespace layout

FormLayout mainWindowLayout() {
    FormLayout l;
    l.width = layout::kFormWidth;
    // 788 + 22 = 810; the status line sits below the form proper.
    l.height = layout::kFormHeight + layout::kStatusLineHeight;
    layout::addTopBar(l);
    layout::addInputs(l);
    layout::addPriceGrid(l);
    layout::addStrip(l, "", 8, 4);
    layout::addFooter(l);
    layout::addPanels(l);
    return l;
}

}  // namespace valtriq::ui
