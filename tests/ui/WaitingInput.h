#pragma once
// Input as the window system hands it to a busy application: queued, and delivered only when
// events are next processed, as a person's click or key waits while an operation runs.

#include <Qt>

class QWidget;

namespace valtriq::test {

// A left click (press and release) at the centre of the widget.
void clickLater(QWidget& widget);
// A key pressed and released on the window, with the text it types (none for keys that type
// nothing, such as the arrows).
void typeLater(QWidget& window, Qt::Key key);

}  // namespace valtriq::test
