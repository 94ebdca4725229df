#pragma once
// Texts that do not fit the widget that shows them: captions of labels, check boxes, radio
// buttons, push buttons and group boxes, and the values of input fields and drop-down
// lists, measured with the widget's own font against the room its style gives the text.

#include <string>
#include <vector>

#include <QWidget>

namespace valtriq::test {

struct CutText {
    std::string widget;
    std::string text;
    int needed = 0;       // pixels the text takes
    int room = 0;         // pixels the widget gives it
    bool height = false;  // the lines do not fit one above the other
};

// Every widget under the root that is shown on screen (not hidden, nor inside something
// hidden), the root included.
std::vector<CutText> cutTexts(const QWidget& root);
std::string describe(const std::vector<CutText>& cut);

}  // namespace valtriq::test
