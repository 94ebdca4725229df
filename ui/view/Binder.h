#pragma once
// Binds the widgets of a WindowView to the model controls of the same names. Model
// changes update the widgets (signals blocked); what the user does goes to the model
// through its user* entry points: edits, item picks, clicks, mouse presses and releases,
// keys (an event filter, so the model decides what a key does) and focus changes made
// with the mouse. Focus that the model moves is mirrored without coming back as a second
// user focus event. A change made while an event is handled shows once that event ends
// (PendingRefreshes): each changed control is refreshed once per event; a change made
// outside any event shows at once.

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QLabel>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "model/Window.h"
#include "ui/view/PendingRefreshes.h"
#include "ui/view/WindowView.h"

namespace valtriq::ui {

class Binder : public QObject, public WindowObserver {
  public:
    explicit Binder(WindowView& view, QObject* parent = nullptr);
    // Shares the refreshes of the other windows of the workbench.
    Binder(WindowView& view, PendingRefreshes& shared, QObject* parent = nullptr);
    ~Binder() override;
    Binder(const Binder&) = delete;
    Binder& operator=(const Binder&) = delete;

    // Runs after the model has handled a key typed into a control (dialogs close on Esc).
    std::function<void(const std::string& control, const Key& key)> afterKey;

    // Brings every widget in line with the model.
    void refreshAll();
    // Makes the refreshes noted while an event was handled (PendingRefreshes).
    void refreshPending();
    // These controls are refreshed at every change, also in the middle of an event: what a
    // person must see while a long operation runs.
    void refreshAtOnce(std::set<std::string> names) { atOnce_ = std::move(names); }
    void refreshAtOnce(std::initializer_list<id::Any> controls) {
        atOnce_.clear();
        for (const id::Any c : controls) atOnce_.emplace(c.name());
    }
    // How long the text of a transient control (a passing message) stays before the
    // binder clears it in the model; each write starts the while anew.
    void setMessageLifetime(int milliseconds) { messageLifetimeMs_ = milliseconds; }
    // Gives the model's focused control the keyboard focus (a window just shown).
    void showModelFocus();

    // WindowObserver
    void controlChanged(const Control& control) override;
    void focusChanged(const std::string& name) override;
    void dispatchStarted() override;
    void dispatchEnded() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void bind();
    void connectWidget(const std::string& name, QWidget* widget);
    void refresh(const std::string& name);
    bool keyPressed(const std::string& name, QKeyEvent& event);
    void focusEntered(const std::string& name, Qt::FocusReason reason);
    void syncSelection(const std::string& name, QWidget* widget);
    void expireLater(const Control& control);
    // Labels, panels, groups and edits have no click signal: a left-button release over
    // the control itself is its click.
    bool clickedWithoutSignal(QWidget* widget, const QMouseEvent& event) const;

    WindowView& view_;
    Window& model_;
    int mirroringFocus_ = 0;  // > 0 while the model's focus is being shown
    int messageLifetimeMs_ = 5000;
    std::map<std::string, QTimer*> expiries_;           // by transient control
    std::map<std::string, QPointer<QLabel>> captions_;  // by field that has one
    std::unique_ptr<PendingRefreshes> own_;             // when no other window shares them
    PendingRefreshes& refreshes_;
    bool inEvent_ = false;              // the window's dispatch counts among the refreshes' events
    std::vector<std::string> pending_;  // changed while an event was handled, in order
    std::set<std::string, std::less<>> pendingNames_;
    bool focusPending_ = false;
    std::set<std::string> atOnce_;
};

}  // namespace valtriq::ui
