// Layouts of the small dialogs built from window models.

#include "ui/batch/BatchLayouts.h"
#include "ui/view/Placement.h"

namespace valtriq::ui {

namespace {

FormLayout frmLogLayout() {
    FormLayout l;
    l.width = 520;
    l.height = 380;
    l.place("ScrollBox1", Placement(8, 8, 504, 320));
    l.place("lblNotas", Placement(8, 8, 470, 0));
    l.place("btOk", Placement(424, 340, 88, 28));
    return l;
}

FormLayout flagsLayout() {
    FormLayout l;
    l.width = 260;
    l.height = 300;
    for (int i = 1; i <= 6; ++i)
        l.place("eFlag" + std::to_string(i),
                Placement(100, 12 + (i - 1) * 32, 60, 24)
                    .captioned("Flag " + std::to_string(i), CaptionSide::Left));
    // Continues the 32-pixel step of the loop: flag 6 stands at 12 + 5 * 32 = 172, and this one at
    // 204.
    l.place("eFlagAbc", Placement(100, 204, 60, 24).captioned("Flag ABC", CaptionSide::Left));
    l.place("btOk", Placement(40, 252, 88, 28));
    l.place("Button2", Placement(136, 252, 88, 28));
    return l;
}

}  // namespace

// Returns the layout for a window name, matched exactly, or nullptr for an unknown name, which the
// caller must check. All four layouts are built on the first call, whichever is asked for, and
// live until the program ends, so the pointer stays valid and must not be deleted.
const FormLayout* dialogLayout(const std::string& windowName) {
    static const FormLayout frmLog = frmLogLayout();
    static const FormLayout flags = flagsLayout();
    static const FormLayout columns = columnDialogLayout();
    static const FormLayout list = listWindowLayout();
    if (windowName == "TFrmLog") return &frmLog;
    if (windowName == "TFormFlags") return &flags;
    if (windowName == "TFormConfig") return &columns;
    if (windowName == "TFrmLote") return &list;
    return nullptr;
}

}  // namespace valtriq::ui
