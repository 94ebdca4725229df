#pragma once
// The window model: named controls, focus that enters and leaves them, keys, clicks.
// Behaviour is written against this class; the Qt layer and the headless runner drive it
// through the user* entry points, which form the one boundary where escaping errors are
// caught and handed to the error handler.
//
// The behaviour names a control by its typed handle (model/ControlId.h), given by the
// window's control table; every operation also takes the bare name, which is how the views
// bind whatever the table holds, and how a headless run names what its input names.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Control.h"
#include "model/ControlId.h"
#include "model/ControlIndex.h"
#include "model/ControlTable.h"
#include "model/Grid.h"
#include "model/Interaction.h"
#include "model/Key.h"

namespace valtriq {

struct Handlers {
    std::function<void()> enter;
    std::function<void()> exit;
    std::function<void()> click;
    std::function<void()> change;
    std::function<void()> mouseDown;
    std::function<void()> mouseUp;
    std::function<void(Key&)> keyPress;
};

// How a person moves the focus into a control; the program moving it counts as the
// keyboard.
enum class FocusBy { Keyboard, Mouse };

class WindowObserver {
  public:
    virtual ~WindowObserver() = default;
    virtual void controlChanged(const Control& control) = 0;
    virtual void focusChanged(const std::string& name) = 0;
    // The window's outermost dispatch begins and ends: the changes in between belong to
    // one event.
    virtual void dispatchStarted() {}
    virtual void dispatchEnded() {}
};

class Window {
  public:
    using ErrorHandler = std::function<void(const std::exception&)>;

    explicit Window(std::string name = {}) : name_(std::move(name)) {}
    // A window of the table's name with the table's controls.
    explicit Window(const ControlTable& table) : name_(table.window()) { add(table); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return name_; }
    std::string caption;

    // --- building the window ---------------------------------------------------------------
    // Controls are kept in the order added; that order is the tab order.
    Control& add(Control control);
    // Adds every control of the table, in its order.
    void add(const ControlTable& table);
    bool has(std::string_view name) const;
    const std::vector<std::string>& controlNames() const { return order_; }
    Handlers& on(std::string_view name);
    // Adds a handler to an event; handlers bound to the same event run in binding order.
    void onEnter(std::string_view name, std::function<void()> f) {
        chain(on(name).enter, std::move(f));
    }
    void onExit(std::string_view name, std::function<void()> f) {
        chain(on(name).exit, std::move(f));
    }
    void onClick(std::string_view name, std::function<void()> f) {
        chain(on(name).click, std::move(f));
    }
    void onChange(std::string_view name, std::function<void()> f) {
        chain(on(name).change, std::move(f));
    }
    void onMouseDown(std::string_view name, std::function<void()> f) {
        chain(on(name).mouseDown, std::move(f));
    }
    void onMouseUp(std::string_view name, std::function<void()> f) {
        chain(on(name).mouseUp, std::move(f));
    }
    void onKeyPress(std::string_view name, std::function<void(Key&)> f);
    // Sees every key before the control it is typed into. Previews run in binding order;
    // one that discards the key ends the run, and the control never sees it.
    void onKeyPreview(std::function<void(Key&)> f) { chain(keyPreview_, std::move(f)); }
    void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }
    const ErrorHandler& errorHandler() const { return errorHandler_; }
    void setObserver(WindowObserver* observer) { observer_ = observer; }

    // --- reading and writing controls (behaviour side) ----------------------------------
    // Unknown names throw std::logic_error: a misspelt control is a programming error.
    const Control& operator[](std::string_view name) const;
    // Changes a control's properties; observers are told afterwards.
    template <typename F>
    void modify(std::string_view name, F&& change) {
        Control& c = find(name);
        change(c);
        notify(c);
    }

    const std::string& text(std::string_view name) const { return (*this)[name].text.str(); }
    // Setting a different text runs the control's change handler, as typing would.
    void setText(std::string_view name, const std::string& text);
    // Numbers: a NumberEdit keeps its value rounded to its decimals.
    // Inline: the calculation reads fields hundreds of times per recalculation.
    double number(std::string_view name) const {
        const ControlIndex::Entry* e = index_.find(name);
        if (e == nullptr) noSuchControl(name);
        return e->control->text.numberOr0();
    }
    void setNumber(std::string_view name, double value);
    bool checked(std::string_view name) const { return (*this)[name].checked; }
    // Changing the check mark runs the click handler, as the host's check boxes do.
    void setChecked(std::string_view name, bool checked);
    void setEnabled(std::string_view name, bool enabled);
    void setVisible(std::string_view name, bool visible);
    // Selects a combo-box entry by index (-1: none) without running any handler.
    void setItemIndex(std::string_view name, int index);
    void selectAll(std::string_view name);

