/*
 * Builds the native windows for a model window's controls, places them and keeps them placed
 * through resizes and DPI changes. The constructor makes the root, the tooltip and then, in model
 * order, a window per control; only afterwards does it observe the model and show its state.
 * Positions live in the model and sizes in the items, both in logical units, and place() turns
 * them into pixels. Messages come back through two window procedures, which find the view in the
 * window's user data and offer it each message before the system's default. The layout is referred
 * to by pointer, so it must outlive the view.
 */
#include "ui/windows/WinView.h"

#include <windows.h>

#include <commctrl.h>  // after windows.h

#include <algorithm>
#include <cwctype>

#include "ui/windows/WinControls.h"
#include "ui/windows/WinGrid.h"

namespace valtriq::win {

namespace {

// Logical units. Controls without a placement are stacked from the margin down, with the gap
// between them; the margin is also left around fitted contents.
constexpr int kMargin = 8;
constexpr int kGap = 6;
constexpr int kStackedWidth = 260;
constexpr int kDropDownHeight = 240;  // a combo box's list, below its field

// The user data is still 0 while CreateWindowExW runs and is 0 again once the destructor has
// cleared it, so messages at those times get the default treatment only.
LRESULT CALLBACK containerProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* view = reinterpret_cast<WinView*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    if (view != nullptr) {
        bool handled = false;
        const LRESULT r = view->containerMessage(h, m, w, l, handled);
        if (handled) return r;
    }
    return DefWindowProcW(h, m, w, l);
}

// The view's procedure in front of a system control's, put in its place directly rather
// than through the common controls' subclassing, which looks its chain up in a window
// property at every message: under Wine a round trip to the server each time.
LRESULT CALLBACK controlProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* view = reinterpret_cast<WinView*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    WinView::Item* item = view != nullptr ? view->itemOf(h) : nullptr;
    if (item == nullptr) {
        // Its view is gone: the control's own class procedure.
        const auto own = reinterpret_cast<WNDPROC>(GetClassLongPtrW(h, GCLP_WNDPROC));
        return CallWindowProcW(own, h, m, w, l);
    }
    // Read before the view handles the message, so that the call at the end needs nothing more
    // from the item.
    const WNDPROC own = item->systemProc;
    // The last message a window gets goes to the system's procedure alone.
    if (m != WM_NCDESTROY) {
        bool handled = false;
        const LRESULT r = view->controlMessage(*item, h, m, w, l, handled);
        if (handled) return r;
    }
    return CallWindowProcW(own, h, m, w, l);
}

// A field's caption shows its "&" as the underlined letter of its key, as the Qt view's
// buddy labels do; every other text is shown as it stands.
enum class Ampersand { AsText, UnderlinesItsKey };

// The label is created with no size or place; placeCaption() or build() gives it both once the
// text can be measured and its neighbours are placed.
HWND makeLabel(HWND parent, HFONT font, const std::wstring& text, DWORD style,
               Ampersand ampersand = Ampersand::AsText) {
    if (ampersand == Ampersand::AsText) style |= SS_NOPREFIX;
    HWND label = CreateWindowExW(0, WC_STATICW, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0,
                                 0, 0, parent, nullptr, viewModule(), nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return label;
}

}  // namespace

// The static's initialiser registers the class on the first call only; later calls just return the
// name.
const wchar_t* containerClass() {
    static const wchar_t* const name = [] {
        const wchar_t* cls = L"ValtriqContainer";
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = containerProc;
        wc.hInstance = viewModule();
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = cls;
        // A class left by an earlier load of this library points at code that is gone.
        if (RegisterClassExW(&wc) == 0 && GetLastError() == ERROR_CLASS_ALREADY_EXISTS) {
            UnregisterClassW(cls, viewModule());
            RegisterClassExW(&wc);
        }
        return cls;
    }();
    return name;
}

