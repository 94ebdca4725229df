/*
 * Walks a widget tree and collects the texts that need more pixels than their widget leaves them.
 * cutTexts picks a measuring function by widget type; each one asks the widget's style, or works
 * out for labels, which rectangle is left for the text, and most then hand it to measure, which
 * compares it with the font's metrics. Findings are appended to one shared vector, so a single
 * widget can add several. describe turns that vector into lines for a test's failure message.
 */
#include "tests/ui/TextFit.h"

#include <algorithm>

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>

namespace valtriq::test {

namespace {

// The text as drawn: a single & marks the mnemonic and takes no room.
QString drawn(const QString& text) {
    // "&Gravar" gives "Gravar" and "A && B" gives "A & B": the mark is skipped and the character
    // after it is taken as it is. An & at the very end has nothing to mark and stays.
    QString t;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        t += text[i];
    }
    return t;
}

int widest(const QFontMetrics& fm, const QStringList& lines) {
    int w = 0;
    for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
    return w;
}

// A negative heightRoom means that only the width is checked, as for single-line fields. Text that
// just fills its room still fits. A text can add two entries, one for its width and one for its
// height.
void measure(std::vector<CutText>& cut, const QWidget& w, const QString& text, int room,
             int heightRoom = -1) {
    if (text.trimmed().isEmpty()) return;
    const QFontMetrics fm = w.fontMetrics();
    const QStringList lines = drawn(text).split(QLatin1Char('\n'));
    const int needed = widest(fm, lines);
    const std::string name = w.objectName().toStdString();
    if (needed > room) cut.push_back({name, text.toStdString(), needed, room, false});
    // Three lines in a font 15 pixels high need 45.
    const int tall = static_cast<int>(lines.size()) * fm.height();
    if (heightRoom >= 0 && tall > heightRoom)
        cut.push_back({name, text.toStdString(), tall, heightRoom, true});
}

// A label that breaks its text into lines: each word fits across, the lines one under the
// other.
void measureWrappedLabel(std::vector<CutText>& cut, const QLabel& l, const QRect& room) {
    const QString text = drawn(l.text());
    if (text.trimmed().isEmpty()) return;
    const std::string name = l.objectName().toStdString();
    const QFontMetrics fm = l.fontMetrics();
    // Wrapping breaks at blanks only, so a single word wider than the label is cut however many
    // lines there are.
    for (const QString& word :
         text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        const int needed = fm.horizontalAdvance(word);
        if (needed > room.width()) cut.push_back({name, text.toStdString(), needed, room.width()});
    }
    // The very tall rectangle leaves the height open, so the result is the height the wrapped text
    // wants at this width.
    const int tall = fm.boundingRect(QRect(0, 0, room.width(), 0x7fff),
                                     Qt::TextWordWrap | int(l.alignment()), text)
                         .height();
    if (tall > room.height()) cut.push_back({name, text.toStdString(), tall, room.height(), true});
}

void measureLabel(std::vector<CutText>& cut, const QLabel& l) {
    // Rich text holds markup, whose characters would be measured as if they were drawn.
    if (l.textFormat() == Qt::RichText) return;
    const QRect r = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    int indent = l.indent();
    // A negative indent leaves the choice to Qt: half the width of an x in a label with a frame,
    // none without one. With an x 8 pixels wide, a framed label loses 4.
    if (indent < 0) indent = l.frameWidth() > 0 ? l.fontMetrics().horizontalAdvance('x') / 2 : 0;
    // The indent is taken on the side the text is aligned to.
    const QRect room = r.adjusted(0, 0, -(indent > 0 ? indent : 0), 0);
    if (l.wordWrap()) {
        measureWrappedLabel(cut, l, room);
        return;
    }
    measure(cut, l, l.text(), room.width(), room.height());
}

// The caller names the part of the button that holds the caption, so that the indicator of a check
// box or radio button is not counted as room.
void measureButton(std::vector<CutText>& cut, const QAbstractButton& b, QStyle::SubElement text) {
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    if (auto* p = qobject_cast<const QPushButton*>(&b)) {
        // A style may keep a border free around default and auto-default buttons, which narrows
        // the room for the caption.
        if (p->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (p->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    }
    const QRect r = b.style()->subElementRect(text, &opt, &b);
    measure(cut, b, b.text(), r.width(), r.height());
}

// Only the width counts here. From contents 100 pixels wide, without text margins, 96 are left for
// the text.
void measureLineEdit(std::vector<CutText>& cut, const QLineEdit& e) {
    QStyleOptionFrame opt;
    opt.initFrom(&e);
    opt.rect = e.rect();
    opt.lineWidth =
        e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
    QRect r = e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e);
    const QMargins m = e.textMargins();
    constexpr int kLineEditMargin = 2;  // Qt's own room beside the text
    r = r.marginsRemoved(m).adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
    measure(cut, e, e.text(), r.width());
}

// Just the current value is measured, not the other entries of the list.
void measureCombo(std::vector<CutText>& cut, const QComboBox& c) {
    QStyleOptionComboBox opt;
    opt.initFrom(&c);
    opt.editable = c.isEditable();
    opt.currentText = c.currentText();
    const QRect r =
        c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &c);
    measure(cut, c, c.currentText(), r.width());
}

void measureGroup(std::vector<CutText>& cut, const QGroupBox& g) {
    QStyleOptionGroupBox opt;
    opt.initFrom(&g);
    opt.text = g.title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    opt.textAlignment = g.alignment();
    const QRect label =
        g.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &g);
    // The style lays the caption out as wide as its text: it is cut where it leaves the box.
    if (!g.title().trimmed().isEmpty() && !g.rect().contains(label))
        cut.push_back({g.objectName().toStdString(), g.title().toStdString(), label.right() + 1,
                       g.width(), false});
}

}  // namespace

std::vector<CutText> cutTexts(const QWidget& root) {
    std::vector<CutText> cut;
    // findChildren leaves out the widget it is called on, so the root is put in by hand.
    QList<const QWidget*> all{&root};
    for (const QWidget* w : root.findChildren<QWidget*>()) all << w;
    for (const QWidget* w : all) {
        // isVisible is also false for a widget inside a hidden parent, so pages not on show are
        // left out.
        if (!w->isVisible()) continue;
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            measureLabel(cut, *l);
        } else if (auto* c = qobject_cast<const QCheckBox*>(w)) {
            measureButton(cut, *c, QStyle::SE_CheckBoxContents);
        } else if (auto* r = qobject_cast<const QRadioButton*>(w)) {
            measureButton(cut, *r, QStyle::SE_RadioButtonContents);
        } else if (auto* p = qobject_cast<const QPushButton*>(w)) {
            measureButton(cut, *p, QStyle::SE_PushButtonContents);
        } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
            measureGroup(cut, *g);
        } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
            measureLineEdit(cut, *e);
        } else if (auto* cb = qobject_cast<const QComboBox*>(w)) {
            measureCombo(cut, *cb);
        }
    }
    return cut;
}

// An empty list gives an empty string. An entry reads like: lbNome "Nome" wide 40 in 32.
std::string describe(const std::vector<CutText>& cut) {
    std::string s;
    for (const CutText& c : cut)
        s += c.widget + " \"" + c.text + "\" " + (c.height ? "high " : "wide ") +
             std::to_string(c.needed) + " in " + std::to_string(c.room) + "\n";
    return s;
}

}  // namespace valtriq::test
