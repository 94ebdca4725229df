#pragma once
// The widgets of one window model inside a root widget: one per control, named after it,
// placed by the window's layout table (controls the table does not name are stacked one
// under the other in their container). Controls of the window itself may follow its right
// and bottom edges as it is resized (their anchors); the model learns where they went.
//
// A window may have the insides of its hidden containers made when they are first shown
// (Build::WhenShown): a panel that starts hidden, and whose every control the layout
// places, gets its own widget at once but the widgets inside it (their captions and fixed
// texts) only when buildWhenShown is called for it, the first time it is to show. The
// model knows where every control stands from the start all the same.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QWidget>

#include "layout/Placement.h"
#include "model/Window.h"

namespace valtriq::ui {

class WindowView {
  public:
    enum class Build {
        Now,        // every widget at once
        WhenShown,  // the insides of hidden containers when they are first shown
    };

    // Builds the widgets; the model's positions are set from the layout, so that the model
    // and the screen agree where each control stands. With Build::WhenShown the layout
    // outlives the view.
    WindowView(Window& model, QWidget* root, const layout::FormLayout* layout,
               Build build = Build::Now);

    QWidget* root() const { return root_; }
    // The widget of a control; nullptr for a name the window does not have, or for a
    // control inside a container whose widgets are made when it is shown, until then.
    QWidget* widget(const std::string& name) const;
    QWidget* widget(id::Any control) const { return widget(std::string(control.name())); }
    const std::map<std::string, QWidget*>& widgets() const { return widgets_; }
    Window& model() const { return model_; }

    // The container's insides are still to be made.
    bool waitsToBeShown(const std::string& container) const {
        return waiting_.count(container) > 0;
    }
    // Makes them (a hidden container inside waits in its turn), then tells whoever listens.
    void buildWhenShown(const std::string& container);
    // Hears the names of the controls whose widgets were just made, in the model's order.
    std::function<void(const std::vector<std::string>&)> onBuilt;

  private:
    struct Anchored {
        std::string name;
        QRect start;
        int anchors;
        QWidget* caption;  // the field's caption label, moving with it; may be null
        QRect captionStart;
    };
    class Follower;
    void build();
    // Makes the widget of a control whose container's widget is there; with the insides of
    // hidden containers waiting, a hidden container of placed controls waits itself.
    void makeWidget(const std::string& name, std::map<std::string, int>& nextY,
                    std::set<std::string>& toFit);
    // The layout places the control, and every control inside it.
    bool placedThroughout(const std::string& container) const;
    // Sets the model's place of a control whose widget waits, as its widget would stand.
    void placeInModel(const std::string& name);
    void fitContainers(const std::vector<std::string>& made, const std::set<std::string>& toFit);
    void decorate(const std::set<std::string>& parents);
    const layout::Placement* placement(const std::string& name) const;
    void followResize(QSize size);
    void placeCaption(QWidget* parent, QWidget* field, const layout::Placement& p);
    QWidget* areaOf(const std::string& parentName) const;

    Window& model_;
    QWidget* root_;
    const layout::FormLayout* layout_;
    Build build_;
    std::map<std::string, QWidget*> widgets_;
    std::set<std::string> waiting_;  // containers whose insides are still to be made
    std::vector<Anchored> anchored_;
    QSize startSize_;
};

}  // namespace valtriq::ui
