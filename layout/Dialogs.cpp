// Layouts of the small dialogs built from window models, and the dialogs' layouts by
// window name.

#include <string>

#include "controls/Flags.h"
#include "controls/FrmLog.h"
#include "layout/Layouts.h"

namespace valtriq::layout {

FormLayout frmLogLayout() {
    using namespace controls::frmlog;
    FormLayout l;
    l.width = 520;
    l.height = 380;
    l.place(ScrollBox1, Placement(8, 8, 504, 320));
    l.place(lblNotas, Placement(8, 8, 470, 0));
    l.place(btOk, Placement(424, 340, 88, 28));
    return l;
}

FormLayout flagsLayout() {
    using namespace controls::flags;
    FormLayout l;
    l.width = 260;
    l.height = 300;
    for (std::size_t i = 0; i < kFlags.size(); ++i)
        l.place(kFlags[i], Placement(100, 12 + static_cast<int>(i) * 32, 60, 24)
                               .captioned("Flag " + std::to_string(i + 1), CaptionSide::Left));
    l.place(eFlagAbc, Placement(100, 204, 60, 24).captioned("Flag ABC", CaptionSide::Left));
    l.place(btOk, Placement(40, 252, 88, 28));
    l.place(Button2, Placement(136, 252, 88, 28));
    return l;
}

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

}  // namespace valtriq::layout
