#pragma once
// The keys of the main form, seen before the focused control sees them.

namespace valtriq {
class TFormPrincipal;
struct Key;
}  // namespace valtriq

namespace valtriq::persist {

// Backspace: back one control in tab order; F5: save; F6: repeat. Runs after the form's
// own preview, which returns Esc to eCodigo.
void FormKeyPreview(TFormPrincipal& f, Key& key);

}  // namespace valtriq::persist
