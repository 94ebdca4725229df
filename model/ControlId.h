#pragma once
// Typed names of controls. A window's control table names each of its controls once, as a
// handle of the control's kind; the behaviour, the layout tables and the views name the
// control through that handle, so that a misspelt name does not compile, and neither does
// a control used as the wrong kind (a number read from a check box, a check mark set on a
// label). A handle is only the name: the window finds its control by it.
//
// ControlId<Kind> is the handle of one control. A handle of several kinds (id::Any,
// id::Input, ...) takes any handle of those kinds: the window's operations take the kinds
// they make sense for.

#include <iosfwd>
#include <string_view>
#include <type_traits>

#include "model/Control.h"

namespace valtriq {

template <ControlKind K, ControlKind... Kinds>
inline constexpr bool kKindIn = ((K == Kinds) || ...);

template <ControlKind... Kinds>
class ControlId {
    static_assert(sizeof...(Kinds) > 0);

  public:
    // A control of the table, named as the window names it.
    consteval explicit ControlId(const char* name) requires(sizeof...(Kinds) == 1) : name_(name) {}
    // A handle of one of these kinds stands for a handle of a wider set.
    template <ControlKind... Others>
    requires(!std::is_same_v<ControlId<Others...>, ControlId> &&
             (kKindIn<Others, Kinds...> && ...)) constexpr ControlId(ControlId<Others...> other)
        : name_(other.name()) {}

    // A member of a family whose names the table makes at run time (the summary blocks'
    // copies of the footer). The name must outlive the handle: the table keeps it.
    static constexpr ControlId member(std::string_view name) requires(sizeof...(Kinds) == 1) {
        return ControlId(name, 0);
    }

    constexpr std::string_view name() const { return name_; }
    // The kind of a handle of one kind.
    static constexpr ControlKind kind() requires(sizeof...(Kinds) == 1) { return (Kinds, ...); }

    friend constexpr bool operator==(ControlId a, ControlId b) { return a.name_ == b.name_; }
    friend constexpr bool operator==(ControlId a, std::string_view b) { return a.name_ == b; }
    template <typename Char, typename Traits>
    friend std::basic_ostream<Char, Traits>& operator<<(std::basic_ostream<Char, Traits>& out,
                                                        ControlId c) {
        return out << c.name_;
    }

  private:
    constexpr ControlId(std::string_view name, int) : name_(name) {}
    std::string_view name_;
};

namespace id {

using K = ControlKind;

using Edit = ControlId<K::Edit>;
using Number = ControlId<K::NumberEdit>;
using Date = ControlId<K::DateEdit>;
using Label = ControlId<K::Label>;
using Check = ControlId<K::CheckBox>;
using Radio = ControlId<K::RadioButton>;
using Combo = ControlId<K::ComboBox>;
using Button = ControlId<K::Button>;
using Panel = ControlId<K::Panel>;
using Group = ControlId<K::GroupBox>;
using Scroll = ControlId<K::ScrollBox>;
using Progress = ControlId<K::ProgressBar>;
using List = ControlId<K::ListBox>;
using Grid = ControlId<K::Grid>;
using Spin = ControlId<K::SpinEdit>;

// Any control: its state (enabled, shown, colour, place), its events.
using Any = ControlId<K::Edit, K::NumberEdit, K::DateEdit, K::Label, K::CheckBox, K::RadioButton,
                      K::ComboBox, K::Button, K::Panel, K::GroupBox, K::ScrollBox, K::ProgressBar,
                      K::ListBox, K::Grid, K::SpinEdit>;
// What holds other controls.
using Container = ControlId<K::Panel, K::GroupBox, K::ScrollBox>;
// What has a text or a caption to read and write.
using Text = ControlId<K::Edit, K::NumberEdit, K::DateEdit, K::Label, K::CheckBox, K::RadioButton,
                       K::ComboBox, K::Button, K::Panel, K::GroupBox, K::ListBox, K::SpinEdit>;
// What holds a number: the numeric fields, and the texts and labels that show one.
using Numeric = ControlId<K::NumberEdit, K::Edit, K::Label, K::SpinEdit>;
// Where a person types a text.
using Input = ControlId<K::Edit, K::NumberEdit, K::DateEdit>;
using Typed = ControlId<K::Edit, K::NumberEdit, K::DateEdit, K::SpinEdit>;
// What takes the focus.
using Focusable = ControlId<K::Edit, K::NumberEdit, K::DateEdit, K::CheckBox, K::RadioButton,
                            K::ComboBox, K::Button, K::ListBox, K::Grid, K::SpinEdit>;
// What carries a check mark.
using Checkable = ControlId<K::CheckBox, K::RadioButton>;
// What offers a list of entries to pick from.
using Items = ControlId<K::ComboBox, K::ListBox>;

}  // namespace id

}  // namespace valtriq

// Declares a control of a window's control table: a handle of its kind, named as the
// control is named (VALTRIQ_CONTROL(Edit, eCodigo) is the edit "eCodigo").
#define VALTRIQ_CONTROL(kind, name)             \
    inline constexpr ::valtriq::id::kind name { \
#name                                   \
    }
