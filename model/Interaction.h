#pragma once
// Everything the behaviour asks of the person in front of the window goes through here:
// message boxes and questions, modal dialogs, sounds, the wait cursor and the repaint of
// pending window messages. Qt implements it with real dialogs; tests and the headless
// calculator with scripted answers and a record of what was shown.

#include <optional>
#include <string>
#include <vector>

namespace valtriq {

class Window;

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo, OkCancel };
enum class Answer { None, Ok, Cancel, Yes, No };

struct Message {
    std::string text;
    std::string caption;  // empty: the application's title
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
    // The button that starts preselected (Enter presses it): None for the first one, Yes
    // or Ok; No or Cancel where a careless Enter must not say yes.
    Answer defaultAnswer = Answer::None;
};

// A file to open or to save, chosen by the user.
struct FileChoice {
    std::string title{};
    std::string folder{};                // where the choice starts
    std::vector<std::string> filters{};  // "Planilhas (*.xlsx *.xls)", first one in use
    std::string proposedName{};          // a path or a name the choice starts with
    std::string defaultExtension{};      // "xlsx": added to a name typed without one
};

// A line of text asked for in a small box.
struct TextQuery {
    std::string caption{};
    std::string prompt{};
    std::string initial{};
};

// A menu of entries that pops up under a control of the window in front.
struct PopupMenu {
    std::string anchor{};  // name of the control the menu opens under
    std::vector<std::string> items{};
};

class Interaction {
  public:
    virtual ~Interaction() = default;
    virtual Answer showMessage(const Message& message) = 0;
    // Shows a dialog built from a window model modally; returns Ok or Cancel.
    virtual Answer showModal(Window& dialog) = 0;
    // System sound; type as the host's message-beep (0 plain beep, 64 information).
    virtual void beep(int type) = 0;
    virtual void setWaitCursor(bool wait) = 0;
    // Repaints what is pending. User input stays queued until the running operation ends.
    virtual void processPendingMessages() = 0;

    // The full path of the chosen file; none when the choice was cancelled. Without a
    // person to ask, every choice is cancelled.
    virtual std::optional<std::string> chooseFileToOpen(const FileChoice&) { return {}; }
    virtual std::optional<std::string> chooseFileToSave(const FileChoice&) { return {}; }
    // The text typed; none when cancelled.
    virtual std::optional<std::string> askText(const TextQuery&) { return {}; }
    // The index of the entry picked; none when the menu was dismissed.
    virtual std::optional<int> popupMenu(const PopupMenu&) { return {}; }
    // Asked between the steps of a long operation: lets through a click on the stop button
    // of the window in front (and nothing else the user does), and says whether the user
    // asked to stop since the last call.
    virtual bool stopRequested() { return false; }
};

const char* answerName(Answer answer);

}  // namespace valtriq
