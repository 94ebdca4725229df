#pragma once
// The interaction a form's behaviour talks to. It passes every call on to its current
// target: the window's own interaction, or, for the length of one operation, another one
// put in its place by an InteractionOverride (a batch row that answers the questions
// itself and keeps the messages instead of showing them).

#include "model/Interaction.h"

namespace valtriq {

class ForwardingInteraction : public Interaction {
  public:
    explicit ForwardingInteraction(Interaction& target) : target_(&target) {}
    ForwardingInteraction(const ForwardingInteraction&) = delete;
    ForwardingInteraction& operator=(const ForwardingInteraction&) = delete;

    // Where the calls go now.
    Interaction& target() const { return *target_; }

    Answer showMessage(const Message& message) override { return target_->showMessage(message); }
    Answer showModal(Window& dialog) override { return target_->showModal(dialog); }
    void beep(int type) override { target_->beep(type); }
    void setWaitCursor(bool wait) override { target_->setWaitCursor(wait); }
    void processPendingMessages() override { target_->processPendingMessages(); }
    std::optional<std::string> chooseFileToOpen(const FileChoice& choice) override {
        return target_->chooseFileToOpen(choice);
    }
    std::optional<std::string> chooseFileToSave(const FileChoice& choice) override {
        return target_->chooseFileToSave(choice);
    }
    std::optional<std::string> askText(const TextQuery& query) override {
        return target_->askText(query);
    }
    std::optional<int> popupMenu(const PopupMenu& menu) override {
        return target_->popupMenu(menu);
    }
    bool stopRequested() override { return target_->stopRequested(); }

  private:
    friend class InteractionOverride;
    Interaction* target_;
};

// While it lives, everything sent through `through` goes to `replacement`; when it ends,
// also by an exception, the previous target is back. Overrides nest: an inner one hands
// back to the outer one.
class InteractionOverride {
  public:
    InteractionOverride(ForwardingInteraction& through, Interaction& replacement);
    ~InteractionOverride() { through_.target_ = previous_; }
    InteractionOverride(const InteractionOverride&) = delete;
    InteractionOverride& operator=(const InteractionOverride&) = delete;

  private:
    ForwardingInteraction& through_;
    Interaction* previous_;
};

}  // namespace valtriq
