#pragma once
// An Interaction without a screen: answers come from a script, and everything shown is
// recorded in order. Used by the tests, the headless calculator, and wherever a run
// answers the workbench's questions itself and collects its messages (an override of the
// form's interaction for one operation).

#include <deque>
#include <functional>
#include <optional>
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
    struct FileAsked {
        FileChoice choice;
        bool save = false;  // a file to save, not one to open
        std::optional<std::string> answer;
    };
    struct TextAsked {
        TextQuery query;
        std::optional<std::string> answer;
    };
    struct MenuShown {
        PopupMenu menu;
        std::optional<int> answer;
    };

    // Answers for the questions to come, in order. A question without a queued answer
    // asks onQuestion, and gets No without one; an OK box always gets Ok.
    void queueAnswer(Answer a) { answers_.push_back(a); }
    std::function<Answer(const Message&)> onQuestion;
    // What a modal dialog does: edit the dialog's controls and return Ok or Cancel.
    // Without a script every dialog is cancelled. A dialog that closed itself
    // (Window::closeModal) ends with the answer it asked for; one that decides itself
    // when it closes and is still open when the script returns was closed by its close
    // box: Cancel.
    std::function<Answer(Window&)> onModal;

    // File choices, text queries and menus: queued answers first, in order, then the
    // callback; without either the choice is cancelled.
    void queueFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }
    void queueText(std::optional<std::string> text) { texts_.push_back(std::move(text)); }
    void queueMenuChoice(std::optional<int> index) { menuChoices_.push_back(index); }
    std::function<std::optional<std::string>(const FileChoice&, bool save)> onFile;
    std::function<std::optional<std::string>(const TextQuery&)> onText;
    std::function<std::optional<int>(const PopupMenu&)> onMenu;
    // Asked at each stop poll of a long operation; without it nobody stops.
    std::function<bool()> onStopPoll;

    Answer showMessage(const Message& message) override;
    Answer showModal(Window& dialog) override;
    void beep(int type) override { beeps.push_back(type); }
    void setWaitCursor(bool wait) override { waitCursor = wait; }
    void processPendingMessages() override { ++repaints; }
    std::optional<std::string> chooseFileToOpen(const FileChoice& choice) override;
    std::optional<std::string> chooseFileToSave(const FileChoice& choice) override;
    std::optional<std::string> askText(const TextQuery& query) override;
    std::optional<int> popupMenu(const PopupMenu& menu) override;
    bool stopRequested() override;

    std::vector<Shown> shown;
    std::vector<int> beeps;
    std::vector<std::string> modalsShown;  // names of the dialogs shown
    std::vector<FileAsked> filesAsked;
    std::vector<TextAsked> textsAsked;
    std::vector<MenuShown> menusShown;
    // What was put before the user, in order: "message", "modal", "open", "save", "text"
    // or "menu", a colon and the message text, dialog name, title, caption or anchor.
    std::vector<std::string> sequence;
    bool waitCursor = false;
    int repaints = 0;
    int stopPolls = 0;

    // Texts of every message shown, in order.
    std::vector<std::string> texts() const;
    void clear();

  private:
    std::optional<std::string> chooseFile(const FileChoice& choice, bool save);

    std::deque<Answer> answers_;
    std::deque<std::optional<std::string>> files_;
    std::deque<std::optional<std::string>> texts_;
    std::deque<std::optional<int>> menuChoices_;
};

}  // namespace valtriq
