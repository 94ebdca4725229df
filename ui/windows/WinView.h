#pragma once
// The windows of one window model inside a parent window: one child window per control,
// its id and its property "ValtriqControl" naming it, placed by the window's layout table
// (controls the table does not name are stacked one under the other in their container) at
// the parent's dpi. Model changes show once per event (Refreshes); what the user does goes
// to the model through its user* entry points: keys (the model decides what a key does),
// edits, item picks, clicks, mouse presses and releases, focus moved with the mouse. Focus
// that the model moves is mirrored without coming back as a user focus event.
//
// Positions in the model are the layout's (96-dpi) pixels; the windows stand at the dpi.

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "layout/Layouts.h"
#include "model/Window.h"
#include "ui/windows/Refreshes.h"
#include "ui/windows/Screen.h"

namespace valtriq::win {

class GridView;

// The window property that names the control a child window shows (a pointer to the name,
// valid while the view lives), and the id the first control's window gets; the others follow
// in the model's order.
inline constexpr const wchar_t* kControlProperty = L"ValtriqControl";
inline constexpr int kFirstControlId = 1000;

class WinView : public WindowObserver, public Refreshable {
  public:
    // Builds the windows inside the parent at the parent's dpi; the model's positions are set
    // from the layout, so that the model and the screen agree where each control stands.
    WinView(Window& model, HWND parent, const layout::FormLayout* layout, Refreshes& refreshes);
    ~WinView() override;
    WinView(const WinView&) = delete;
    WinView& operator=(const WinView&) = delete;

    Window& model() const { return model_; }
    // The window holding all the others, the size of the layout.
    HWND root() const { return root_; }
    // The window of a control; nullptr for a name the model does not have.
    HWND window(const std::string& name) const;
    HWND window(id::Any control) const { return window(std::string(control.name())); }
    // The control a window of this view shows; nullptr for any other window.
    const std::string* controlOf(HWND window) const;
    // The root's size in the layout's pixels.
    SIZE logicalSize() const { return size_; }
    const Scale& scale() const { return scale_; }
    // A control takes another size (layout pixels).
    void setSize(const std::string& name, SIZE logical);
    // Takes another dpi: every window is placed and every font made anew.
    void setDpi(int dpi);
    // The root takes this size (layout pixels): the anchored controls follow its edges.
    void resize(SIZE logical);

    // These controls are refreshed at every change, also in the middle of an event.
    void refreshAtOnce(std::initializer_list<id::Any> controls) {
        atOnce_.clear();
        for (const id::Any c : controls) atOnce_.emplace(c.name());
    }
    void refreshAll();
    void refreshPending() override;
    // Gives the model's focused control the keyboard focus (a window just shown).
    void showModelFocus();

    // Runs after the model has handled a key typed into a control (dialogs close on Esc),
    // and after a click on a button.
    std::function<void(const std::string& control, const Key& key)> afterKey;
    std::function<void(const std::string& control)> afterClick;
    // The model's focus was given to this window.
    std::function<void(HWND)> onFocusShown;
    // Each input message a control of the view is handed (an operation may start there).
    std::function<void()> onInput;
    // While set, the pointer over the view's windows is the wait cursor.
    bool waitCursor = false;

    // WindowObserver
    void controlChanged(const Control& control) override;
    void focusChanged(const std::string& name) override;
    void dispatchStarted() override;
    void dispatchEnded() override;

