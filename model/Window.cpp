#include "model/Window.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "model/NumberInput.h"
#include "model/NumberText.h"

namespace valtriq {

Control& Window::add(Control control) {
    if (control.name.empty()) throw std::logic_error("control without a name");
    if (!control.parent.empty() && !has(control.parent))
        throw std::logic_error("unknown parent " + control.parent + " of " + control.name);
    auto [it, inserted] = controls_.emplace(control.name, std::move(control));
    if (!inserted) throw std::logic_error("control added twice: " + it->first);
    index_.insert(it->first, &it->second);
    order_.push_back(it->first);
    return it->second;
}

void Window::add(const ControlTable& table) {
    for (const Control& c : table.rows()) add(c);
}

bool Window::has(std::string_view name) const {
    return index_.find(name) != nullptr;
}

void Window::noSuchControl(std::string_view name) const {
    throw std::logic_error("no control named " + std::string(name) + " in " + name_);
}

const Control& Window::operator[](std::string_view name) const {
    const ControlIndex::Entry* e = index_.find(name);
    if (e == nullptr) noSuchControl(name);
    return *e->control;
}

const Handlers* Window::handlersOf(std::string_view name) const {
    const ControlIndex::Entry* e = index_.find(name);
    return e == nullptr ? nullptr : e->handlers;
}

Handlers& Window::on(std::string_view name) {
    ControlIndex::Entry& e = entry(name);
    if (e.handlers == nullptr) e.handlers = &handlers_.emplace_back();
    return *e.handlers;
}

void Window::chain(std::function<void()>& slot, std::function<void()> f) {
    if (!slot) {
        slot = std::move(f);
        return;
    }
    slot = [first = std::move(slot), second = std::move(f)] {
        first();
        second();
    };
}

void Window::onKeyPress(std::string_view name, std::function<void(Key&)> f) {
    chain(on(name).keyPress, std::move(f));
}

void Window::chain(std::function<void(Key&)>& slot, std::function<void(Key&)> f) {
    if (!slot) {
        slot = std::move(f);
        return;
    }
    // A discarded key is used up: the handlers bound later never see it.
    slot = [first = std::move(slot), second = std::move(f)](Key& k) {
        first(k);
        if (!k.discarded()) second(k);
    };
}

void Window::notify(const Control& c) {
    if (observer_) observer_->controlChanged(c);
}

void Window::run(const std::function<void()>& handler) {
    if (handler) handler();
}

void Window::setText(std::string_view name, const std::string& text) {
    const ControlIndex::Entry& e = entry(name);
    Control& c = *e.control;
    if (c.text == text) return;
    c.text = text;
    textChanged(c, e.handlers);
}

void Window::textChanged(Control& c, const Handlers* handlers) {
    c.allSelected = false;
    notify(c);
    if (handlers != nullptr) run(handlers->change);
}

void Window::setNumber(std::string_view name, double value) {
    const ControlIndex::Entry& e = entry(name);
    Control& c = *e.control;
    const int decimals = c.kind == ControlKind::NumberEdit ? c.decimals : 2;
    if (c.text.setNumber(roundDecimals(value, decimals), decimals)) textChanged(c, e.handlers);
}

void Window::setChecked(std::string_view name, bool checked) {
    Control& c = find(name);
    if (c.checked == checked) return;
    c.checked = checked;
    if (checked && c.kind == ControlKind::RadioButton) {
        for (auto& [n, other] : controls_)
            if (&other != &c && other.kind == ControlKind::RadioButton &&
                other.parent == c.parent && other.checked) {
                other.checked = false;
                notify(other);
            }
    }
    notify(c);
    if (const Handlers* h = handlersOf(name)) run(h->click);
}

void Window::setEnabled(std::string_view name, bool enabled) {
    modify(name, [&](Control& c) { c.enabled = enabled; });
}

void Window::setVisible(std::string_view name, bool visible) {
    modify(name, [&](Control& c) { c.visible = visible; });
}

void Window::setItemIndex(std::string_view name, int index) {
    modify(name, [&](Control& c) {
        if (index < 0 || index >= static_cast<int>(c.items.size())) {
            c.itemIndex = -1;
            c.text.clear();
        } else {
            c.itemIndex = index;
            c.text = c.items[static_cast<std::size_t>(index)];
        }
    });
}

void Window::selectAll(std::string_view name) {
    modify(name, [](Control& c) { c.allSelected = true; });
}

bool Window::isShowing(std::string_view name) const {
    for (const Control* c = &(*this)[name];;) {
        if (!c->visible) return false;
        if (c->parent.empty()) return true;
        c = &(*this)[c->parent];
    }
}

bool Window::isEnabledChain(std::string_view name) const {
    for (const Control* c = &(*this)[name];;) {
        if (!c->enabled) return false;
        if (c->parent.empty()) return true;
        c = &(*this)[c->parent];
    }
}

bool Window::canFocus(std::string_view name) const {
    const Control& c = (*this)[name];
    return c.canTakeFocus() && isShowing(name) && isEnabledChain(name);
}

void Window::setFocus(std::string_view name) {
    moveFocus(name, FocusBy::Keyboard);
}

void Window::moveFocus(std::string_view name, FocusBy by) {
    if (!canFocus(name) || focused_ == name) return;
    const std::string previous = focused_;
    // A leave handler that moves the focus itself does not leave its control twice.
    if (!previous.empty() && previous != leaving_) {
        Control& old = find(previous);
        if (old.kind == ControlKind::NumberEdit) normaliseNumber(old);
        if (const Handlers* h = handlersOf(previous)) {
            const std::string outer = std::exchange(leaving_, previous);
            struct Restore {
                std::string& slot;
                std::string value;
                ~Restore() { slot = std::move(value); }
            } restore{leaving_, outer};
            run(h->exit);
        }
        // A leave handler that moved the focus elsewhere has the last word.
        if (focused_ != previous) return;
    }
    // A field left keeps no selection: entering it again decides anew.
    if (!previous.empty()) showSelected(find(previous), false);
    focused_ = std::string(name);
    // Entered from the keyboard or by the program, an input has its whole text selected, so
    // the first key typed replaces it; a click puts the caret where it lands instead. This
    // happens before the enter handler, which may select or write the text itself.
    Control& entered = find(name);
    if (entered.isInput()) showSelected(entered, by == FocusBy::Keyboard && !entered.text.empty());
    if (observer_) observer_->focusChanged(focused_);
    if (const Handlers* h = handlersOf(name)) run(h->enter);
}

void Window::showSelected(Control& c, bool all) {
    if (c.allSelected == all) return;
    c.allSelected = all;
    notify(c);
}

void Window::focusNext(bool forward) {
    if (order_.empty()) return;
    const auto n = static_cast<std::ptrdiff_t>(order_.size());
    std::ptrdiff_t start = 0;
    if (!focused_.empty()) {
        auto it = std::find(order_.begin(), order_.end(), focused_);
        start = it - order_.begin();
    } else if (!forward) {
        start = 0;
    } else {
        start = n - 1;
    }
    for (std::ptrdiff_t step = 1; step <= n; ++step) {
        const std::ptrdiff_t i = ((start + (forward ? step : -step)) % n + n) % n;
        const std::string& candidate = order_[static_cast<std::size_t>(i)];
        if ((*this)[candidate].tabStop && canFocus(candidate)) {
            setFocus(candidate);
            return;
        }
    }
}

void Window::normaliseNumber(Control& c) {
    if (auto v = c.text.number())
        if (c.text.setNumber(roundDecimals(*v, c.decimals), c.decimals)) notify(c);
}

void Window::dispatch(const std::function<void()>& action) {
    // The observer hears when the outermost dispatch begins and ends, however it ends.
    struct Depth {
        Window& w;
        explicit Depth(Window& window) : w(window) {
            if (w.dispatchDepth_++ == 0 && w.observer_) w.observer_->dispatchStarted();
        }
        ~Depth() {
            if (--w.dispatchDepth_ == 0 && w.observer_) w.observer_->dispatchEnded();
        }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } depth(*this);
    try {
        action();
    } catch (const std::exception& e) {
        if (errorHandler_) {
            try {
                errorHandler_(e);
            } catch (...) {
                // The error handler itself must never take the window down.
            }
        }
    }
}

void Window::userFocus(std::string_view name, FocusBy by) {
    const std::string n(name);
    dispatch([&] {
        moveFocus(n, by);
        // The click's caret comes after whatever the enter handler did, and it also lands in
        // a field that had the focus already. The model keeps no caret: what is typed after
        // a click goes at the end of the text.
        if (by == FocusBy::Mouse && focused_ == n) showSelected(find(n), false);
    });
}

void Window::userClick(std::string_view name) {
    const std::string n(name);
    dispatch([&] {
        Control& c = find(n);
        if (!canFocus(n) && c.canTakeFocus()) return;  // disabled or hidden: no click
        if (c.kind == ControlKind::CheckBox) {
            setFocus(n);
            setChecked(n, !c.checked);  // runs the click handler
            return;
        }
        if (c.kind == ControlKind::RadioButton) {
            setFocus(n);
            if (!c.checked) {
                setChecked(n, true);
            } else {
                if (const Handlers* h = handlersOf(n)) run(h->click);
            }
            return;
        }
        if (c.canTakeFocus() && c.kind == ControlKind::Button) setFocus(n);
        if (const Handlers* h = handlersOf(n)) run(h->click);
    });
}

void Window::userMouseDown(std::string_view name) {
    const std::string n(name);
    dispatch([&] {
        find(n);
        if (const Handlers* h = handlersOf(n)) run(h->mouseDown);
    });
}

void Window::userMouseUp(std::string_view name) {
    const std::string n(name);
    dispatch([&] {
        find(n);
        if (const Handlers* h = handlersOf(n)) run(h->mouseUp);
    });
}

void Window::userSelectItem(std::string_view name, int index) {
    const std::string n(name);
    dispatch([&] {
        if (!canFocus(n)) return;
        setFocus(n);
        Control& c = find(n);
        if (index < 0 || index >= static_cast<int>(c.items.size())) return;
        const bool changed = c.itemIndex != index;
        c.itemIndex = index;
        c.text = c.items[static_cast<std::size_t>(index)];
        notify(c);
        const Handlers* h = handlersOf(n);
        if (h == nullptr) return;
        run(h->click);
        if (changed) run(h->change);
    });
}

void Window::userText(std::string_view name, const std::string& text) {
    const std::string n(name);
    dispatch([&] {
        Control& c = find(n);
        if (c.readOnly || !canFocus(n)) return;
        // Typing happens in the focused control.
        setFocus(n);
        if (focused_ != n) return;
        std::string kept = text;
        if (c.kind == ControlKind::NumberEdit) {
            // A paste or an input method brings a whole text: a number or nothing.
            auto number = numberText(c, text);
            if (!number) {
                notify(c);  // the screen shows the field as it was
                return;
            }
            kept = std::move(*number);
        }
        // A field that upper-cases what is typed does so with a pasted text too.
        if (c.upperCase)
            std::transform(kept.begin(), kept.end(), kept.begin(),
                           [](unsigned char x) { return static_cast<char>(std::toupper(x)); });
        setText(n, kept);
    });
}

void Window::userKey(std::string_view name, Key key) {
    const std::string n(name);
    dispatch([&] {
        if (!canFocus(n)) return;
        setFocus(n);
        if (focused_ != n) return;
        if (keyPreview_) keyPreview_(key);
        if (key.discarded()) return;
        const Handlers* h = handlersOf(n);
        if (h != nullptr && h->keyPress) h->keyPress(key);
        if (key.discarded()) return;
        // The key's own effect lands on the control it was typed into.
        defaultKey(find(n), key);
    });
}

void Window::defaultKey(Control& c, const Key& key) {
    if (!c.isInput() || c.readOnly || !isEnabledChain(c.name)) return;
    std::string t = c.text;
    if (key.code == Key::Char) {
        if (c.maxLength > 0 && !c.allSelected && static_cast<int>(t.size()) >= c.maxLength) return;
        std::string ch = key.ch;
        if (c.kind == ControlKind::NumberEdit) {
            // A refused key types nothing and leaves a selected text for the next one.
            auto typed = numberKey(c, c.allSelected ? std::string() : t, ch);
            if (!typed) return;
            ch = std::move(*typed);
        }
        if (c.upperCase)
            std::transform(ch.begin(), ch.end(), ch.begin(),
                           [](unsigned char x) { return static_cast<char>(std::toupper(x)); });
        t = c.allSelected ? ch : t + ch;
    } else if (key.code == Key::Backspace) {
        if (c.allSelected) {
            t.clear();
        } else if (!t.empty()) {
            // Remove one UTF-8 character.
            std::size_t cut = t.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
            t.erase(cut);
        }
    } else {
        return;
    }
    // The key used up the selection even when it typed the text that was there already:
    // the next key goes after it.
    if (c.allSelected && t == c.text) {
        c.allSelected = false;
        notify(c);
        return;
    }
    setText(c.name, t);
}

}  // namespace valtriq
