// What one operation shows and asks goes where an override of the form's interaction sends
// it, and only while the override is in force; the window's own interaction sees none of it.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/ForwardingInteraction.h"
#include "tests/workbench/WorkbenchFixture.h"

using namespace valtriq;
using valtriq::test::WorkbenchFixture;

namespace {

constexpr const char* kAdminHint = "\r\rPara mais informações fale com o Administrador do Sistema";

// An operation whose error escapes to the window: the error handler's box reports it.
void failingOperation(WorkbenchFixture& f, const std::string& what) {
    f.form->w.dispatch([&] { throw std::runtime_error(what); });
}

std::vector<std::string> boxes(std::initializer_list<const char*> errors) {
    std::vector<std::string> r;
    for (const char* e : errors) r.push_back(e + std::string(kAdminHint));
    return r;
}

TEST(InteractionOverride, WhatRunsUnderItShowsNothingOnTheWindow) {
    WorkbenchFixture f;
    f.form->w.dispatch([&] { f.form->LoadDbConfig(); });
    const int ownRepaints = f.io.repaints;
    ScriptedInteraction run;
    {
        InteractionOverride during(f.form->io, run);
        f.pickStore("ZOBERANI");  // its database cannot be opened
        f.form->ShowStatus("Obtendo informações do produto");
        f.form->w.on("Button1").click();  // the release notes, a modal window
    }
    EXPECT_TRUE(f.io.shown.empty()) << f.io.texts().front();
    EXPECT_TRUE(f.io.modalsShown.empty());
    EXPECT_EQ(f.io.repaints, ownRepaints);
    ASSERT_EQ(run.shown.size(), 1u);
    EXPECT_NE(run.shown[0].message.text.find("missing.fdb"), std::string::npos);
    EXPECT_EQ(run.shown[0].message.buttons, MessageButtons::Ok);
    EXPECT_EQ(run.repaints, 1);
    EXPECT_EQ(run.modalsShown, std::vector<std::string>{"TFrmLog"});

    // Over: the window shows again what comes next.
    failingOperation(f, "after the run");
    EXPECT_EQ(f.io.texts(), boxes({"after the run"}));
    EXPECT_EQ(run.shown.size(), 1u);
}

TEST(InteractionOverride, AnOperationThatThrowsGivesTheWindowItsInteractionBack) {
    WorkbenchFixture f;
    ScriptedInteraction run;
    EXPECT_THROW(
        {
            InteractionOverride during(f.form->io, run);
            failingOperation(f, "inside the run");
            f.form->Repoint(f.hostDir.file("missing.fdb"));  // throws past the override
        },
        std::exception);
    EXPECT_EQ(run.texts(), boxes({"inside the run"}));
    failingOperation(f, "after the run");
    EXPECT_EQ(f.io.texts(), boxes({"after the run"}));
    EXPECT_EQ(run.shown.size(), 1u);

    // Standing in for itself would loop forever: refused, and nothing changes.
    EXPECT_THROW(InteractionOverride(f.form->io, f.form->io), std::logic_error);
    failingOperation(f, "still the window");
    EXPECT_EQ(f.io.texts(), boxes({"after the run", "still the window"}));
}

TEST(InteractionOverride, AnInnerOverrideHandsBackToTheOuterOne) {
    WorkbenchFixture f;
    ScriptedInteraction outer;
    ScriptedInteraction inner;
    ScriptedInteraction innerThatThrows;
    {
        InteractionOverride outerRun(f.form->io, outer);
        failingOperation(f, "outer first");
        {
            InteractionOverride innerRun(f.form->io, inner);
            failingOperation(f, "inner");
        }
        failingOperation(f, "outer second");
        try {
            InteractionOverride innerRun(f.form->io, innerThatThrows);
            failingOperation(f, "inner before its throw");
            throw std::runtime_error("leaves the inner run");
        } catch (const std::runtime_error&) {
        }
        failingOperation(f, "outer third");
    }
    failingOperation(f, "the window");
    EXPECT_EQ(outer.texts(), boxes({"outer first", "outer second", "outer third"}));
    EXPECT_EQ(inner.texts(), boxes({"inner"}));
    EXPECT_EQ(innerThatThrows.texts(), boxes({"inner before its throw"}));
    EXPECT_EQ(f.io.texts(), boxes({"the window"}));
}

// A run answers the questions itself: queued answers first, then its callback, which sees
// the whole question; without either a question gets No.
TEST(ScriptedAnswers, QueuedAnswersComeFirstThenTheCallback) {
    ScriptedInteraction run;
    std::vector<std::string> asked;
    const auto ask = [&](const char* text, MessageButtons buttons) {
        return run.showMessage(Message{text, "Confirmação", MessageIcon::Question, buttons});
    };
    EXPECT_EQ(ask("no script", MessageButtons::YesNo), Answer::No);
    EXPECT_EQ(ask("no script, ok or cancel", MessageButtons::OkCancel), Answer::Cancel);
    run.onQuestion = [&](const Message& m) {
        asked.push_back(m.caption + ": " + m.text);
        return m.buttons == MessageButtons::YesNo ? Answer::Yes : Answer::Ok;
    };
    run.queueAnswer(Answer::No);
    EXPECT_EQ(ask("queued", MessageButtons::YesNo), Answer::No);
    EXPECT_EQ(ask("by the callback", MessageButtons::YesNo), Answer::Yes);
    EXPECT_EQ(ask("by the callback too", MessageButtons::OkCancel), Answer::Ok);
    EXPECT_EQ(ask("a plain box", MessageButtons::Ok), Answer::Ok);
    EXPECT_EQ(asked, (std::vector<std::string>{"Confirmação: by the callback",
                                               "Confirmação: by the callback too"}));
    ASSERT_EQ(run.shown.size(), 6u);
    EXPECT_EQ(run.shown[5].message.text, "a plain box");
    EXPECT_EQ(run.shown[4].answer, Answer::Ok);
    EXPECT_EQ(run.shown[3].message.buttons, MessageButtons::YesNo);
}

}  // namespace