    // --- focus --------------------------------------------------------------------------
    const std::string& focused() const { return focused_; }
    // Runs the leave handler of the focused control, then the enter handler of the new one.
    // A control that cannot take the focus (disabled, hidden, or inside something hidden)
    // is left alone. An input entered this way, as by the keyboard, has its whole text
    // selected; the field left keeps no selection.
    void setFocus(std::string_view name);
    // Moves to the next (or previous) control of the tab order that can take the focus.
    void focusNext(bool forward = true);
    bool canFocus(std::string_view name) const;
    bool isShowing(std::string_view name) const;  // visible itself and all its parents
    bool isEnabledChain(std::string_view name) const;

    // --- the user's side: every event enters here ----------------------------------------
    // A shortcut or a click moves the focus; a click leaves the field's text unselected,
    // also in a field that had the focus already.
    void userFocus(std::string_view name, FocusBy by = FocusBy::Keyboard);
    void userClick(std::string_view name);
    void userKey(std::string_view name, Key key);
    void userText(std::string_view name, const std::string& text);  // replaces the text
    void userSelectItem(std::string_view name, int index);
    void userMouseDown(std::string_view name);
    void userMouseUp(std::string_view name);
    // Runs any action inside the boundary: escaping errors go to the error handler.
    void dispatch(const std::function<void()>& action);
    // An action runs inside the boundary (dispatches nest).
    bool dispatching() const { return dispatchDepth_ > 0; }

    // --- grids ---------------------------------------------------------------------------
    // The rows a grid control shows; the source outlives the window or is detached first.
    void attachGrid(std::string_view name, GridSource& source);
    void detachGrid(std::string_view name);
    // The source of a grid control; std::logic_error when none is attached.
    GridSource& grid(std::string_view name) const;
    bool hasGrid(std::string_view name) const;
    // The user edits a cell (the source converts or refuses the text) or moves to a row.
    void userCellText(std::string_view name, int row, int column, const std::string& text);
    void userCurrentRow(std::string_view name, int row);

    // --- shown modally -------------------------------------------------------------------
    // A dialog closes with Ok after a click on its accepting button (btOk, or a button
    // captioned "Ok") and with Cancel after its cancelling one (Button2, btCancelar, or a
    // button captioned "Cancelar") or Esc. A window that decides itself when it closes
    // clears this and calls closeModal from its handlers.
    bool genericButtonRoles = true;
    // Asks whoever shows the window modally to close it with this answer once the running
    // handler returns.
    void closeModal(Answer answer);
    // The answer asked for by closeModal since the showing began; None while open.
    Answer modalResult() const { return modalResult_; }
    // Runs once each time the modal showing ends, whichever way it ends (a button, Esc,
    // the close box), inside the boundary. Handlers run in binding order.
    void onClose(std::function<void()> f) { chain(closeHandler_, std::move(f)); }
    // For whoever shows the window: the showing begins (a closer to call when the window
    // asks to close; none for a runner that checks modalResult itself) and ends.
    void modalStarted(std::function<void(Answer)> closer = {});
    void modalEnded(Answer answer);

