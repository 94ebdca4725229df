#pragma once
// One Qt widget per control of a window model, chosen by the control's kind.

#include <QDate>
#include <QWidget>

#include "model/Control.h"

namespace valtriq::ui {

// The widget for a control, named after it (objectName), inside the given parent.
QWidget* createWidget(const Control& control, QWidget* parent);
// Where the children of a container widget go (the inside of a scroll box).
QWidget* childArea(QWidget* container);

// The value of a date picker whose model text is empty.
inline const QDate kNoDate{1900, 1, 1};

}  // namespace valtriq::ui
