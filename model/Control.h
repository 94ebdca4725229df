#pragma once
// A control of a window model: a small value object named as the behaviour names it.
// Its value is its text (a number written into it makes its text when read); the Qt layer
// only mirrors it.

#include <string>
#include <vector>

#include "model/ControlText.h"

namespace valtriq {

enum class ControlKind {
    Edit,        // free text input
    NumberEdit,  // numeric input with fixed decimals
    DateEdit,    // date picker, text "dd/mm/yyyy"
    Label,       // caption only
    CheckBox,
    RadioButton,  // exclusive within its parent
    ComboBox,     // drop-down list
    Button,
    Panel,      // container
    GroupBox,   // container with a caption
    ScrollBox,  // scrolling container
    ProgressBar,
    ListBox,
    Grid,      // rows and columns of a GridSource the window attaches by the control's name
    SpinEdit,  // whole number with up and down arrows; its text is the number
};

// Colours as the host's window system writes them: 0x00BBGGRR.
namespace colour {
inline constexpr int White = 0xFFFFFF;
inline constexpr int Locked = 14540253;  // 0xDDDDDD, light grey of a locked field
inline constexpr int Black = 0x000000;
inline constexpr int Red = 0x0000FF;
inline constexpr int Blue = 0xFF0000;
inline constexpr int Highlight = 0x99FFFF;  // light yellow behind a figure that wants a look
inline constexpr int Default = -1;          // the control's usual colour
}  // namespace colour

struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    std::string parent;  // name of the containing control; empty for the window itself
    ControlText text;    // text of an input, caption of anything else
    bool enabled = true;
    bool visible = true;
    bool readOnly = false;
    bool tabStop = true;
    bool checked = false;
    bool rightToLeft = false;
    // The whole text is selected, so typing replaces it: an input entered by the keyboard or
    // by the program, or selected by the behaviour; a click leaves it unselected.
    bool allSelected = false;
    bool transient = false;  // a passing message: the screen clears it a while after each write
    int colour = colour::Default;
    int fontColour = colour::Black;
    int decimals = 2;           // NumberEdit only
    bool acceptsMinus = false;  // NumberEdit only: a number typed here may be negative
    int maxLength = 0;          // 0: no limit
    bool upperCase = false;
    std::string hint;                // shown when the pointer rests on the control
    std::vector<std::string> items;  // ComboBox, ListBox
    int itemIndex = -1;
    int left = 0;
    int top = 0;
    int position = 0;  // ProgressBar
    int maxPosition = 100;

    bool isContainer() const {
        return kind == ControlKind::Panel || kind == ControlKind::GroupBox ||
               kind == ControlKind::ScrollBox;
    }
    bool canTakeFocus() const {
        switch (kind) {
            case ControlKind::Edit:
            case ControlKind::NumberEdit:
            case ControlKind::DateEdit:
            case ControlKind::CheckBox:
            case ControlKind::RadioButton:
            case ControlKind::ComboBox:
            case ControlKind::Button:
            case ControlKind::ListBox:
            case ControlKind::Grid:
            case ControlKind::SpinEdit:
                return true;
            default:
                return false;
        }
    }
    bool isInput() const {
        return kind == ControlKind::Edit || kind == ControlKind::NumberEdit ||
               kind == ControlKind::DateEdit;
    }
};

}  // namespace valtriq