// The order matters: makeWindow() needs the fonts, the root and the tooltip, and the positions
// build() writes into the model are not observed yet.
WinView::WinView(Window& model, HWND parent, const layout::FormLayout* layout, Refreshes& refreshes)
    : model_(model), parent_(parent), layout_(layout), refreshes_(refreshes) {
    initControls();
    scale_.dpi = dpiOf(parent);
    fonts_ = std::make_unique<Fonts>(scale_.dpi);
    root_ = CreateWindowExW(WS_EX_CONTROLPARENT, containerClass(), wide(model.name()).c_str(),
                            WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
                            nullptr, viewModule(), nullptr);
    if (root_ == nullptr) throw std::runtime_error("the window of " + model.name() + " failed");
    SetWindowLongPtrW(root_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SendMessageW(root_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->get()), FALSE);
    // Owned by the top-level window, not a child of the root, so destroying the root does not take
    // it along and the destructor destroys it separately.
    tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                            GetAncestor(parent, GA_ROOT), nullptr, viewModule(), nullptr);
    build();
    // followResize() measures every later size against this one.
    startSize_ = size_;
    refreshes_.attach(this);
    model_.setObserver(this);
    // A view opened in the middle of an event joins it, so that its changes are held until the
    // event ends like those of other views.
    if (model_.dispatching()) dispatchStarted();
    refreshAll();
}

// The model and the refreshes let go of the view first, so nothing calls into it while its windows
// go.
WinView::~WinView() {
    model_.setObserver(nullptr);
    refreshes_.detach(this);
    // Balances the eventStarted() of an event that is still running, whose dispatchEnded() will no
    // longer come.
    if (inEvent_) refreshes_.eventEnded();
    // The grid views go while their windows still exist.
    for (auto& [name, item] : items_) item.grid.reset();
    if (IsWindow(root_)) {
        SetWindowLongPtrW(root_, GWLP_USERDATA, 0);
        DestroyWindow(root_);
    }
    // A window another holds (the status line in the frame's strip) goes with the view too:
    // its messages would reach a view that is gone.
    for (auto& [window, item] : byWindow_)
        if (IsWindow(window)) {
            if (item->systemProc != nullptr) {
                // The system's procedure goes back before the user data is cleared, so the
                // window's last messages do not pass through the view.
                SetWindowLongPtrW(window, GWLP_WNDPROC,
                                  reinterpret_cast<LONG_PTR>(item->systemProc));
            }
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            DestroyWindow(window);
        }
    if (tips_ != nullptr && IsWindow(tips_)) DestroyWindow(tips_);
    // Last, since windows may ask for their background brush until they are destroyed.
    for (auto& [colour, b] : brushes_) DeleteObject(b);
}

HWND WinView::window(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second.hwnd;
}

const std::string* WinView::controlOf(HWND window) const {
    auto it = byWindow_.find(window);
    return it == byWindow_.end() ? nullptr : &it->second->name;
}

WinView::Item* WinView::itemOf(HWND window) {
    auto it = byWindow_.find(window);
    return it == byWindow_.end() ? nullptr : it->second;
}

// A child goes into its parent's inside if there is one, so that scrolling moves it. at() throws
// for a parent not made yet, so the model has to list containers before their contents.
HWND WinView::areaOf(const std::string& parentName) const {
    if (parentName.empty()) return root_;
    const Item& parent = items_.at(parentName);
    return parent.area != nullptr ? parent.area : parent.hwnd;
}

HFONT WinView::fontOf(const layout::Placement* p) {
    if (p == nullptr) return fonts_->get();
    return fonts_->get(p->bold, p->pointSize);
}

// Sizes in logical units for a control whose layout gives none: the text is measured in pixels and
// converted back. A button with a text 40 wide would need 56 and gets the minimum of 75. Panels,
// groups and scroll boxes give 0 by 0, as their size depends on contents not made yet.
SIZE WinView::naturalSize(const Control& c) const {
    HFONT font = const_cast<WinView*>(this)->fontOf(items_.at(c.name).placement);
    const SIZE text = textSize(font, wideLines(c.text.str()));
    const int line = scale_.logical(textSize(font, L"Ag").cy);
    const int width = scale_.logical(text.cx);
    switch (c.kind) {
        case ControlKind::Label:
            return {width, std::max(line, scale_.logical(text.cy))};
        case ControlKind::Button:
            return {std::max(width + 16, 75), 25};
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            return {width + 20, std::max(line, 17)};
        case ControlKind::Edit:
        case ControlKind::NumberEdit:
        case ControlKind::DateEdit:
        case ControlKind::ComboBox:
            return {120, line + 8};
        case ControlKind::SpinEdit:
            return {60, line + 8};
        case ControlKind::ProgressBar:
            return {100, 16};
        case ControlKind::ListBox:
            return {120, 80};
        case ControlKind::Grid:
            return {kStackedWidth, 200};
        case ControlKind::Panel:
        case ControlKind::GroupBox:
        case ControlKind::ScrollBox:
            break;
    }
    return {0, 0};
}

