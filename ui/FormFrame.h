#pragma once
// What the workbench form stands in inside the host's window: the form, a block of fixed
// size, scrolls when the window is smaller and stays centred when it is larger; the
// form's status line stands under it, in sight however the form is scrolled. The frame
// fills the host's window and goes when the form goes.

#include <QScrollArea>
#include <QWidget>

namespace valtriq::ui {

class FormFrame : public QWidget {
  public:
    FormFrame(QWidget* form, QWidget* host);

    QScrollArea* scrollArea() const { return scroll_; }
    // Takes a widget of the form (its status line) into the strip under the form; the
    // widget keeps its place at the strip's top left and spans the strip's width.
    void dock(QWidget* line);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fillHost();

    QScrollArea* scroll_;
    QWidget* strip_;
    QWidget* docked_ = nullptr;
};

}  // namespace valtriq::ui
