#include "ui/view/WidgetSync.h"

#include "ui/view/WidgetFactory.h"

#include <span>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSpinBox>

namespace valtriq::ui {

// The lowest byte is red: 0x000080FF gives red 255, green 128 and blue 0.
QColor fromHostColour(int colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QString displayText(const std::string& text) {
    QString t = QString::fromStdString(text);
    // The pair goes first; replacing CR alone first would turn one CR LF into two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

namespace {

QStringList itemList(const Control& c) {
    QStringList l;
    for (const std::string& i : c.items) l << QString::fromStdString(i);
    return l;
}

void applyColours(QWidget* w, const Control& c) {
    // Refreshes are frequent (every text written); the palette is only set when it changes.
    const QVariant key = QVariant::fromValue(QPoint(c.colour, c.fontColour));
    if (w->property("valtriqColours") == key) return;
    w->setProperty("valtriqColours", key);
    // Start from the application's palette so that only the roles set here are the
    // widget's own; the rest still comes from its parent.
    QPalette p = QApplication::palette(w);
    const bool input =
        c.isInput() || c.kind == ControlKind::ComboBox || c.kind == ControlKind::ListBox;
    const QPalette::ColorRole background =
        input ? QPalette::Base
              : (c.kind == ControlKind::Button ? QPalette::Button : QPalette::Window);
    const bool own = c.colour != colour::Default;
    // An input's own colours are those of its enabled state: disabled, it looks as the
    // platform shows a disabled field, not like the field beside it that takes typing.
    constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                                QPalette::Disabled};
    const std::span<const QPalette::ColorGroup> groups(kGroups, input ? 2 : 3);
    for (QPalette::ColorGroup g : groups) {
        if (own) p.setColor(g, background, fromHostColour(c.colour));
        if (c.fontColour != colour::Black && c.fontColour != colour::Default) {
            const QColor f = fromHostColour(c.fontColour);
            for (QPalette::ColorRole r :
                 {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                p.setColor(g, r, f);
        }
    }
    w->setPalette(p);
    if (!input && c.kind != ControlKind::Button) w->setAutoFillBackground(own);
}

void applyText(QWidget* w, const Control& c) {
    const QString text = QString::fromStdString(c.text);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // setText moves the cursor to the end and drops the selection, so equal text is left
        // alone.
        if (e->text() != text) e->setText(text);
        e->setReadOnly(c.readOnly);
        // Setting the limit again would drop the selection and move the cursor.
        const int maxLength = c.maxLength > 0 ? c.maxLength : 32767;
        if (e->maxLength() != maxLength) e->setMaxLength(maxLength);
        // Setting the alignment repaints the field even when it stays the same.
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
        if ((c.rightToLeft || c.kind == ControlKind::NumberEdit) && e->alignment() != right)
            e->setAlignment(right);
        // The whole-text selection is the model's: a key that used it up ends it on screen
        // too, so the next key is not taken as typed over it.
        const char* const shownAll = "valtriqAllSelected";
        if (c.allSelected) {
            e->selectAll();
        } else if (e->property(shownAll).toBool() && e->selectedText() == e->text()) {
            e->deselect();
        }
        // Remembers that the model asked for the selection; the next refresh ends it only if it
        // still covers the whole text, so one the user has since narrowed stays.
        e->setProperty(shownAll, c.allSelected);
    } else if (auto* d = qobject_cast<QDateEdit*>(w)) {
        const QDate date =
            text.isEmpty() ? kNoDate : QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
        // Text that is not a real date, such as 31/02/2024, leaves the picker as it was.
        if (date.isValid() && d->date() != date) d->setDate(date);
        d->setReadOnly(c.readOnly);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        // Without this Qt would guess the format and might read text holding tags as rich text.
        l->setTextFormat(Qt::PlainText);
        l->setText(displayText(c.text));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
        if (b->isCheckable()) b->setChecked(c.checked);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(text);
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        const QStringList items = itemList(c);
        QStringList shown;
        for (int i = 0; i < cb->count(); ++i) shown << cb->itemText(i);
        if (shown != items) {
            cb->clear();
            cb->addItems(items);
        }
        // Set even when the items stay the same; after a rebuild clear and addItems have moved the
        // index, and -1 means nothing is chosen.
        cb->setCurrentIndex(c.itemIndex);
    } else if (auto* lw = qobject_cast<QListWidget*>(w)) {
        const QStringList items = itemList(c);
        QStringList shown;
        for (int i = 0; i < lw->count(); ++i) shown << lw->item(i)->text();
        if (shown != items) {
            lw->clear();
            lw->addItems(items);
        }
        lw->setCurrentRow(c.itemIndex);
    } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        // Text that is no whole number, empty included, keeps the value shown.
        if (ok && spin->value() != value) spin->setValue(value);
        spin->setReadOnly(c.readOnly);
    } else if (auto* pb = qobject_cast<QProgressBar*>(w)) {
        // The range comes first because setValue ignores a value outside the current one.
        pb->setRange(0, c.maxPosition);
        pb->setValue(c.position);
    } else if (auto* caption = w->findChild<QLabel*>(QString::fromStdString(c.name + "_caption"),
                                                     Qt::FindDirectChildrenOnly)) {
        caption->setText(displayText(c.text));  // a panel's caption
    }
}

}  // namespace

void applyControl(QWidget* w, const Control& c) {
    const QSignalBlocker block(w);
    applyText(w, c);
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
        b->setChecked(c.checked);
    w->setEnabled(c.enabled);
    // ClickFocus keeps the control usable by mouse while Tab passes over it.
    if (c.canTakeFocus()) w->setFocusPolicy(c.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    applyColours(w, c);
    if (const QString hint = QString::fromStdString(c.hint); w->toolTip() != hint)
        w->setToolTip(hint);
    if (w->pos() != QPoint(c.left, c.top)) w->move(c.left, c.top);
    // isVisibleTo tells whether the widget would show along with its parent; isVisible is false
    // for everything in a window not yet on screen.
    if (w->isVisibleTo(w->parentWidget()) != c.visible) w->setVisible(c.visible);
}

}  // namespace valtriq::ui
