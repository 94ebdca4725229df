#pragma once
// The widgets of one window model inside a root widget: one per control, named after it,
// placed by the window's layout table (controls the table does not name are stacked one
// under the other in their container).

#include <map>
#include <string>

#include <QWidget>

#include "ui/view/Placement.h"
#include "model/Window.h"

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
    void build(const FormLayout* layout);
    void placeCaption(QWidget* parent, QWidget* field, const Placement& p);
    QWidget* areaOf(const std::string& parentName) const;

    Window& model_;
    QWidget* root_;
    std::map<std::string, QWidget*> widgets_;
};

}  // namespace valtriq::ui
