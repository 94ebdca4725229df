// A window shown modally without a screen: closing from its own handlers, the close
// handlers, and the scripted answers to file choices, text queries, menus and stop polls,
// also through a forwarding interaction.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Builder.h"
#include "model/ForwardingInteraction.h"
#include "model/ScriptedInteraction.h"
#include "model/Window.h"

using namespace valtriq;

namespace {

struct Dialog {
    Window w{"TDialog"};
    std::vector<std::string> closes;
    explicit Dialog(bool ownRoles) {
        // The flag is inverted here: a dialog whose buttons have roles of its own does not use the
        // generic ones, and this decides whether the script may answer for it.
        w.genericButtonRoles = !ownRoles;
        controls::Builder b(w);
        b.edit("eNome");
        b.button("btOk", "Ok");
        b.button("Button2", "Cancelar");
        // Two handlers, so that the tests can see both run, in the order they were registered.
        w.onClose([this] { closes.push_back("first"); });
        w.onClose([this] { closes.push_back("second"); });
    }
};

// The window's own request wins over the script. Without one, the script answers a plain dialog,
// while a window with its own roles ends in Cancel even if the script says Ok. An answer of None
// also ends in Cancel.
TEST(ModalWindow, TheScriptedRunnerEndsWithWhatTheWindowAskedOrWhatTheScriptSays) {
    struct Case {
        const char* why;
        bool ownRoles;
        Answer scriptSays;
        Answer windowAsks;  // None: the window did not close itself
        Answer result;
    };
    const Case cases[] = {
        {"a plain dialog answered by the script", false, Answer::Ok, Answer::None, Answer::Ok},
        {"a plain dialog that closed itself", false, Answer::Ok, Answer::Cancel, Answer::Cancel},
        {"a window that closed itself", true, Answer::Cancel, Answer::Ok, Answer::Ok},
        {"a window left open: its close box", true, Answer::Ok, Answer::None, Answer::Cancel},
        {"a script without an answer", false, Answer::None, Answer::None, Answer::Cancel},
    };
    for (const Case& c : cases) {
        Dialog d(c.ownRoles);
        ScriptedInteraction io;
        // Runs while the window counts as shown, in the user's place, so a closeModal here is a
        // request made during the showing.
        io.onModal = [&](Window& w) {
            if (c.windowAsks != Answer::None) w.closeModal(c.windowAsks);
            return c.scriptSays;
        };
        EXPECT_EQ(io.showModal(d.w), c.result) << c.why;
        EXPECT_EQ(d.w.modalResult(), c.result) << c.why;
        // The close handlers run once per showing, whichever side gave the answer.
        EXPECT_EQ(d.closes, (std::vector<std::string>{"first", "second"})) << c.why;
    }
}

TEST(ModalWindow, AskingToCloseReachesTheShowerAndEachShowingStartsOpen) {
    Dialog d(true);
    std::vector<Answer> asked;
    // The test plays the shower itself: the callback receives the answer the window asks to close
    // with.
    d.w.modalStarted([&](Answer a) { asked.push_back(a); });
    d.w.onClick("btOk", [&] { d.w.closeModal(Answer::Ok); });
    d.w.userClick("btOk");
    EXPECT_EQ(asked, std::vector<Answer>{Answer::Ok});
    EXPECT_EQ(d.w.modalResult(), Answer::Ok);
    // Ends the showing and lets go of the callback, so the later closeModal adds nothing to asked.
    d.w.modalEnded(Answer::Ok);
    d.w.closeModal(Answer::Cancel);  // nobody shows it now: nobody is asked
    EXPECT_EQ(asked.size(), 1u);
    // A new showing clears the answer left by the one before; otherwise the window would look
    // closed from the start.
    d.w.modalStarted();
    EXPECT_EQ(d.w.modalResult(), Answer::None);
}

TEST(ModalWindow, AnErrorOfACloseHandlerGoesToTheErrorHandler) {
    Dialog d(true);
    std::vector<std::string> errors;
    d.w.setErrorHandler([&](const std::exception& e) { errors.push_back(e.what()); });
    // Registered after the two recording handlers. Its exception must neither escape showModal nor
    // change the result, which is Cancel because nothing closed the window.
    d.w.onClose([] { throw std::runtime_error("disco cheio"); });
    ScriptedInteraction io;
    EXPECT_EQ(io.showModal(d.w), Answer::Cancel);
    EXPECT_EQ(errors, std::vector<std::string>{"disco cheio"});
    EXPECT_EQ(d.closes, (std::vector<std::string>{"first", "second"}));
}

TEST(ScriptedChoices, QueuedAnswersComeFirstThenTheCallbackThenCancel) {
    ScriptedInteraction io;
    io.queueFile("/listas/abril.xml");
    // An empty optional in the queue is an answer in itself, a cancelled choice; it is used up and
    // does not fall through to the callback.
    io.queueFile(std::nullopt);
    // Consulted once the queue is empty, here for the third and fourth choice; the save flag tells
    // the two kinds of dialog apart.
    io.onFile = [](const FileChoice& c, bool save) {
        return std::optional<std::string>(c.folder + (save ? "/salvo.xlsx" : "/aberto.xlsx"));
    };
    const FileChoice open{"Abrir", "/listas", {"Listas (*.xml)"}, "CalcTemp.xml", "xml"};
    EXPECT_EQ(io.chooseFileToOpen(open), "/listas/abril.xml");
    EXPECT_EQ(io.chooseFileToOpen(open), std::nullopt);
    EXPECT_EQ(io.chooseFileToOpen(open), "/listas/aberto.xlsx");
    EXPECT_EQ(io.chooseFileToSave(open), "/listas/salvo.xlsx");
    ASSERT_EQ(io.filesAsked.size(), 4u);
    EXPECT_EQ(io.filesAsked[0].choice.proposedName, "CalcTemp.xml");
    EXPECT_TRUE(io.filesAsked[3].save);

    io.queueText("abril");
    EXPECT_EQ(io.askText({"Salvar Arquivo", "Digite o nome", ""}), "abril");
    // The queue is used up and no callback is set, so the query counts as cancelled.
    EXPECT_EQ(io.askText({"Salvar Arquivo", "Digite o nome", ""}), std::nullopt);

    const PopupMenu menu{"btnPromo", {"TODAS", "50.000"}};
    // Entries count from 0, so 1 picks "50.000" and 2 is past the end of this two-entry menu. The
    // third call finds the queue empty and is dismissed too.
    io.queueMenuChoice(1);
    io.queueMenuChoice(2);  // no such entry: dismissed
    EXPECT_EQ(io.popupMenu(menu), 1);
    EXPECT_EQ(io.popupMenu(menu), std::nullopt);
    EXPECT_EQ(io.popupMenu(menu), std::nullopt);

    EXPECT_FALSE(io.stopRequested());
    int polls = 0;
    // Says stop at its second call. The poll made before it was set answered false but was still
    // counted, hence three in all.
    io.onStopPoll = [&] { return ++polls == 2; };
    EXPECT_FALSE(io.stopRequested());
    EXPECT_TRUE(io.stopRequested());
    EXPECT_EQ(io.stopPolls, 3);
}

TEST(ScriptedChoices, WhatWasPutBeforeTheUserIsRecordedInOrderAndForwarded) {
    ScriptedInteraction window;
    ScriptedInteraction run;
    ForwardingInteraction io(window);
    Dialog d(false);
    {
        // While this object lives, calls on io go to run; when the block ends they go to window
        // again, as the last poll shows.
        InteractionOverride over(io, run);
        io.showMessage({"Lista Salva", "", MessageIcon::Information, MessageButtons::Ok});
        io.askText({"Salvar Arquivo", "Digite o nome do arquivo a ser salvo", ""});
        io.chooseFileToOpen({.title = "Abrir"});
        io.chooseFileToSave({.title = "Exportar"});
        io.popupMenu({"btnPromo", {"TODAS"}});
        io.showModal(d.w);
        io.stopRequested();
    }
    // Holds what the user would have seen, in order, each with its title or name. The stop poll
    // shows nothing, so it is counted apart in stopPolls.
    EXPECT_EQ(run.sequence,
              (std::vector<std::string>{"message:Lista Salva", "text:Salvar Arquivo", "open:Abrir",
                                        "save:Exportar", "menu:btnPromo", "modal:TDialog"}));
    EXPECT_EQ(run.stopPolls, 1);
    EXPECT_TRUE(window.sequence.empty());
    io.stopRequested();
    EXPECT_EQ(window.stopPolls, 1);
}

TEST(ScriptedChoices, AQuestionKeepsTheButtonItPreselects) {
    ScriptedInteraction io;
    Message m{"Gostaria de salvar os preços anteriores?", "Confirmação", MessageIcon::Question,
              MessageButtons::YesNo};
    // Set apart from the button set: YesNo by itself preselects nothing, as the default None of an
    // empty Message shows.
    m.defaultAnswer = Answer::No;
    io.showMessage(m);
    ASSERT_EQ(io.shown.size(), 1u);
    EXPECT_EQ(io.shown[0].message.defaultAnswer, Answer::No);
    EXPECT_EQ(Message{}.defaultAnswer, Answer::None);
}

}  // namespace
