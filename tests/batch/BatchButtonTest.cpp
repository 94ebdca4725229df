// "Automático" on the workbench: the list window shown modally with the batch flags set,
// and what the command takes from it when it closes.

#include <gtest/gtest.h>

#include <filesystem>

#include "batch/run/ApplyBatch.h"
#include "tests/batch/ListWindowFixture.h"

namespace valtriq::batch {
namespace {

struct BatchButton : ::testing::Test {
    test::ListWindowFixture fx{true};
    // A reference into fx, so fx has to stay declared above it: members are initialised in the
    // order they are declared.
    Window& main = fx.form->w;

    void SetUp() override {
        fx.seedFamily(1000001, "GUIDAO");
        // As the activation leaves it for a buyer who may calculate.
        fx.state.PermissaoCalculo = true;
        main.setVisible("Button5", true);
    }
    // In the list window: a row typed in by its code.
    static void addByCode(Window& lote, const char* code) {
        lote.userClick("Button8");
        lote.setText("eCodigo", code);
        lote.userKey("eCodigo", Key::of(Key::Enter));
    }
};

TEST_F(BatchButton, TheListWindowOpensWithTheBatchFlagsSetAndNothingToRun) {
    // A missing entry would make std::find return end() and select the index one past the last, so
    // the ASSERT below confirms the choice before anything depends on it.
    main.setItemIndex(
        "eLojas",
        static_cast<int>(std::distance(
            main["eLojas"].items.begin(),
            std::find(main["eLojas"].items.begin(), main["eLojas"].items.end(), "DORVALEX"))));
    ASSERT_EQ(main.text("eLojas"), "DORVALEX");
    // Set to true so that the false seen inside the window can only come from the command.
    fx.state.BatchAutomatico = true;
    fx.state.LastSpreadsheet = "/planilhas/fornecedor.xlsx";
    // Each flag starts as the opposite of what is expected, so a callback that never runs fails
    // the checks below.
    bool runningWhileShown = false, automaticoWhileShown = true, executarWhileShown = true;
    std::string store;
    // The window's state is copied out while it is shown, since BatchRunning is cleared again by
    // the time ApplyBatch returns.
    fx.io.onModal = [&](Window& lote) {
        runningWhileShown = fx.state.BatchRunning;
        automaticoWhileShown = fx.state.BatchAutomatico;
        executarWhileShown = lote["btCalcular"].enabled;
        addByCode(lote, "1000001");
        store = lote.grid("DBGrid1").cellText(0, spec(Field::Empresa).gridPosition);
        return Answer::None;
    };
    // Focus starts elsewhere so that its move to eCodigo shows.
    main.setFocus("btGravar");
    fx.form->w.dispatch([&] { ApplyBatch(*fx.form, fx.session); });
    EXPECT_EQ(fx.io.modalsShown, std::vector<std::string>{"TFrmLote"});
    EXPECT_TRUE(runningWhileShown);
    EXPECT_FALSE(automaticoWhileShown);
    EXPECT_FALSE(executarWhileShown);
    // The row holds the store's listName, not its eLojas entry: DORVALEX is written DORVALE.
    EXPECT_EQ(store, "DORVALE");
    EXPECT_FALSE(fx.state.BatchRunning);
    EXPECT_EQ(fx.state.BatchFile, "/planilhas/fornecedor.xlsx");
    EXPECT_EQ(main.focused(), "eCodigo");
    EXPECT_TRUE(std::filesystem::exists(fx.listFolder() / "CalcTemp.xml"));
}

TEST_F(BatchButton, EveryWayTheCommandEndsClearsBatchRunning) {
    struct Case {
        const char* why;
        std::function<void(Window&)> inWindow;
    };
    // The cases share one fixture, so state left by one is there for the next; the last relies on
    // following the Executar cases.
    const Case cases[] = {
        {"Fechar with rows",
         [](Window& lote) {
             addByCode(lote, "1000001");
             lote.userClick("btFechar");
         }},
        {"Executar on an empty list",
         [](Window& lote) {
             // The window opens with the button disabled, so it is enabled by hand to reach the
             // click on an empty list.
             lote.setEnabled("btCalcular", true);
             lote.userClick("btCalcular");
         }},
        {"Executar with rows",
         [](Window& lote) {
             addByCode(lote, "1000001");
             lote.userClick("btCalcular");
         }},
        {"closed by its close box after an earlier Executar", [](Window&) {}},
    };
    for (const Case& c : cases) {
        fx.io.onModal = [&](Window& lote) {
            c.inWindow(lote);
            return Answer::None;
        };
        main.setFocus("btGravar");
        main.userClick("Button5");
        EXPECT_FALSE(fx.state.BatchRunning) << c.why;
        EXPECT_EQ(main.focused(), "eCodigo") << c.why;
    }
    // One window per case: without this count, a command that ended before showing it would also
    // leave BatchRunning false.
    EXPECT_EQ(fx.io.modalsShown.size(), 4u);
}

TEST_F(BatchButton, AWindowThatCannotOpenEndsTheCommandAsAnErrorWithBatchRunningCleared) {
    // A folder where the layout file should be: it cannot be read.
    std::filesystem::create_directory(fx.layoutFile());
    main.userClick("Button5");
    EXPECT_TRUE(fx.io.modalsShown.empty());
    EXPECT_FALSE(fx.state.BatchRunning);
    // Fatal, because the next line indexes shown[0].
    ASSERT_EQ(fx.io.shown.size(), 1u);
    EXPECT_NE(fx.io.shown[0].message.text.find("config_columns.ini"), std::string::npos);
}

TEST_F(BatchButton, TheButtonSaysWhatItDoes) {
    EXPECT_EQ(main["Button5"].text, "Automático");
    EXPECT_EQ(main["Button5"].hint, "Calcular em lote");
}

}  // namespace
}  // namespace valtriq::batch
