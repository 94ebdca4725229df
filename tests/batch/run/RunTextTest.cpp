// What a run tells the user in words: how far it is and how long it still takes, and the
// one box that sums up the rows it did not write.

#include <gtest/gtest.h>

#include <chrono>

#include "batch/run/RunMessages.h"
#include "batch/run/RunProgress.h"

namespace valtriq::batch {
namespace {

using std::chrono::seconds;

TEST(RunText, TimeLeftInSecondsMinutesOrHours) {
    // The cases sit on both sides of each change of unit. Minutes and seconds after a larger unit
    // take two digits, and hours drop the seconds: 7325 s is 2 h, 2 min and 5 s, shown as "2 h 02
    // min".
    const std::pair<long long, const char*> cases[] = {
        {0, "falta menos de 1 s"},   {1, "faltam 1 s"},           {59, "faltam 59 s"},
        {60, "faltam 1 min 00 s"},   {65, "faltam 1 min 05 s"},   {3599, "faltam 59 min 59 s"},
        {3600, "faltam 1 h 00 min"}, {7325, "faltam 2 h 02 min"},
    };
    for (const auto& [s, text] : cases) EXPECT_EQ(TimeLeftText(seconds(s)), text) << s;
}

TEST(RunText, TimeLeftIsThePaceOfTheRowsRunTimesTheRowsToGo) {
    // With no row run there is no pace to reckon from, so the result is empty rather than zero.
    EXPECT_EQ(TimeLeft(seconds(10), 0, 100), std::nullopt);
    // Ten rows in 10 s make 1 s a row, and 90 rows are left.
    EXPECT_EQ(TimeLeft(seconds(10), 10, 100), seconds(90));
    EXPECT_EQ(TimeLeft(std::chrono::milliseconds(250), 1, 3), seconds(1));  // 0,5 s rounds up
    EXPECT_EQ(TimeLeft(seconds(10), 100, 100), seconds(0));
}

TEST(RunText, TheProgressNamesTheRowTheCountsAndTheTimeLeft) {
    EXPECT_EQ(ProgressText(12, 200, {12, 10, 2}, seconds(65)),
              "Registro 12 de 200 · 10 gravados · 2 não gravados · faltam 1 min 05 s");
    EXPECT_EQ(ProgressText(1, 3, {0, 0, 0}, std::nullopt),
              "Registro 1 de 3 · 0 gravados · 0 não gravados");
    // A dry run counts what it simulates, not what it writes.
    EXPECT_EQ(ProgressText(12, 200, {12, 0, 2, 10}, seconds(65), true),
              "Registro 12 de 200 · 10 simulados · 2 não gravados · faltam 1 min 05 s");
}

TEST(RunText, TheSummaryHasALinePerRowInListOrderWithEachTextOnce) {
    const std::vector<RowNote> notes = {
        {4, 1000005, "O preço 30 dias deve ser maior que zero."},
        {1, 1000002, "Código não encontrado"},
        {4, 1000005, "O preço 30 dias deve ser maior que zero."},
        {1, 1000002, "Linha um\rlinha dois"},
    };
    const Message m = RunSummaryMessage(notes, {.refused = 3}, 9);
    EXPECT_EQ(m.text,
              "Registros não gravados: 3 de 9\r"
              "Registro 2 (código 1000002): Código não encontrado; Linha um linha dois\r"
              "Registro 5 (código 1000005): O preço 30 dias deve ser maior que zero.");
    EXPECT_EQ(m.caption, "Calculo em Lote");
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
}

// Beside the rows not written, the summary counts the rows whose codes another row's save
// wrote and those whose calculation raised an error; only what there is gets a heading.
TEST(RunText, TheSummaryHeadsEachKindOfRowItSpeaksOf) {
    const std::vector<RowNote> notes = {
        {1, 5000001, "gravado pela referência 1000001 (registro 1); recusado: sem direito"},
        {2, 5000002, "erro no cálculo: Floating point division by zero"},
    };
    struct Case {
        SummaryCounts counts;
        const char* heading;
    };
    const Case cases[] = {
        {{.refused = 0, .byReference = 1, .withErrors = 1},
         "Registros gravados pela referência: 1 de 4\rRegistros com erro no cálculo: 1 de 4"},
        {{.refused = 2, .byReference = 0, .withErrors = 1},
         "Registros não gravados: 2 de 4\rRegistros com erro no cálculo: 1 de 4"},
        {{.refused = 0, .byReference = 0, .withErrors = 1},
         "Registros com erro no cálculo: 1 de 4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunSummaryMessage(notes, c.counts, 4).text,
                  std::string(c.heading) +
                      "\rRegistro 2 (código 5000001): gravado pela referência 1000001 (registro "
                      "1); recusado: sem direito"
                      "\rRegistro 3 (código 5000002): erro no cálculo: Floating point division "
                      "by zero");
    }
    EXPECT_FALSE(SummaryCounts{}.any());
    EXPECT_TRUE(SummaryCounts{.withErrors = 1}.any());
}

TEST(RunText, TheSummaryIsCutToWhatABoxCanShow) {
    std::vector<RowNote> notes;
    for (std::size_t row = 0; row < 40; ++row)
        notes.push_back(
            {row, static_cast<long long>(1000001 + row), std::string(300, 'x') + "ção"});
    const Message m = RunSummaryMessage(notes, {.refused = 40}, 40);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = m.text.find('\r', start)) != std::string::npos; start = end + 1)
        lines.push_back(m.text.substr(start, end - start));
    lines.push_back(m.text.substr(start));
    ASSERT_EQ(lines.size(), 17u);  // the heading, 15 rows, and how many more
    EXPECT_EQ(lines.back(), "... e mais 25 registros");
    for (std::size_t i = 1; i <= 15; ++i) {
        EXPECT_LE(lines[i].size(), 160u + std::string("…").size());
        EXPECT_EQ(lines[i].substr(lines[i].size() - std::string("…").size()), "…");
    }
    // A cut never splits a character: "ç" and "ã" are two bytes each.
    const std::vector<RowNote> accented = {{0, 1, std::string(129, 'x') + "çççççççççççççççç"}};
    const std::string line = RunSummaryMessage(accented, {.refused = 1}, 1).text;
    const std::string cutLine = line.substr(line.find('\r') + 1);
    EXPECT_EQ(cutLine.size(), 160u - 1 + std::string("…").size()) << cutLine;
}

}  // namespace
}  // namespace valtriq::batch
