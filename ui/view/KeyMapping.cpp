/*
 * Translates a Qt key press into the model's key, then sorts it by control kind: for the model
 * alone, for both, or for the widget alone.
 */
#include "ui/view/KeyMapping.h"

namespace valtriq::ui {

std::optional<Key> modelKey(const QKeyEvent& event) {
    // Modifiers are not looked at yet: Ctrl+Enter still gives Enter, and Shift+Tab gives the same
    // Tab as a plain one.
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::of(Key::Enter);
        case Qt::Key_Backspace:
            return Key::of(Key::Backspace);
        case Qt::Key_Escape:
            return Key::of(Key::Esc);
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return Key::of(Key::Tab);
        case Qt::Key_F5:
            return Key::of(Key::F5);
        case Qt::Key_F6:
            return Key::of(Key::F6);
        default:
            break;
    }
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return std::nullopt;
    const QString text = event.text();
    // Delete may carry a control character as text, so non-empty text alone does not prove a typed
    // character.
    if (text.isEmpty() || !text.at(0).isPrint()) return std::nullopt;
    return Key::character(text.toStdString());
}

bool modelHearsKey(ControlKind kind, const Key& key) {
    if (kind == ControlKind::DateEdit) return key.code != Key::Char && key.code != Key::Backspace;
    return true;
}

bool modelOwnsKey(ControlKind kind, const Key& key) {
    // An owned key is thus always a heard one, so no key is lost to both sides.
    if (!modelHearsKey(kind, key)) return false;
    switch (key.code) {
        case Key::Char:
        case Key::Backspace:
            return kind == ControlKind::Edit || kind == ControlKind::NumberEdit;
        default:
            return true;  // Enter, Esc, Tab, F5, F6: the model decides what they do
    }
}

}  // namespace valtriq::ui
