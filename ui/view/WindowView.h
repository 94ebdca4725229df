#pragma once
// The widgets of one window model inside a root widget: one per control, named after it,
// placed by the window's layout table (controls the table does not name are stacked one
// under the other in their container). Controls of the window itself may follow its right
// and bottom edges as it is resized (their anchors); the model learns where they went.

#include <map>
#include <string>
#include <vector>

#include <QWidget>

#include "model/Window.h"
#include "ui/view/Placement.h"

namespace valtriq::ui {

class WindowView {
  public:
    // Builds every widget now; the model's positions are set from the layout, so that the
    // model and the screen agree where each control stands.
    WindowView(Window& model, QWidget* root, const FormLayout* layout);

    QWidget* root() const { return root_; }
    // The widget of a control; nullptr for a name the window does not have.
    QWidget* widget(const std::string& name) const;
    const std::map<std::string, QWidget*>& widgets() const { return widgets_; }
    Window& model() const { return model_; }

  private:
    struct Anchored {
        std::string name;
        QRect start;
        int anchors;
        QWidget* caption;  // the field's caption label, moving with it; may be null
        QRect captionStart;
    };
    class Follower;
    void build(const FormLayout* layout);
    void followResize(QSize size);
    void placeCaption(QWidget* parent, QWidget* field, const Placement& p);
    QWidget* areaOf(const std::string& parentName) const;

    Window& model_;
    QWidget* root_;
    std::map<std::string, QWidget*> widgets_;
    std::vector<Anchored> anchored_;
    QSize startSize_;
};

}  // namespace valtriq::ui
