#pragma once
// The keys of the main form, seen before the focused control sees them.

namespace valtriq {
class TFormPrincipal;
struct Key;
}  // namespace valtriq

namespace valtriq::persist {

// Backspace: back one control in tab order; Esc: to eCodigo; F5: save; F6: repeat.
void FormKeyPreview(TFormPrincipal& f, Key& key);

}  // namespace valtriq::persist
