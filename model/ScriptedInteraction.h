#pragma once
// An Interaction without a screen: answers come from a script, and everything shown is
// recorded in order. Used by the tests, the headless calculator, and wherever a run
// answers the workbench's questions itself and collects its messages (an override of the
// form's interaction for one operation).

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "model/Interaction.h"

namespace valtriq {

class ScriptedInteraction : public Interaction {
  public:
    struct Shown {
        Message message;
        Answer answer;
    };

    // Answers for the questions to come, in order. A question without a queued answer
    // asks onQuestion, and gets No without one; an OK box always gets Ok.
    void queueAnswer(Answer a) { answers_.push_back(a); }
    std::function<Answer(const Message&)> onQuestion;
    // What a modal dialog does: edit the dialog's controls and return Ok or Cancel.
    // Without a script every dialog is cancelled.
    std::function<Answer(Window&)> onModal;

    Answer showMessage(const Message& message) override;
    Answer showModal(Window& dialog) override;
    void beep(int type) override { beeps.push_back(type); }
    void setWaitCursor(bool wait) override { waitCursor = wait; }
    void processPendingMessages() override { ++repaints; }

    std::vector<Shown> shown;
    std::vector<int> beeps;
    std::vector<std::string> modalsShown;  // names of the dialogs shown
    bool waitCursor = false;
    int repaints = 0;

    // Texts of every message shown, in order.
    std::vector<std::string> texts() const;
    void clear();

  private:
    std::deque<Answer> answers_;
};

}  // namespace valtriq
