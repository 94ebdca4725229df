/*
 * Builds the flags dialog's rows once, on the first call, and hands out the same table afterwards.
 */
#include "controls/Flags.h"

#include "controls/Builder.h"

namespace valtriq::controls::flags {

const ControlTable& table() {
    static const ControlTable t = [] {
        ControlTable rows("TFormFlags");
        Builder b(rows);
        for (const id::Edit flag : kFlags) {
            Control& c = b.edit(flag);
            c.maxLength = 3;
            c.upperCase = true;
        }
        Control& abc = b.combo(eFlagAbc, {""});
        // Builds one-character strings; the blank choice stays at index 0, A is 1 and Z is 26.
        for (char letter = 'A'; letter <= 'Z'; ++letter) abc.items.emplace_back(1, letter);
        b.button(btOk, "Ok");
        b.button(Button2, "Cancelar");
        return rows;
    }();
    return t;
}

}  // namespace valtriq::controls::flags
