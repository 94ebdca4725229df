/*
 * Turns a window model into Qt widgets and keeps the model's positions equal to what stands on
 * screen. A build walks the control names in model order, makes each widget, then sizes the
 * containers and adds the layout's fixed texts. Containers in waiting_ get their own widget but no
 * insides; their children only have their place written to the model until buildWhenShown runs the
 * same steps for that container. Controls anchored to the window are recorded with their starting
 * geometry, and a filter on the root moves them at each resize.
 */
#include "ui/view/WindowView.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include "ui/view/GridModel.h"
#include "ui/view/WidgetFactory.h"
#include "ui/view/WidgetSync.h"

namespace valtriq::ui {

using layout::CaptionSide;
using layout::Decoration;
using layout::FormLayout;
using layout::Placement;

namespace {

// Pixels for what the layout leaves open: the inset of stacked controls, which is also the room
// kept after the last child, the space between two of them, and their least width.
constexpr int kMargin = 8;
constexpr int kGap = 6;
constexpr int kStackedWidth = 260;

// Width and height fall back separately: a placement with w 120 and h 0 gives 120 by the height of
// the size hint.
QSize sizeFor(QWidget* w, const Placement& p) {
    const QSize hint = w->sizeHint();
    return {p.w > 0 ? p.w : hint.width(), p.h > 0 ? p.h : hint.height()};
}

// Without bold or a point size the widget keeps the font it inherits. Bold alone keeps the
// inherited size.
void applyFont(QWidget* w, bool bold, int pointSize) {
    if (!bold && pointSize <= 0) return;
    QFont f = w->font();
    f.setBold(bold);
    if (pointSize > 0) f.setPointSize(pointSize);
    w->setFont(f);
}

// Fits a container around what it holds when the layout gives it no size.
void fitToChildren(QWidget* container) {
    // QRect::right() is the last pixel inside, hence the + 1: a child at x 8 with width 100 ends
    // at 107, so the container becomes 116 wide and 8 pixels stay free.
    QWidget* area = childArea(container);
    const QRect r = area->childrenRect();
    const QSize size(r.right() + kMargin + 1, r.bottom() + kMargin + 1);
    if (area != container) {
        // The inside of a scroll box takes exactly the size of its contents while the box keeps
        // its own; a plain container only grows, never shrinks.
        area->resize(size);
    } else {
        container->resize(container->size().expandedTo(size));
    }
}

}  // namespace

// Moves and stretches the anchored controls when the root is resized.
class WindowView::Follower : public QObject {
  public:
    // The root owns the follower and deletes it. The follower holds a reference to the view, so
    // the view must stay at its address as long as the root can be resized.
    Follower(WindowView& view, QWidget* root) : QObject(root), view_(view) {
        root->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == view_.root_)
            view_.followResize(view_.root_->size());
        // The event is only observed; the root still handles its own resize.
        return false;
    }

  private:
    WindowView& view_;
};

WindowView::WindowView(Window& model, QWidget* root, const FormLayout* layout, Build build)
    : model_(model), root_(root), layout_(layout), build_(build) {
    // The parameter named build hides the method, so the call needs this.
    this->build();
    // Taken after the build, which resizes the root itself: anchors are measured from the finished
    // size. The follower also comes after it, so the build's own resizes move nothing. Checking
    // anchored_ once is enough, as later builds only make controls inside containers, and those
    // are not anchored.
    startSize_ = root_->size();
    if (!anchored_.empty()) new Follower(*this, root_);
}

// Works from the starting geometry every time, not from the current one, so clamping leaves no
// lasting error. With a start width of 800, a growing field 200 wide becomes 300 at 900, is held
// at 1 at 500, and is 200 again at 800.
void WindowView::followResize(QSize size) {
    const int dx = size.width() - startSize_.width();
    const int dy = size.height() - startSize_.height();
    for (const Anchored& a : anchored_) {
        QRect g = a.start;
        if (a.anchors & layout::GrowWidth) g.setWidth(std::max(1, g.width() + dx));
        if (a.anchors & layout::GrowHeight) g.setHeight(std::max(1, g.height() + dy));
        // moveLeft and moveTop keep the size, including one just changed by a grow anchor.
        if (a.anchors & layout::FollowRight) g.moveLeft(g.left() + dx);
        if (a.anchors & layout::FollowBottom) g.moveTop(g.top() + dy);
        widgets_.at(a.name)->setGeometry(g);
        if (a.caption)
            a.caption->move(a.captionStart.topLeft() + (g.topLeft() - a.start.topLeft()));
        // applyControl moves a widget to the model's left and top, so without this the next
        // refresh would put the control back where it started.
        model_.modify(a.name, [&](Control& m) {
            m.left = g.x();
            m.top = g.y();
        });
    }
}