// Makes the control's window, ties it to its item and decides its first place and size. nextY
// carries the stacking position of each parent from call to call; toFit collects containers that
// fitContainers() must size.
void WinView::makeWindow(const std::string& name, std::map<std::string, int>& nextY,
                         std::set<std::string>& toFit) {
    const Control& c = model_[name];
    HWND parent = areaOf(c.parent);
    // byWindow_ and the window property point into this entry, so items_ has to keep it at the
    // same address for as long as the window lives.
    Item& item = items_[name];
    item.name = name;
    if (layout_) {
        auto p = layout_->places.find(name);
        if (p != layout_->places.end()) item.placement = &p->second;
    }
    const layout::Placement* p = item.placement;
    // byWindow_ grows by one with each control, which makes the id unique within the view.
    const int id = kFirstControlId + static_cast<int>(byWindow_.size());
    const ControlWindows made = createControlWindow(c, p, parent, id, containerClass());
    if (made.hwnd == nullptr) throw std::runtime_error("the window of " + name + " failed");
    item.hwnd = made.hwnd;
    item.area = made.area;
    item.spin = made.spin;
    byWindow_[item.hwnd] = &item;
    SetPropW(item.hwnd, kControlProperty, reinterpret_cast<HANDLE>(&item.name));
    // Set before the procedure is replaced: controlProc without a view would take the control for
    // an orphan.
    SetWindowLongPtrW(item.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (made.subclassed) {
        item.systemProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(item.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&controlProc)));
    } else if (item.area) {
        // The inside of a scroll box needs the view too, but gets no entry in byWindow_;
        // containerMessage() knows it through its parent.
        SetWindowLongPtrW(item.area, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    item.font = fontOf(p);
    SendMessageW(item.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(item.font), FALSE);
    if (tips_ != nullptr) {
        // The hint is asked of the model when it is to show (TTN_GETDISPINFO).
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND;  // the pointer's moves are relayed (WinInput.cpp)
        // The parent receives the request for the text, and uId comes back as idFrom, from which
        // containerMessage() finds the control.
        tool.hwnd = parent;
        tool.uId = reinterpret_cast<UINT_PTR>(item.hwnd);
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    if (c.kind == ControlKind::Grid && model_.hasGrid(name))
        item.grid = std::make_unique<GridView>(model_, name, item.hwnd, scale_);
    const SIZE natural = naturalSize(c);
    POINT at{};
    if (p) {
        at = {p->x, p->y};
        item.size = {p->w > 0 ? p->w : natural.cx, p->h > 0 ? p->h : natural.cy};
        // Only an unwrapped label without a width of its own follows its text: applyText()
        // measures it anew whenever the text changes.
        item.autoWidth = c.kind == ControlKind::Label && p->w <= 0 && !p->wrapped;
    } else {
        // With a text line of 13, a first edit is 21 high and sits at 8, so the next control of
        // that parent starts at 8 + 21 + 6 = 35.
        int& y = nextY.try_emplace(c.parent, kMargin).first->second;
        const int width = c.kind == ControlKind::Button ? std::max<int>(natural.cx, 90)
                                                        : std::max<int>(natural.cx, kStackedWidth);
        at = {kMargin, y};
        item.size = {width, natural.cy};
        y += item.size.cy + kGap;
        if (c.isContainer()) toFit.insert(name);
        item.autoWidth = false;
    }
    // place() reads the position from the model, so it has to be there first. The layout's colours
    // replace the model's only where they are given.
    model_.modify(name, [&](Control& m) {
        m.left = at.x;
        m.top = at.y;
        if (p && p->colour) m.colour = *p->colour;
        if (p && p->fontColour) m.fontColour = *p->fontColour;
    });
    place(item, model_[name]);
    if (p && !p->caption.empty() && p->side != layout::CaptionSide::None)
        makeCaption(item, parent, *p);
    // Only controls directly on the root are anchored, as followResize() knows just the change of
    // the view's own size. The rectangle is the logical starting place.
    if (p && p->anchors != layout::AnchorNone && c.parent.empty())
        anchored_.push_back(
            {name, RECT{at.x, at.y, at.x + item.size.cx, at.y + item.size.cy}, p->anchors});
}

void WinView::makeCaption(Item& item, HWND parent, const layout::Placement& p) {
    item.caption =
        makeLabel(parent, fonts_->get(), wide(p.caption), SS_NOTIFY, Ampersand::UnderlinesItsKey);
    SetPropW(item.caption, L"ValtriqCaption", reinterpret_cast<HANDLE>(&item.name));
    captions_.push_back(item.caption);
    // "&Nota Fiscal": Alt+N goes to the field, as the caption underlines.
    const std::wstring text = wide(p.caption);
    // "&&" stands for a plain ampersand and the second one is skipped with the first, so "A&&B &C"
    // yields only C. Where two fields name the same letter, try_emplace leaves it to the first.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != L'&') continue;
        if (text[i + 1] != L'&') mnemonics_.try_emplace(towupper(text[i + 1]), item.name);
        ++i;
    }
    placeCaption(item, model_[item.name]);
}

// A caption above ends one unit over its field and is at least as wide; one at the side ends four
// units before it, centred on its height. For a field at 100, 50 that is 21 high, a side caption
// of 60 by 13 covers 36..96 across and 54..67 down.
void WinView::placeCaption(Item& item, const Control& c) {
    if (item.caption == nullptr) return;
    const layout::Placement& p = *item.placement;
    const SIZE text = textSize(fonts_->get(), wide(p.caption));
    const int w = scale_.logical(text.cx) + 1;
    const int h = scale_.logical(text.cy);
    RECT r{};
    if (p.side == layout::CaptionSide::Above) {
        r = {c.left, c.top - h - 1, c.left + std::max<int>(w, item.size.cx), c.top - 1};
    } else {
        const int width = p.captionWidth > 0 ? p.captionWidth : w;
        const int top = c.top + (item.size.cy - h) / 2;
        r = {c.left - width - 4, top, c.left - 4, top + h};
    }
    SetWindowPos(item.caption, nullptr, scale_.px(r.left), scale_.px(r.top),
                 scale_.px(r.right - r.left), scale_.px(r.bottom - r.top),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// The one place where a control's logical position and size become pixels; its spin buttons, its
// scrolled inside and its caption move along with it.
void WinView::place(Item& item, const Control& c) {
    int height = item.size.cy;
    // A combo box's window height includes its open list. The closed field gets its height from
    // CB_SETITEMHEIGHT below, where -1 means the field and not a list entry.
    if (c.kind == ControlKind::ComboBox) height += kDropDownHeight;
    int width = item.size.cx;
    // The spin buttons take 16 units from the field, so both together keep the item's width: 60
    // becomes 44 and 16.
    if (item.spin != nullptr) width -= 16;
    SetWindowPos(item.hwnd, nullptr, scale_.px(c.left), scale_.px(c.top), scale_.px(width),
                 scale_.px(height), SWP_NOZORDER | SWP_NOACTIVATE);
    // apply() compares these with the model and the scale, and calls place() again only on a
    // difference.
    item.placedAt = {c.left, c.top};
    item.placedDpi = scale_.dpi;
    if (item.spin != nullptr)
        SetWindowPos(item.spin, nullptr, scale_.px(c.left + width), scale_.px(c.top), scale_.px(16),
                     scale_.px(item.size.cy), SWP_NOZORDER | SWP_NOACTIVATE);
    if (c.kind == ControlKind::ComboBox)
        SendMessageW(item.hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                     std::max(1, scale_.px(item.size.cy) - 6));
    if (item.area != nullptr) layoutScrollBox(item);
    placeCaption(item, c);
}

// Sets both bars from the size of the contents and the visible part, then shifts the inside by the
// scrolled distance, hence the negative position. A page as large as the range makes the system
// hide the bar.
void WinView::layoutScrollBox(Item& item) {
    RECT client{};
    GetClientRect(item.hwnd, &client);
    const int width = scale_.px(item.areaSize.cx);
    const int height = scale_.px(item.areaSize.cy);
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    si.nMax = width - 1;
    si.nPage = static_cast<UINT>(client.right);
    si.nPos = scale_.px(item.scrolled.x);
    SetScrollInfo(item.hwnd, SB_HORZ, &si, TRUE);
    si.nMax = height - 1;
    si.nPage = static_cast<UINT>(client.bottom);
    si.nPos = scale_.px(item.scrolled.y);
    SetScrollInfo(item.hwnd, SB_VERT, &si, TRUE);
    SetWindowPos(item.area, nullptr, -scale_.px(item.scrolled.x), -scale_.px(item.scrolled.y),
                 width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void WinView::scrollBox(Item& item, int bar, WORD request) {
    SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(item.hwnd, bar, &si);
    int pos = scrollRequestPosition(si, request, scale_.px(20));
    // The last position shows the end of the contents at the edge of the box: 400 pixels of
    // contents in a box of 300 give nMax 399 and at most 399 - 300 + 1 = 100. Contents that fit
    // allow only 0.
    pos = std::clamp(pos, 0, std::max(0, si.nMax - static_cast<int>(si.nPage) + 1));
    LONG& scrolled = bar == SB_HORZ ? item.scrolled.x : item.scrolled.y;
    // Kept in logical units, so the place scrolled to carries over to another DPI.
    scrolled = scale_.logical(pos);
    layoutScrollBox(item);
}

void WinView::decorate() {
    if (!layout_) return;
    for (const layout::Decoration& d : layout_->decorations) {
        // A decoration whose container the model does not have is left out; areaOf() would throw
        // for it.
        if (!d.parent.empty() && !items_.count(d.parent)) continue;
        HWND label = makeLabel(areaOf(d.parent), fonts_->get(d.bold), wide(d.text),
                               SS_NOPREFIX | (d.w > 0 ? SS_CENTER : SS_LEFTNOWORDWRAP));
        decorations_.emplace_back(label, &d);
    }
}

void WinView::fitContainers(const std::vector<std::string>& made,
                            const std::set<std::string>& toFit) {
    // Containers without a size of their own, innermost first (children were added later).
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        // Going backwards, an inner container has its final size before the outer one adds it up.
        Item& item = items_.at(*it);
        // A container with a placement keeps its size, but a scroll box still needs the extent of
        // its contents for scrolling.
        if (!toFit.count(*it) && item.area == nullptr) continue;
        SIZE extent{0, 0};
        for (const std::string& name : made) {
            const Control& c = model_[name];
            if (c.parent != *it) continue;
            const Item& child = items_.at(name);
            extent.cx = std::max<LONG>(extent.cx, c.left + child.size.cx);
            extent.cy = std::max<LONG>(extent.cy, c.top + child.size.cy);
        }
        for (const auto& [hwnd, d] : decorations_)
            if (d->parent == *it) {
                // A decoration without a width counts as 1 and one without a height as 16, since
                // its text is not measured here.
                extent.cx = std::max(extent.cx, static_cast<LONG>(d->x + std::max(d->w, 1)));
                extent.cy = std::max(extent.cy, static_cast<LONG>(d->y + std::max(d->h, 16)));
            }
        // A child at 8 that is 260 wide reaches 268 and makes the container 277 wide.
        const SIZE fitted{extent.cx + kMargin + 1, extent.cy + kMargin + 1};
        if (item.area != nullptr) {
            // For a scroll box only the inside grows; the box itself keeps its size and scrolls.
            item.areaSize = fitted;
        } else {
            item.size = {std::max(item.size.cx, fitted.cx), std::max(item.size.cy, fitted.cy)};
        }
        place(item, model_[*it]);
    }
}

// Controls come first, then the decorations inside them, then the fitting that needs both. The
// view's own size is last, because without one from the layout it is the extent of the controls on
// the root, fitted containers included.
void WinView::build() {
    std::map<std::string, int> nextY;  // stacking cursor per container without placement
    std::set<std::string> toFit;
    std::vector<std::string> made;
    for (const std::string& name : model_.controlNames()) {
        makeWindow(name, nextY, toFit);
        made.push_back(name);
    }
    decorate();
    fitContainers(made, toFit);
    for (const auto& [label, d] : decorations_) {
        // The measured text is in pixels already, so only the layout's own numbers go through the
        // scale.
        const SIZE text = textSize(fonts_->get(d->bold), wide(d->text));
        SetWindowPos(label, nullptr, scale_.px(d->x), scale_.px(d->y),
                     d->w > 0 ? scale_.px(d->w) : text.cx + 1, d->h > 0 ? scale_.px(d->h) : text.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (layout_ && layout_->width > 0 && layout_->height > 0) {
        size_ = {layout_->width, layout_->height};
    } else {
        SIZE extent{0, 0};
        for (const std::string& name : made) {
            const Control& c = model_[name];
            if (!c.parent.empty()) continue;
            extent.cx = std::max<LONG>(extent.cx, c.left + items_.at(name).size.cx);
            extent.cy = std::max<LONG>(extent.cy, c.top + items_.at(name).size.cy);
        }
        size_ = {extent.cx + kMargin + 1, extent.cy + kMargin + 1};
    }
    SetWindowPos(root_, nullptr, 0, 0, scale_.px(size_.cx), scale_.px(size_.cy),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

// The size is in logical units. An unchanged one returns early and spares the window calls; an
// unknown name throws.
void WinView::setSize(const std::string& name, SIZE logical) {
    Item& item = items_.at(name);
    if (item.size.cx == logical.cx && item.size.cy == logical.cy) return;
    item.size = logical;
    place(item, model_[name]);
}

void WinView::resize(SIZE logical) {
    size_ = logical;
    SetWindowPos(root_, nullptr, 0, 0, scale_.px(size_.cx), scale_.px(size_.cy),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    followResize();
}

// Works from the starting rectangles each time, not from the last ones, so repeated resizes add up
// no error. When the view goes from 400 to 500 wide, a control at 100..300 becomes 100..400 with
// GrowWidth and 200..400 with FollowRight. Shrinking stops at a width or height of 1.
void WinView::followResize() {
    const int dx = size_.cx - startSize_.cx;
    const int dy = size_.cy - startSize_.cy;
    for (const Anchored& a : anchored_) {
        RECT g = a.start;
        if (a.anchors & layout::GrowWidth) g.right = std::max(g.left + 1, g.right + dx);
        if (a.anchors & layout::GrowHeight) g.bottom = std::max(g.top + 1, g.bottom + dy);
        if (a.anchors & layout::FollowRight) OffsetRect(&g, dx, 0);
        if (a.anchors & layout::FollowBottom) OffsetRect(&g, 0, dy);
        Item& item = items_.at(a.name);
        // Set before the model is changed: outside an event the change can be shown at once, and
        // place() would then use this size.
        item.size = {g.right - g.left, g.bottom - g.top};
        model_.modify(a.name, [&](Control& m) {
            m.left = g.left;
            m.top = g.top;
        });
        place(item, model_[a.name]);
    }
}

// Logical sizes and positions stay as they are; fonts are made anew and everything is placed again
// with the new scale. The same or a non-positive DPI is ignored.
void WinView::setDpi(int dpi) {
    if (dpi == scale_.dpi || dpi <= 0) return;
    scale_.dpi = dpi;
    auto fonts = std::make_unique<Fonts>(dpi);
    fonts.swap(fonts_);  // the old fonts go once every window has a new one
    SendMessageW(root_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->get()), FALSE);
    // Font first, then place(), since the caption and the grid are laid out with the new fonts and
    // scale.
    for (auto& [name, item] : items_) {
        item.font = fontOf(item.placement);
        SendMessageW(item.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(item.font), FALSE);
        if (item.caption)
            SendMessageW(item.caption, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->get()), FALSE);
        if (item.grid) item.grid->setScale(scale_);
        place(item, model_[name]);
    }
    for (const auto& [label, d] : decorations_) {
        const HFONT font = fonts_->get(d->bold);
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        const SIZE text = textSize(font, wide(d->text));
        SetWindowPos(label, nullptr, scale_.px(d->x), scale_.px(d->y),
                     d->w > 0 ? scale_.px(d->w) : text.cx + 1, d->h > 0 ? scale_.px(d->h) : text.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetWindowPos(root_, nullptr, 0, 0, scale_.px(size_.cx), scale_.px(size_.cy),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    refreshAll();
    InvalidateRect(root_, nullptr, TRUE);
}

}  // namespace valtriq::win
