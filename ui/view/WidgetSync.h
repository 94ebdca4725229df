#pragma once
// Brings a widget in line with its model control: text, check mark, items, enabled,
// visible, read-only, colours, tab stop, position. Signals stay blocked meanwhile, so a
// refresh never reads as a user edit.

#include <QColor>
#include <QString>
#include <QWidget>

#include "model/Control.h"

namespace valtriq::ui {

void applyControl(QWidget* widget, const Control& control);

// 0x00BBGGRR, as the host's window system writes colours.
QColor fromHostColour(int colour);
// Labels break lines at CR, CR LF or LF.
QString displayText(const std::string& text);

}  // namespace valtriq::ui
