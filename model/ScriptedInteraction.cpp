/*
 * Plays the user's part from a script: a request takes the next queued answer, then asks its
 * callback, then falls back to a refusal. Modal dialogs and stop polls have no queue and go
 * straight to their callbacks. What was shown is kept in a list per kind, together with its answer
 * for all but dialogs, and sequence ties the kinds together in one order.
 */
#include "model/ScriptedInteraction.h"

#include "model/Window.h"

namespace valtriq {

namespace {

// A queued nullopt counts as an answer: it returns true, so the callback is not asked and the
// choice is cancelled.
template <typename T>
bool takeQueued(std::deque<T>& queue, T& into) {
    if (queue.empty()) return false;
    into = std::move(queue.front());
    queue.pop_front();
    return true;
}

}  // namespace

Answer ScriptedInteraction::showMessage(const Message& message) {
    Answer a = Answer::Ok;
    // An OK box skips the queue, so its appearance does not use up an answer meant for a later
    // question.
    if (message.buttons != MessageButtons::Ok) {
        a = Answer::No;
        if (!answers_.empty()) {
            a = answers_.front();
            answers_.pop_front();
        } else if (onQuestion) {
            a = onQuestion(message);
        }
        // An OK/Cancel box has no No button, so a No, whether scripted or the default, is returned
        // and recorded as Cancel.
        if (message.buttons == MessageButtons::OkCancel && a == Answer::No) a = Answer::Cancel;
    }
    shown.push_back({message, a});
    sequence.push_back("message:" + message.text);
    return a;
}

Answer ScriptedInteraction::showModal(Window& dialog) {
    modalsShown.push_back(dialog.name());
    // Recorded before the dialog runs, so messages shown from inside it follow it in sequence.
    sequence.push_back("modal:" + dialog.name());
    dialog.modalStarted();
    Answer a = onModal ? onModal(dialog) : Answer::Cancel;
    // An answer the dialog set itself outranks the one onModal returns, which counts only where
    // genericButtonRoles is set.
    if (dialog.modalResult() != Answer::None) {
        a = dialog.modalResult();
    } else if (!dialog.genericButtonRoles || a == Answer::None) {
        a = Answer::Cancel;
    }
    dialog.modalEnded(a);
    return a;
}

std::optional<std::string> ScriptedInteraction::chooseFile(const FileChoice& choice, bool save) {
    std::optional<std::string> path;
    if (!takeQueued(files_, path) && onFile) path = onFile(choice, save);
    filesAsked.push_back({choice, save, path});
    sequence.push_back((save ? "save:" : "open:") + choice.title);
    return path;
}

std::optional<std::string> ScriptedInteraction::chooseFileToOpen(const FileChoice& choice) {
    return chooseFile(choice, false);
}

std::optional<std::string> ScriptedInteraction::chooseFileToSave(const FileChoice& choice) {
    return chooseFile(choice, true);
}

std::optional<std::string> ScriptedInteraction::askText(const TextQuery& query) {
    std::optional<std::string> text;
    if (!takeQueued(texts_, text) && onText) text = onText(query);
    textsAsked.push_back({query, text});
    sequence.push_back("text:" + query.caption);
    return text;
}

std::optional<int> ScriptedInteraction::popupMenu(const PopupMenu& menu) {
    std::optional<int> index;
    if (!takeQueued(menuChoices_, index) && onMenu) index = onMenu(menu);
    // An index outside the menu becomes no choice before it is recorded: with three items, 0 to 2
    // stand and 3 is dropped.
    if (index && (*index < 0 || *index >= static_cast<int>(menu.items.size()))) index.reset();
    menusShown.push_back({menu, index});
    sequence.push_back("menu:" + menu.anchor);
    return index;
}

bool ScriptedInteraction::stopRequested() {
    // Counted even when no callback is set.
    ++stopPolls;
    return onStopPoll && onStopPoll();
}

std::vector<std::string> ScriptedInteraction::texts() const {
    std::vector<std::string> r;
    for (const Shown& s : shown) r.push_back(s.message.text);
    return r;
}

// Empties the records but keeps queued answers and callbacks, so a script prepared beforehand
// still applies.
void ScriptedInteraction::clear() {
    shown.clear();
    beeps.clear();
    modalsShown.clear();
    filesAsked.clear();
    textsAsked.clear();
    menusShown.clear();
    sequence.clear();
    repaints = 0;
    stopPolls = 0;
}

}  // namespace valtriq
