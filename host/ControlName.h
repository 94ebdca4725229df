#pragma once
// The plug-in's widgets carry the names of their controls: the host finds a widget of the
// plug-in's windows by the control's handle.

#include <QString>

#include "model/ControlId.h"

namespace valtriq::host {

inline QString objectName(id::Any control) {
    return QString::fromUtf8(control.name().data(), static_cast<qsizetype>(control.name().size()));
}

}  // namespace valtriq::host