    // One control's windows and what they last showed.
    struct Item {
        std::string name;
        HWND hwnd = nullptr;
        HWND area = nullptr;     // a scroll box's inside, which holds its controls
        HWND caption = nullptr;  // the field's caption label
        HWND spin = nullptr;     // a spin edit's arrows
        const layout::Placement* placement = nullptr;
        SIZE size{};  // layout pixels
        SIZE areaSize{};
        POINT scrolled{};        // a scroll box's inside, how far it is scrolled (layout pixels)
        bool autoWidth = false;  // a label as wide as its text
        HFONT font = nullptr;
        // A system control's own window procedure: the view's stands in front of it.
        WNDPROC systemProc = nullptr;
        std::wstring text;
        bool allShown = false;  // the whole text was shown selected
        int enabledShown = -1;  // -1: not shown yet
        int visibleShown = -1;
        POINT placedAt{-1, -1};  // layout pixels, at placedDpi
        int placedDpi = 0;
        bool readOnlyShown = false;
        int limitShown = -1;
        bool rightShown = false;
        int itemsShown = -1;
        std::vector<std::string> items;
        int colour = -2;
        int fontColour = -2;
        HBRUSH brush = nullptr;
        std::unique_ptr<GridView> grid;
        wchar_t pendingHigh = 0;   // the first half of a character typed in two
        bool swallowChar = false;  // the character after a key the model took
    };

    // For the window procedures (WinInput.cpp, WinPaint.cpp).
    Item* itemOf(HWND window);
    LRESULT controlMessage(Item& item, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                           bool& handled);
    LRESULT containerMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    // A message of the application's own (WM_APP and up) posted to root(); true when taken.
    std::function<bool(UINT message)> onOwnMessage;

  private:
    struct Anchored {
        std::string name;
        RECT start;  // layout pixels
        int anchors;
    };
    void build();
    void makeWindow(const std::string& name, std::map<std::string, int>& nextY,
                    std::set<std::string>& toFit);
    void makeCaption(Item& item, HWND parent, const layout::Placement& p);
    void decorate();
    void fitContainers(const std::vector<std::string>& made, const std::set<std::string>& toFit);
    SIZE naturalSize(const Control& c) const;
    HWND areaOf(const std::string& parentName) const;
    void place(Item& item, const Control& c);
    void placeCaption(Item& item, const Control& c);
    void refresh(const std::string& name);
    void apply(Item& item, const Control& c);
    void applyText(Item& item, const Control& c);
    HFONT fontOf(const layout::Placement* p);
    void layoutScrollBox(Item& item);
    void scrollBox(Item& item, int bar, WORD request);
    void followResize();
    // Input (WinInput.cpp).
    bool keyDown(Item& item, WPARAM vk);
    bool typed(Item& item, wchar_t ch);
    void keyPressed(Item& item, const Key& key, bool backward);
    void command(HWND control, WORD code);
    void syncSelection(Item& item);
    bool paintContainer(HWND hwnd);
    HBRUSH colours(HWND control, HDC dc);
    HBRUSH backgroundOf(HWND container);
    HBRUSH brush(int colour);
    void expireLater(const Control& control);
    void expired(UINT_PTR timer);
    LRESULT callDefault(const Item& item, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void relayToTips(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) const;

    Window& model_;
    HWND parent_;
    const layout::FormLayout* layout_;
    Refreshes& refreshes_;
    Scale scale_;
    std::unique_ptr<Fonts> fonts_;
    HWND root_ = nullptr;
    HWND tips_ = nullptr;  // the hints shown when the pointer rests on a control
    std::wstring tipText_;
    SIZE size_{};
    SIZE startSize_{};
    std::map<std::string, Item, std::less<>> items_;
    std::map<HWND, Item*> byWindow_;
    std::vector<std::pair<HWND, const layout::Decoration*>> decorations_;
    std::vector<HWND> captions_;
    std::map<wchar_t, std::string> mnemonics_;  // Alt and the caption's letter: its field
    std::vector<Anchored> anchored_;
    std::map<int, HBRUSH> brushes_;
    std::map<UINT_PTR, std::string> expiries_;  // the timers of transient controls
    int messageLifetimeMs_ = 5000;
    int mirroringFocus_ = 0;
    int applying_ = 0;  // > 0 while the model's state is being shown: no echo back
    bool inEvent_ = false;
    std::vector<std::string> pending_;
    std::set<std::string, std::less<>> pendingNames_;
    bool focusPending_ = false;
    std::set<std::string> atOnce_;
};

// The window class of the view's containers (the root, panels, groups, scroll boxes).
const wchar_t* containerClass();

}  // namespace valtriq::win