QWidget* WindowView::widget(const std::string& name) const {
    auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

// The container's widget must exist already: at() throws for a name that has none.
QWidget* WindowView::areaOf(const std::string& parentName) const {
    if (parentName.empty()) return root_;
    return childArea(widgets_.at(parentName));
}

// Needs the field's final geometry. Every side other than Above puts the caption to the left,
// centred on the field's height: for a field at 100,50 that is 24 high, a caption width of 80 and
// a hint height of 16 give a label at 16,54.
void WindowView::placeCaption(QWidget* parent, QWidget* field, const Placement& p) {
    auto* label = new QLabel(QString::fromStdString(p.caption), parent);
    // makeWidget finds the caption again by this name when the field is anchored.
    label->setObjectName(QStringLiteral("caption:") + field->objectName());
    label->setBuddy(field);
    const QSize hint = label->sizeHint();
    const QRect g = field->geometry();
    if (p.side == CaptionSide::Above) {
        label->setGeometry(g.x(), g.y() - hint.height() - 1, std::max(hint.width(), g.width()),
                           hint.height());
    } else {
        const int width = p.captionWidth > 0 ? p.captionWidth : hint.width();
        label->setGeometry(g.x() - width - 4, g.y() + (g.height() - hint.height()) / 2, width,
                           hint.height());
    }
    // Qt keeps a child hidden when it is added to a parent already on screen, as happens with
    // insides made later.
    label->show();
}

const Placement* WindowView::placement(const std::string& name) const {
    return layout_ ? layout_->placement(name) : nullptr;
}

bool WindowView::placedThroughout(const std::string& container) const {
    // Controls come after their containers: the insides of a container follow it.
    bool inside = false;
    // Grows with each control found inside, so nested ones count too and one pass is enough. A
    // container with nothing in it passes.
    std::set<std::string> within{container};
    for (const std::string& name : model_.controlNames()) {
        if (name == container) {
            inside = true;
            continue;
        }
        if (!inside) continue;
        const Control& c = model_[name];
        if (!within.count(c.parent)) continue;
        within.insert(name);
        if (!placement(name)) return false;
    }
    return true;
}

// The placement is used without a null check: this is called for controls inside a waiting
// container, and a container waits only after placedThroughout found a placement for each of them.
void WindowView::placeInModel(const std::string& name) {
    const Placement* p = placement(name);
    model_.modify(name, [&](Control& m) {
        m.left = p->x;
        m.top = p->y;
        if (p->colour) m.colour = *p->colour;
        if (p->fontColour) m.fontColour = *p->fontColour;
    });
}

void WindowView::makeWidget(const std::string& name, std::map<std::string, int>& nextY,
                            std::set<std::string>& toFit) {
    const Control& c = model_[name];
    QWidget* parent = areaOf(c.parent);
    QWidget* w = createWidget(c, parent);
    // Registered at once, because areaOf looks here for the parent of the controls that follow.
    widgets_[name] = w;
    if (c.kind == ControlKind::Grid) attachGridModel(model_, name, w);
    applyControl(w, c);  // text and items first: the size hint depends on them
    const Placement* p = placement(name);
    QRect g;
    if (p) {
        g = QRect(QPoint(p->x, p->y), sizeFor(w, *p));
        applyFont(w, p->bold, p->pointSize);
    } else {
        // The cursor starts at kMargin on the container's first stacked control and then moves on
        // through the reference: two controls 24 high stand at y 8 and 8 + 24 + 6 = 38.
        int& y = nextY.try_emplace(c.parent, kMargin).first->second;
        const QSize hint = w->sizeHint();
        const int width = c.kind == ControlKind::Button ? std::max(hint.width(), 90)
                                                        : std::max(hint.width(), kStackedWidth);
        g = QRect(kMargin, y, width, hint.height());
        y += g.height() + kGap;
        if (c.isContainer()) toFit.insert(name);
    }
    w->setGeometry(g);
    // When both are set, wrapped wins over alignRight, since it sets the alignment last.
    if (auto* label = qobject_cast<QLabel*>(w); label && p) {
        if (p->alignRight) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (p->wrapped) {
            // The first line stands where a single line would.
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    }
    model_.modify(name, [&](Control& m) {
        m.left = g.x();
        m.top = g.y();
        if (p && p->colour) m.colour = *p->colour;
        if (p && p->fontColour) m.fontColour = *p->fontColour;
    });
    if (p && !p->caption.empty() && p->side != CaptionSide::None) placeCaption(parent, w, *p);
    // Only controls directly on the window follow its edges. Their caption is then a direct child
    // of the root, so the search need not go deeper.
    if (p && p->anchors != layout::AnchorNone && c.parent.empty()) {
        auto* caption = root_->findChild<QLabel*>(QStringLiteral("caption:") + w->objectName(),
                                                  Qt::FindDirectChildrenOnly);
        anchored_.push_back(
            {name, g, p->anchors, caption, caption ? caption->geometry() : QRect()});
    }
    // A hidden panel whose insides the layout places throughout waits to be shown.
    if (build_ == Build::WhenShown && c.isContainer() && !c.visible && placedThroughout(name))
        waiting_.insert(name);
}

// An outer container measures its children, so the inner ones must have their final size first. A
// scroll box has its inside fitted even when the layout gives the box a size.
void WindowView::fitContainers(const std::vector<std::string>& made,
                               const std::set<std::string>& toFit) {
    // Containers without a size of their own, innermost first (children were added later).
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        QWidget* w = widgets_.at(*it);
        const bool scroll = childArea(w) != w;
        if (toFit.count(*it) || scroll) fitToChildren(w);
    }
}

// Texts whose container is not in the set are left out, so those of a waiting container are made
// with its insides.
void WindowView::decorate(const std::set<std::string>& parents) {
    if (!layout_) return;
    for (const Decoration& d : layout_->decorations) {
        if (!parents.count(d.parent)) continue;
        auto* label = new QLabel(QString::fromStdString(d.text), areaOf(d.parent));
        label->setObjectName(QStringLiteral("text:") + QString::fromStdString(d.text));
        applyFont(label, d.bold, 0);
        const QSize hint = label->sizeHint();
        label->setGeometry(d.x, d.y, d.w > 0 ? d.w : hint.width(), d.h > 0 ? d.h : hint.height());
        if (d.w > 0) label->setAlignment(Qt::AlignCenter);
        // Made after the window was shown, a text shows with its container.
        if (label->parentWidget()->isVisible()) label->show();
    }
}

void WindowView::build() {
    std::map<std::string, int> nextY;  // stacking cursor per container without placement
    std::set<std::string> toFit;
    std::vector<std::string> made;
    std::set<std::string> parents{""};  // whose fixed texts are made now
    for (const std::string& name : model_.controlNames()) {
        const Control& c = model_[name];
        // Deeper levels are caught as well: a control skipped here gets no widget, so its own
        // children find no parent widget and are skipped in turn.
        if (!c.parent.empty() && (!widgets_.count(c.parent) || waiting_.count(c.parent))) {
            placeInModel(name);  // inside a container that waits
            continue;
        }
        makeWidget(name, nextY, toFit);
        made.push_back(name);
        if (!waiting_.count(name)) parents.insert(name);
    }
    fitContainers(made, toFit);
    decorate(parents);
    if (layout_ && layout_->width > 0 && layout_->height > 0)
        root_->resize(layout_->width, layout_->height);
    if (!layout_ || layout_->width <= 0) {
        // Measured after the containers are fitted and the texts made, so that both count towards
        // the root's size.
        const QRect r = root_->childrenRect();
        root_->resize(r.right() + kMargin + 1, r.bottom() + kMargin + 1);
    }
}

void WindowView::buildWhenShown(const std::string& container) {
    // Taking the name out first makes a second call, or one for a container that never waited, do
    // nothing.
    if (!waiting_.erase(container)) return;
    std::map<std::string, int> nextY;
    std::set<std::string> toFit;
    std::vector<std::string> made;
    std::set<std::string> parents{container};
    for (const std::string& name : model_.controlNames()) {
        const Control& c = model_[name];
        // A nested container that waits is not added to parents, so its children are passed over
        // here until its own call.
        if (widgets_.count(name) || !parents.count(c.parent)) continue;
        makeWidget(name, nextY, toFit);  // shown or hidden as its model says
        made.push_back(name);
        if (!waiting_.count(name)) parents.insert(name);
    }
    fitContainers(made, toFit);
    decorate(parents);
    // Called last, when the new widgets have their geometry and the texts are in place.
    if (onBuilt) onBuilt(made);
}

}  // namespace valtriq::ui