    // --- the same, by the control's typed handle -------------------------------------------
    bool has(id::Any c) const { return has(c.name()); }
    Handlers& on(id::Any c) { return on(c.name()); }
    void onEnter(id::Any c, std::function<void()> f) { onEnter(c.name(), std::move(f)); }
    void onExit(id::Any c, std::function<void()> f) { onExit(c.name(), std::move(f)); }
    void onClick(id::Any c, std::function<void()> f) { onClick(c.name(), std::move(f)); }
    void onChange(id::Any c, std::function<void()> f) { onChange(c.name(), std::move(f)); }
    void onMouseDown(id::Any c, std::function<void()> f) { onMouseDown(c.name(), std::move(f)); }
    void onMouseUp(id::Any c, std::function<void()> f) { onMouseUp(c.name(), std::move(f)); }
    void onKeyPress(id::Focusable c, std::function<void(Key&)> f) {
        onKeyPress(c.name(), std::move(f));
    }
    const Control& operator[](id::Any c) const { return (*this)[c.name()]; }
    template <typename F>
    void modify(id::Any c, F&& change) {
        modify(c.name(), std::forward<F>(change));
    }
    const std::string& text(id::Text c) const { return text(c.name()); }
    void setText(id::Text c, const std::string& t) { setText(c.name(), t); }
    double number(id::Numeric c) const { return number(c.name()); }
    void setNumber(id::Numeric c, double value) { setNumber(c.name(), value); }
    bool checked(id::Checkable c) const { return checked(c.name()); }
    void setChecked(id::Checkable c, bool on) { setChecked(c.name(), on); }
    void setEnabled(id::Any c, bool enabled) { setEnabled(c.name(), enabled); }
    void setVisible(id::Any c, bool visible) { setVisible(c.name(), visible); }
    void setItemIndex(id::Items c, int index) { setItemIndex(c.name(), index); }
    void selectAll(id::Input c) { selectAll(c.name()); }
    bool hasFocus(id::Any c) const { return focused_ == c.name(); }
    void setFocus(id::Focusable c) { setFocus(c.name()); }
    bool canFocus(id::Any c) const { return canFocus(c.name()); }
    bool isShowing(id::Any c) const { return isShowing(c.name()); }
    bool isEnabledChain(id::Any c) const { return isEnabledChain(c.name()); }
    void userFocus(id::Focusable c, FocusBy by = FocusBy::Keyboard) { userFocus(c.name(), by); }
    void userClick(id::Any c) { userClick(c.name()); }
    void userKey(id::Focusable c, Key key) { userKey(c.name(), std::move(key)); }
    void userText(id::Typed c, const std::string& t) { userText(c.name(), t); }
    void userSelectItem(id::Items c, int index) { userSelectItem(c.name(), index); }
    void userMouseDown(id::Any c) { userMouseDown(c.name()); }
    void userMouseUp(id::Any c) { userMouseUp(c.name()); }
    void attachGrid(id::Grid c, GridSource& source) { attachGrid(c.name(), source); }
    void detachGrid(id::Grid c) { detachGrid(c.name()); }
    GridSource& grid(id::Grid c) const { return grid(c.name()); }
    bool hasGrid(id::Grid c) const { return hasGrid(c.name()); }
    void userCellText(id::Grid c, int row, int column, const std::string& t) {
        userCellText(c.name(), row, column, t);
    }
    void userCurrentRow(id::Grid c, int row) { userCurrentRow(c.name(), row); }

  private:
    static void chain(std::function<void()>& slot, std::function<void()> f);
    static void chain(std::function<void(Key&)>& slot, std::function<void(Key&)> f);
    Control& find(std::string_view name) { return *entry(name).control; }
    ControlIndex::Entry& entry(std::string_view name) {
        ControlIndex::Entry* e = index_.find(name);
        if (e == nullptr) noSuchControl(name);
        return *e;
    }
    // Out of line, so that the lookups above stay small.
    [[noreturn]] void noSuchControl(std::string_view name) const;
    // The handlers bound to a control; null when none is.
    const Handlers* handlersOf(std::string_view name) const;
    void notify(const Control& c);
    void run(const std::function<void()>& handler);
    void moveFocus(std::string_view name, FocusBy by);
    void showSelected(Control& c, bool all);
    void defaultKey(Control& c, const Key& key);
    void normaliseNumber(Control& c);
    void textChanged(Control& c, const Handlers* handlers);

    std::string name_;
    std::map<std::string, Control, std::less<>> controls_;  // in name order
    // Looked up by name at every read and write of a field: the controls and their handlers.
    ControlIndex index_;
    std::deque<Handlers> handlers_;  // where index_ points; a deque keeps them in place
    std::vector<std::string> order_;
    std::string focused_;
    std::string leaving_;  // the control whose leave handler is running
    std::function<void(Key&)> keyPreview_;
    ErrorHandler errorHandler_;
    WindowObserver* observer_ = nullptr;
    int dispatchDepth_ = 0;
    std::map<std::string, GridSource*, std::less<>> grids_;
    Answer modalResult_ = Answer::None;
    std::function<void(Answer)> modalCloser_;
    std::function<void()> closeHandler_;
};

}  // namespace valtriq
