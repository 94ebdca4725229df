#pragma once
// Everything the behaviour asks of the person in front of the window goes through here:
// message boxes and questions, modal dialogs, sounds, the wait cursor and the repaint of
// pending window messages. Qt implements it with real dialogs; tests and the headless
// calculator with scripted answers and a record of what was shown.

#include <string>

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
};

const char* answerName(Answer answer);

}  // namespace valtriq
