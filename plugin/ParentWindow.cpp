/*
 * Turns the host's window handle into a parent widget, throwing for an unknown handle rather than
 * opening without a parent.
 */
#include "plugin/ParentWindow.h"

#include "model/Errors.h"

namespace valtriq::plugin {

QWidget* parentFromHandle(uintptr_t handle) {
    if (handle == 0) return nullptr;
    QWidget* parent = QWidget::find(static_cast<WId>(handle));
    if (!parent) throw Error("Janela do host inválida: " + std::to_string(handle));
    return parent;
}

}  // namespace valtriq::plugin
