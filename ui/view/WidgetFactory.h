#pragma once
// One Qt widget per control of a window model, chosen by the control's kind.

#include <QWidget>

#include "workbench/model/Control.h"

namespace valtriq::ui {

// The widget for a control, named after it (objectName), inside the given parent.
QWidget* createWidget(const Control& control, QWidget* parent);
// Where the children of a container widget go (the inside of a scroll box).
QWidget* childArea(QWidget* container);

}  // namespace valtriq::ui
