// The batch command from "Automático" to its result window on a real store database: the
// flags, texts and window states of its steps, the runs that end before their rows, an error
// in the middle of a run, "Parar", "Continuar", "Simular", and the rows' messages.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "batch/files/ListFolder.h"
#include "batch/files/Spreadsheet.h"
#include "batch/forms/ListGrid.h"
#include "tests/batch/run/CommandFixture.h"

namespace valtriq::test {
namespace {

using namespace valtriq::batch;

// A write the store refuses: the prices of one product.
std::string refusePricesOf(long long code) {
    const std::string c = std::to_string(code);
    return "CREATE EXCEPTION PRICE_REFUSED 'preço recusado pelo teste';"
           "SET TERM ^ ;"
           "CREATE TRIGGER REFUSE_PRICE FOR PRODUTOS BEFORE UPDATE AS BEGIN "
           "IF (NEW.CODIGO = " +
           c +
           " AND NEW.VARENS4 IS DISTINCT FROM OLD.VARENS4) THEN EXCEPTION PRICE_REFUSED; END^"
           "SET TERM ; ^"
           "GRANT USAGE ON EXCEPTION PRICE_REFUSED TO PUBLIC;";
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the main window shows between two rows.
struct BetweenRows {
    bool batchRunning, batchSaving, footer, progressShown, stopShown;
    int position, maxPosition;
    std::string label8, status;
};

BetweenRows between(Workbench& wb) {
    const Window& w = wb.w();
    return {wb.state.BatchRunning,         wb.state.BatchSaving, w.checked("eRodape"),
            w["eProgressBar"].visible,     w["btParar"].visible, w["eProgressBar"].position,
            w["eProgressBar"].maxPosition, w.text("Label8"),     w.text("StatusBar1")};
}

TEST(BatchCommandRun, TheStepsSetAndClearTheFlagsAndTheWindowsWhereTheCommandDoes) {
    BatchCommand cmd(3);
    for (long long code = 1000001; code <= 1000003; ++code) cmd.addRow(code);
    std::vector<BetweenRows> seen;
    cmd.wb.io.onStopPoll = [&] {
        seen.push_back(between(cmd.wb));
        return false;
    };
    cmd.wb.w().setChecked("eRodape", false);
    cmd.run();

    // The confirmation, with No preselected, and nothing else to say.
    ASSERT_EQ(cmd.wb.io.shown.size(), 1u);
    const Message& asked = cmd.wb.io.shown[0].message;
    EXPECT_EQ(asked.text, "Deseja calcular todos os 3 itens?");
    EXPECT_EQ(asked.caption, "Confirmação");
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_EQ(asked.defaultAnswer, Answer::No);

    // Polled between rows only: after the first and the second.
    ASSERT_EQ(seen.size(), 2u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(seen[i].batchRunning);
        EXPECT_TRUE(seen[i].batchSaving);
        EXPECT_FALSE(seen[i].footer);
        EXPECT_TRUE(seen[i].progressShown);
        EXPECT_TRUE(seen[i].stopShown);
        EXPECT_EQ(seen[i].position, static_cast<int>(i + 1));
        EXPECT_EQ(seen[i].maxPosition, 3);
        EXPECT_EQ(seen[i].label8, "Calculando o código 100000" + std::to_string(i + 1) +
                                      " registro " + std::to_string(i + 1) + "/3");
        EXPECT_EQ(
            seen[i].status.rfind("Registro " + std::to_string(i + 1) + " de 3 · " +
                                     std::to_string(i + 1) + " gravados · 0 não gravados · falta",
                                 0),
            0u)
            << seen[i].status;
    }

    ASSERT_EQ(cmd.results.size(), 1u);
    const ResultSeen& r = cmd.results[0];
    EXPECT_EQ(BatchCommand::marks(r.list), "SIM SIM SIM");
    EXPECT_NE(r.list.number(0, Field::Lucro), 0);
    EXPECT_NE(r.list.number(0, Field::CustoSaida), 0);
    EXPECT_FALSE(r.batchRunning);
    EXPECT_TRUE(r.batchSaving);
    EXPECT_FALSE(r.runEnabled);
    EXPECT_TRUE(r.exportShown);
    EXPECT_FALSE(r.continueShown);
    EXPECT_EQ(r.caption, "Calculo em Lote");
    EXPECT_EQ(cmd.wb.io.modalsShown, (std::vector<std::string>{"TFrmLote", "TFrmLote"}));

    const Window& w = cmd.wb.w();
    EXPECT_FALSE(cmd.wb.state.BatchRunning);
    EXPECT_FALSE(cmd.wb.state.BatchSaving);
    EXPECT_FALSE(cmd.wb.state.BatchAutomatico);
    EXPECT_TRUE(w.checked("eRodape"));
    EXPECT_FALSE(w["btGravar"].enabled);
    EXPECT_FALSE(w["eProgressBar"].visible);
    EXPECT_FALSE(w["btParar"].visible);
    EXPECT_EQ(w.text("Label8"), "");
    EXPECT_EQ(w.focused(), "eCodigo");
    EXPECT_EQ(cmd.wb.io.beeps.back(), 16);
    // Each row saved as a batch row of the sheet imported last.
    EXPECT_EQ(cmd.table("SELECT CODIGO, CALCULO_LOTE, ARQUIVO FROM CALCULO WHERE CODIGO < "
                        "2000000 ORDER BY CODIGO"),
              "1000001 'S' '/planilhas/fornecedor.xlsx'; 1000002 'S' '/planilhas/fornecedor.xlsx'; "
              "1000003 'S' '/planilhas/fornecedor.xlsx'");
    EXPECT_EQ(BatchCommand::marks(cmd.workingList()), "SIM SIM SIM");
}

TEST(BatchCommandRun, WithoutRecalculationTheQuestionAsksToUpdateThePrices) {
    BatchCommand cmd(2);
    cmd.addRow(1000001);
    cmd.addRow(1000002);
    cmd.inListWindow = [](Window& lote) {
        lote.setChecked("eNaoCalcular", true);
        lote.userClick("btCalcular");
    };
    cmd.run();
    ASSERT_FALSE(cmd.wb.io.shown.empty());
    EXPECT_EQ(cmd.wb.io.shown[0].message.text,
              "Deseja apena atualizar os preços de todos os 2 itens?");
    EXPECT_EQ(cmd.table("SELECT VARENS4 FROM PRODUTOS WHERE CODIGO IN (1000001, 1000002)"),
              "70; 70");
    // No calculation is saved by a direct update.
    EXPECT_EQ(cmd.table("SELECT COUNT(*) FROM CALCULO WHERE CALCULO_LOTE = 'S'"), "0");
}

// Each way the command ends before its rows writes nothing and leaves BatchRunning clear:
// a product typed in by hand afterwards is loaded with the information of a buyer's load.
TEST(BatchCommandRun, NothingIsWrittenWhenTheCommandEndsBeforeItsRows) {
    struct Case {
        const char* name;
        std::function<void(BatchCommand&)> arrange;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"the first row of another store",
         [](BatchCommand& c) {
             c.addRow(1000001);
             c.addRow(1000002);
             c.rows.set(0, Field::Empresa, std::string("SIRFA"));
         },
         {"Deseja calcular todos os 2 itens?", "Cálculo não realizado."}},
        {"an empty list", [](BatchCommand&) {}, {}},
        {"closed with Fechar",
         [](BatchCommand& c) {
             c.addRow(1000001);
             c.inListWindow = [](Window& lote) { lote.userClick("btFechar"); };
         },
         {}},
        {"closed by its close box",
         [](BatchCommand& c) {
             c.addRow(1000001);
             c.inListWindow = [](Window&) {};
         },
         {}},
        {"the confirmation answered No",
         [](BatchCommand& c) {
             c.addRow(1000001);
             c.confirmation = Answer::No;
         },
         {"Deseja calcular todos os 1 itens?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchCommand cmd(2);
        c.arrange(cmd);
        const std::string before = cmd.store();
        cmd.run();
        EXPECT_EQ(cmd.store(), before);
        EXPECT_EQ(cmd.wb.io.texts(), c.shown);
        EXPECT_TRUE(cmd.results.empty());
        EXPECT_FALSE(cmd.wb.state.BatchRunning);
        EXPECT_EQ(cmd.wb.w().focused(), "eCodigo");

        cmd.wb.w().userText("eCodigo", "1000001");
        cmd.wb.w().userKey("eCodigo", Key::of(Key::Enter));
        EXPECT_EQ(cmd.wb.w().text("Label57").rfind("Último Cálculo:", 0), 0u);
    }
}

// The row of the error is rolled back whole, the rows before it stay written, the list is
// saved with the marks so far, and "Continuar" runs the rows that were not reached.
TEST(BatchCommandRun, AnErrorEndsTheRunAtItsRowAndContinuarFinishesTheRest) {
    BatchCommand cmd(5);
    for (long long code = 1000001; code <= 1000005; ++code) cmd.addRow(code);
    cmd.wb.db.exec(refusePricesOf(1000003));
    cmd.inResultWindow = [](Window& result, std::size_t index) {
        result.userClick(index == 0 ? "btContinuar" : "btFechar");
    };
    cmd.run();

    ASSERT_EQ(cmd.results.size(), 2u);
    EXPECT_EQ(BatchCommand::marks(cmd.results[0].list), "SIM SIM NÃO - -");
    EXPECT_TRUE(cmd.results[0].continueShown);
    EXPECT_FALSE(cmd.results[0].batchRunning);
    EXPECT_EQ(BatchCommand::marks(cmd.results[1].list), "SIM SIM NÃO SIM SIM");
    EXPECT_FALSE(cmd.results[1].continueShown);
    EXPECT_EQ(BatchCommand::marks(cmd.workingList()), "SIM SIM NÃO SIM SIM");
    EXPECT_EQ(cmd.command.failedRow, std::nullopt);  // the last run ran to its end

    // Nothing of the failed row, not even what it wrote before its prices.
    EXPECT_EQ(cmd.table("SELECT PRODUTO, FLAG3 FROM N_PROMOCAO ORDER BY PRODUTO"),
              "1000001 7; 1000002 7; 1000004 7; 1000005 7");
    EXPECT_EQ(cmd.table("SELECT CODIGO, VARENS4 FROM PRODUTOS WHERE CODIGO < 2000000 ORDER BY "
                        "CODIGO"),
              "1000001 70; 1000002 70; 1000003 55; 1000004 70; 1000005 70");

    // The error as the workbench reports errors, naming the row; then the run's summary.
    const std::vector<std::string> texts = cmd.wb.io.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Deseja calcular todos os 5 itens?");
    EXPECT_EQ(texts[1].rfind("Erro no registro 3 (código 1000003): ", 0), 0u) << texts[1];
    EXPECT_NE(texts[1].find("preço recusado pelo teste"), std::string::npos);
    EXPECT_NE(texts[1].find("Para mais informações fale com o Administrador do Sistema"),
              std::string::npos);
    EXPECT_EQ(texts[2].rfind("Registros não gravados: 1 de 5\rRegistro 3 (código 1000003): ", 0),
              0u)
        << texts[2];
    const std::string log = readFile(cmd.wb.home.path() / "QZVError.log");
    EXPECT_NE(log.find("Erro no registro 3 (código 1000003)"), std::string::npos) << log;
}

TEST(BatchCommandRun, TheRowAtWhichAnErrorEndedTheRunIsKept) {
    BatchCommand cmd(3);
    for (long long code = 1000001; code <= 1000003; ++code) cmd.addRow(code);
    cmd.wb.db.exec(refusePricesOf(1000002));
    cmd.run();
    EXPECT_EQ(cmd.command.failedRow, std::optional<std::size_t>(2));
    EXPECT_EQ(BatchCommand::marks(cmd.workingList()), "SIM NÃO -");
    EXPECT_FALSE(cmd.wb.state.BatchRunning);
    EXPECT_FALSE(cmd.wb.state.BatchSaving);
}

// A row the user's rights refuse is refused alone: nothing of it is written, not even what
// comes before the refused write; it is marked "NÃO" with its reason in the run's summary,
// and the run goes on to its end as a run without errors does.
TEST(BatchCommandRun, ARowTheUsersRightsRefuseIsRefusedAloneAndTheRunGoesOn) {
    const auto restricted77 = [](BatchCommand& c) {
        c.wb.state.PromocoesRestritas = {"77"};
        c.wb.state.PermissaoCalculoPromocoes = false;
    };
    struct Case {
        const char* name;
        std::function<void(BatchCommand&)> arrange;
        bool direct;
        const char* marks;
        const char* summary;  // the summary box after its first line
        const char* promotions;
        const char* prices;  // VARENS4 of the three products
    };
    const Case cases[] = {
        {"into a restricted promotion",
         [&](BatchCommand& c) {
             restricted77(c);
             c.rows.set(1, Field::Flag2, std::string("77"));
         },
         false, "SIM NÃO SIM",
         "Registro 2 (código 1000002): Usuário não tem permissão para alterar a promoção "
         "numérica de 0 para 77: a promoção 77 é restrita.",
         "1000001 null 7; 1000003 null 7", "70; 55; 70"},
        {"into a restricted promotion, without recalculation",
         [&](BatchCommand& c) {
             restricted77(c);
             c.rows.set(1, Field::Flag2, std::string("77"));
         },
         true, "SIM NÃO SIM",
         "Registro 2 (código 1000002): Usuário não tem permissão para alterar a promoção "
         "numérica de 0 para 77: a promoção 77 é restrita.",
         "1000001 null 7; 1000003 null 7", "70; 55; 70"},
        {"out of a restricted promotion",
         [&](BatchCommand& c) {
             restricted77(c);
             c.wb.db.exec("INSERT INTO N_PROMOCAO (PRODUTO, FLAG2) VALUES (1000002, 77)");
             c.rows.set(1, Field::Flag2, std::string("5"));
         },
         true, "SIM NÃO SIM",
         "Registro 2 (código 1000002): Usuário não tem permissão para alterar a promoção "
         "numérica de 77 para 5: a promoção 77 é restrita.",
         "1000001 null 7; 1000002 77 null; 1000003 null 7", "70; 55; 70"},
        {"no right to calculate", [](BatchCommand& c) { c.wb.state.PermissaoCalculo = false; },
         false, "NÃO NÃO NÃO",
         "Registro 1 (código 1000001): Usuário sem permissão de cálculo\r"
         "Registro 2 (código 1000002): Usuário sem permissão de cálculo\r"
         "Registro 3 (código 1000003): Usuário sem permissão de cálculo",
         "none", "55; 55; 55"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchCommand cmd(3);
        for (long long code = 1000001; code <= 1000003; ++code) cmd.addRow(code);
        c.arrange(cmd);
        if (c.direct)
            cmd.inListWindow = [](Window& lote) {
                lote.setChecked("eNaoCalcular", true);
                lote.userClick("btCalcular");
            };
        cmd.run();

        ASSERT_EQ(cmd.results.size(), 1u);
        EXPECT_EQ(BatchCommand::marks(cmd.results[0].list), c.marks);
        EXPECT_FALSE(cmd.results[0].continueShown);
        EXPECT_EQ(cmd.command.failedRow, std::nullopt);
        const std::vector<std::string> texts = cmd.wb.io.texts();
        ASSERT_EQ(texts.size(), 2u);
        const std::size_t refused = std::string(c.marks) == "NÃO NÃO NÃO" ? 3 : 1;
        EXPECT_EQ(texts[1],
                  "Registros não gravados: " + std::to_string(refused) + " de 3\r" + c.summary);
        EXPECT_FALSE(std::filesystem::exists(cmd.wb.home.path() / "QZVError.log"));

        EXPECT_EQ(cmd.table("SELECT PRODUTO, FLAG2, FLAG3 FROM N_PROMOCAO ORDER BY PRODUTO"),
                  c.promotions);
        EXPECT_EQ(cmd.table("SELECT VARENS4 FROM PRODUTOS WHERE CODIGO < 2000000 ORDER BY CODIGO"),
                  c.prices);
        EXPECT_EQ(cmd.table("SELECT COUNT(*) FROM CALCULO WHERE CODIGO = 1000002 AND "
                            "CALCULO_LOTE = 'S'"),
                  "0");
    }
}

// "Parar" between rows: the run ends after the row it is on, as after an error but without
// one; "Continuar" runs the rest with the options of the first run.
TEST(BatchCommandRun, PararEndsTheRunAfterItsRowAndContinuarRunsTheRestAlike) {
    BatchCommand cmd(5);
    for (long long code = 1000001; code <= 1000005; ++code) cmd.addRow(code);
    cmd.inListWindow = [](Window& lote) {
        lote.setChecked("eNaoCalcular", true);
        lote.userClick("btCalcular");
    };
    int polls = 0;
    cmd.wb.io.onStopPoll = [&] { return ++polls == 2; };
    // The fourth price each row wrote, as each result window shows it ("" for none).
    std::vector<std::string> written4;
    cmd.inResultWindow = [&written4](Window& result, std::size_t index) {
        const auto& grid = dynamic_cast<const ListGrid&>(result.grid("DBGrid1"));
        std::string shown;
        for (int r = 0; r < grid.rowCount(); ++r)
            shown += (r ? " " : "") + grid.cellText(r, grid.columnOf(Figure::Written4));
        written4.push_back(shown);
        // What the result window's boxes say is not the run's options.
        result.setChecked("eNaoCalcular", false);
        result.userClick(index == 0 ? "btContinuar" : "btFechar");
    };
    cmd.run();
    // The continued run's result keeps what the first run wrote.
    EXPECT_EQ(written4,
              (std::vector<std::string>{"70,00 70,00   ", "70,00 70,00 70,00 70,00 70,00"}));
    ASSERT_EQ(cmd.results.size(), 2u);
    EXPECT_EQ(BatchCommand::marks(cmd.results[0].list), "SIM SIM - - -");
    EXPECT_TRUE(cmd.results[0].continueShown);
    EXPECT_EQ(BatchCommand::marks(cmd.results[1].list), "SIM SIM SIM SIM SIM");
    EXPECT_EQ(cmd.command.failedRow, std::nullopt);
    // Only the confirmation: a stop is no error.
    EXPECT_EQ(cmd.wb.io.texts(), std::vector<std::string>{"Deseja apena atualizar os preços "
                                                          "de todos os 5 itens?"});
    // Every row, the continued ones too, updated without recalculation.
    EXPECT_EQ(cmd.table("SELECT COUNT(*) FROM CALCULO WHERE CALCULO_LOTE = 'S'"), "0");
    EXPECT_EQ(cmd.table("SELECT COUNT(*) FROM PRODUTOS WHERE VARENS4 = 70"), "5");
}

// A dry run is the run in one transaction never committed: it says it simulates (the
// question, the status line, a mark of its own), the result window shows the costs, margins
// and prices a run would write, and neither the database nor the list changes: its marks are
// shown, never kept, so no later run skips a row for them.
TEST(BatchCommandRun, SimularShowsWhatARunWouldWriteAndChangesNothing) {
    const auto arrange = [](BatchCommand& cmd, bool dry) {
        for (long long code = 1000001; code <= 1000004; ++code) cmd.addRow(code);
        cmd.rows.set(1, Field::Tabela, std::string("S"));
        cmd.rows.set(2, Field::Origem, 2LL);
        cmd.rows.set(3, novoPreco(1), 0.0);  // no cash price: not saved
        cmd.rows.set(3, preco(1), 0.0);
        cmd.inListWindow = [dry](Window& lote) {
            lote.setChecked("eSalvarPrecos", true);
            lote.userClick(dry ? "btSimular" : "btCalcular");
        };
    };
    BatchCommand dry(4);
    arrange(dry, true);
    const std::filesystem::path exported = dry.lists.path() / "simulacao.xlsx";
    dry.inResultWindow = [&](Window& result, std::size_t) {
        dry.wb.io.queueFile(exported.string());
        result.userClick("btExportar");
        result.userClick("btFechar");
    };
    const std::string before = dry.store();
    dry.run();
    EXPECT_EQ(dry.store(), before);
    ASSERT_EQ(dry.results.size(), 1u);
    const ResultSeen& simulated = dry.results[0];
    // Its export shows the marks as the window does.
    const auto book = openSpreadsheet(exported);
    const Worksheet sheet = book->worksheet(1);
    int gravado = -1;
    for (int c = 0; c < 40; ++c)
        if (sheet.cellAt(0, c).isText() && sheet.cellAt(0, c).text() == "Gravado") gravado = c;
    ASSERT_GE(gravado, 0);
    EXPECT_EQ(sheet.cellAt(1, gravado).text(), "SIMULADO");
    EXPECT_EQ(sheet.cellAt(4, gravado).text(), "NÃO");
    EXPECT_EQ(sheet.cellAt(0, gravado + 1).text(), "Resultado");
    EXPECT_EQ(sheet.cellAt(1, gravado + 1).text(), "simulado");
    EXPECT_NE(simulated.caption.find("simulação"), std::string::npos);
    EXPECT_FALSE(simulated.continueShown);
    EXPECT_EQ(dry.wb.io.texts().front(), "Deseja simular o cálculo de todos os 4 itens?");
    EXPECT_EQ(simulated.status.rfind("Registro 4 de 4 · 3 simulados · 1 não gravados", 0), 0u)
        << simulated.status;
    EXPECT_EQ(BatchCommand::marks(simulated), "SIMULADO SIMULADO SIMULADO NÃO");
    EXPECT_EQ(simulated.outcomes[0], "simulado");
    // Without a cash price its counter prices are 0 too: the error of their margins is told.
    EXPECT_EQ(simulated.outcomes[3],
              "recusado: Código 1000004 não gravado: sem preço à vista; erro no cálculo: Floating "
              "point division by zero");
    // The list keeps no mark of the dry run, nor its prices in place of the new ones.
    EXPECT_EQ(BatchCommand::marks(simulated.list), "- - - -");
    EXPECT_EQ(BatchCommand::marks(dry.workingList()), "- - - -");
    for (std::size_t row = 0; row < dry.rows.size(); ++row)
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(simulated.list.number(row, novoPreco(k)), dry.rows.number(row, novoPreco(k)))
                << row << " " << k;

    BatchCommand real(4);
    arrange(real, false);
    real.run();
    ASSERT_EQ(real.results.size(), 1u);
    const ResultSeen& written = real.results[0];
    EXPECT_EQ(real.wb.io.texts().front(), "Deseja calcular todos os 4 itens?");
    EXPECT_EQ(written.status.rfind("Registro 4 de 4 · 3 gravados · 1 não gravados", 0), 0u)
        << written.status;
    EXPECT_EQ(BatchCommand::marks(written), "SIM SIM SIM NÃO");
    EXPECT_EQ(BatchCommand::marks(written.list), "SIM SIM SIM NÃO");
    EXPECT_EQ(written.outcomes[0], "gravado");
    for (std::size_t row = 0; row < simulated.list.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(simulated.list.number(row, Field::Lucro), written.list.number(row, Field::Lucro));
        EXPECT_EQ(simulated.list.number(row, Field::CustoSaida),
                  written.list.number(row, Field::CustoSaida));
        if (written.marks[row] != "SIM") {
            EXPECT_FALSE(simulated.written[row][0].has_value());
            continue;
        }
        const long long code = written.list.integer(row, Field::Codigo);
        for (int k = 1; k <= 6; ++k) {
            const double stored =
                real.wb.value("PRODUTOS", "VARENS" + std::to_string(k), code).asDouble();
            ASSERT_TRUE(simulated.written[row][static_cast<std::size_t>(k - 1)].has_value()) << k;
            EXPECT_EQ(*simulated.written[row][static_cast<std::size_t>(k - 1)], stored) << k;
            EXPECT_EQ(*written.written[row][static_cast<std::size_t>(k - 1)], stored) << k;
        }
    }
}

// A dry run over a list a real run left part-way keeps that run's marks: opened again, the list
// offers "Continuar" for the rows the real run did not reach, and only those run; a dry run's
// list opened again offers no "Continuar", and "Executar" runs every row.
TEST(BatchCommandRun, ADryRunsMarksNeverMakeARealRunSkipARow) {
    struct Case {
        const char* name;
        const char* marksBefore;  // the list as "Abrir" opens it, a "-" for no mark
        const char* marksKept;    // the working list after the dry run
        bool continueOffered;     // when that list is opened again
        const char* press;
        const char* marksAfter;  // the result of that real run
        const char* storeWritten;
    };
    const Case cases[] = {
        {"a list never run", "- - -", "- - -", false, "btCalcular", "SIM SIM SIM", "3"},
        {"a list a run left after its first row", "SIM - -", "SIM - -", true, "btContinuar",
         "SIM SIM SIM", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchCommand cmd(3);
        for (long long code = 1000001; code <= 1000003; ++code) cmd.addRow(code);
        if (std::string(c.marksBefore).starts_with("SIM"))
            cmd.rows.set(0, Field::Calculado, std::string("SIM"));
        cmd.inListWindow = [](Window& lote) { lote.userClick("btSimular"); };
        const std::string before = cmd.store();
        cmd.run();
        ASSERT_EQ(cmd.results.size(), 1u);
        EXPECT_EQ(BatchCommand::marks(cmd.results[0]), "SIMULADO SIMULADO SIMULADO");
        EXPECT_EQ(cmd.store(), before);
        const BatchList kept = cmd.workingList();
        EXPECT_EQ(BatchCommand::marks(kept), c.marksKept);

        // The working list opened again and run for real.
        cmd.rows = kept;
        cmd.results.clear();
        cmd.wb.io.clear();
        bool continueOffered = false;
        cmd.inListWindow = [&](Window& lote) {
            continueOffered = lote["btContinuar"].visible;
            lote.userClick(c.press);
        };
        cmd.run();
        EXPECT_EQ(continueOffered, c.continueOffered);
        ASSERT_EQ(cmd.results.size(), 1u);
        EXPECT_EQ(BatchCommand::marks(cmd.results[0].list), c.marksAfter);
        EXPECT_EQ(cmd.table("SELECT COUNT(*) FROM CALCULO WHERE CALCULO_LOTE = 'S' AND CODIGO < "
                            "2000000"),
                  c.storeWritten);
    }
}

TEST(BatchCommandRun, ASimulationThatFailsChangesNothingEither) {
    BatchCommand cmd(3);
    for (long long code = 1000001; code <= 1000003; ++code) cmd.addRow(code);
    cmd.wb.db.exec(refusePricesOf(1000002));
    cmd.inListWindow = [](Window& lote) { lote.userClick("btSimular"); };
    const std::string before = cmd.store();
    cmd.run();
    EXPECT_EQ(cmd.store(), before);
    ASSERT_EQ(cmd.results.size(), 1u);
    EXPECT_EQ(BatchCommand::marks(cmd.results[0]), "SIMULADO NÃO -");
    EXPECT_EQ(BatchCommand::marks(cmd.results[0].list), "- - -");
    EXPECT_FALSE(cmd.results[0].continueShown);
}

// On a screen the rows' boxes would stop the run at every refused row: they are kept and
// summed up in one box before the result; without a screen each is shown as it comes.
TEST(BatchCommandRun, TheRowsMessagesAreKeptForOneBoxAtTheEnd) {
    const auto arrange = [](BatchCommand& cmd) {
        cmd.wb.state.PermissaoCalculoNegativo = false;
        for (long long code = 1000001; code <= 1000004; ++code) cmd.addRow(code);
        cmd.rows.set(1, Field::Codigo, 1000099LL);  // the store does not have it
        cmd.rows.set(3, novoPreco(1), 1.0);         // a loss the user may not save
        cmd.inListWindow = [](Window& lote) {
            lote.setChecked("eLucroNegativo", true);
            lote.userClick("btCalcular");
        };
    };
    BatchCommand kept(4);
    arrange(kept);
    kept.run();
    const std::vector<std::string> texts = kept.wb.io.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1],
              "Registros não gravados: 2 de 4\r"
              "Registro 2 (código 1000099): Código não encontrado\r"
              "Registro 4 (código 1000004): Usuário não tem permissão para gravar cálculo com "
              "lucro negativo.");
    EXPECT_EQ(kept.wb.io.shown[1].message.icon, MessageIcon::Warning);
    EXPECT_EQ(BatchCommand::marks(kept.workingList()), "SIM NÃO SIM NÃO");

    BatchCommand shown(4);
    arrange(shown);
    shown.session.ShowRowMessages = true;
    shown.run();
    EXPECT_EQ(shown.wb.io.texts(),
              (std::vector<std::string>{
                  "Deseja calcular todos os 4 itens?", "Código não encontrado",
                  "Usuário não tem permissão para gravar cálculo com lucro negativo."}));
}

// A product whose counter prices are 0 makes its counter margins divide by zero when the row
// loads it: the window's error handler is told, naming the row, the error is logged, and the
// row goes on to be written. On a screen it is one more line of the box at the end; without
// one the box is shown as it comes.
TEST(BatchCommandRun, AnErrorOfARowsCalculationIsToldWithItsRowAndTheRowGoesOn) {
    const auto arrange = [](BatchCommand& cmd) {
        cmd.wb.db.exec("UPDATE PRODUTOS SET VARENS5 = 0, VARENS6 = 0 WHERE CODIGO = 1000002");
        cmd.addRow(1000001);
        cmd.addRow(1000002);
    };
    const std::string named =
        "Erro no registro 2 (código 1000002): Floating point division by zero";
    BatchCommand kept(2);
    arrange(kept);
    kept.run();
    ASSERT_EQ(kept.results.size(), 1u);
    EXPECT_EQ(BatchCommand::marks(kept.results[0]), "SIM SIM");
    EXPECT_EQ(kept.results[0].outcomes[1],
              "gravado; erro no cálculo: Floating point division by zero");
    EXPECT_EQ(kept.wb.io.texts(),
              (std::vector<std::string>{"Deseja calcular todos os 2 itens?",
                                        "Registros com erro no cálculo: 1 de 2\r"
                                        "Registro 2 (código 1000002): erro no cálculo: Floating "
                                        "point division by zero"}));
    const std::string log = readFile(kept.wb.home.path() / "QZVError.log");
    EXPECT_NE(log.find(named), std::string::npos) << log;
    EXPECT_NE(log.find("EZeroDivide"), std::string::npos) << log;
    // Its prices are saved all the same, counter prices included.
    EXPECT_GT(kept.wb.value("PRODUTOS", "VARENS5", 1000002).asDouble(), 0);

    BatchCommand shown(2);
    arrange(shown);
    shown.session.ShowRowMessages = true;
    shown.run();
    EXPECT_EQ(shown.wb.io.texts(),
              (std::vector<std::string>{
                  "Deseja calcular todos os 2 itens?",
                  named + "\r\rPara mais informações fale com o Administrador do Sistema"}));
    EXPECT_EQ(BatchCommand::marks(shown.workingList()), "SIM SIM");
}

// The result window shows the price columns when the run set prices, and its Perc column
// also when "Todas as empresas" was ticked; its rows are the working list the run saved.
// A list folder where the working list cannot be written costs the list only: every row is
// written, the result window shows the run's list, and the list not kept is said after it.
TEST(BatchCommandRun, AListFolderThatCannotBeWrittenIsToldAfterTheResultAndTheRunStands) {
    BatchCommand cmd(2);
    cmd.addRow(1000001);
    cmd.addRow(1000002);
    std::filesystem::create_directories(cmd.listFolder() / "CalcTemp.xml" / "pasta");
    std::string shown;
    cmd.inResultWindow = [&](Window& result, std::size_t) {
        const auto& grid = dynamic_cast<const ListGrid&>(result.grid("DBGrid1"));
        for (int r = 0; r < grid.rowCount(); ++r)
            shown += grid.cellText(r, grid.columnOf(Field::Calculado)) + " ";
        result.userClick("btFechar");
    };
    cmd.run();
    ASSERT_EQ(cmd.results.size(), 1u);
    EXPECT_EQ(shown, "SIM SIM ");
    EXPECT_EQ(BatchCommand::marks(cmd.command.list), "SIM SIM");
    EXPECT_EQ(cmd.table("SELECT COUNT(*) FROM CALCULO WHERE CALCULO_LOTE = 'S'"), "4");
    // Said when the list window closed (its own copy), and after the result window.
    const std::vector<std::string>& seq = cmd.wb.io.sequence;
    const auto list = std::find(seq.begin(), seq.end(), "modal:TFrmLote");
    ASSERT_NE(list, seq.end());
    const auto result = std::find(std::next(list), seq.end(), "modal:TFrmLote");
    ASSERT_NE(result, seq.end());
    const auto told = std::find_if(result, seq.end(), [](const std::string& s) {
        return s.rfind("message:A lista de trabalho não pôde ser guardada", 0) == 0;
    });
    EXPECT_NE(told, seq.end()) << "after the result window";
    EXPECT_EQ(cmd.command.listNotKept.size(), 1u);
}

TEST(BatchCommandRun, TheResultWindowShowsTheColumnsOfTheRunsOptions) {
    struct Case {
        bool prices, allStores, percShown;
    };
    for (const Case& c :
         {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}}) {
        SCOPED_TRACE(std::to_string(c.prices) + std::to_string(c.allStores));
        BatchCommand cmd(1);
        cmd.addRow(1000001);
        cmd.calculatePrices = c.prices;
        cmd.inListWindow = [c](Window& lote) {
            lote.setChecked("eTodasEmpresas", c.allStores);
            lote.userClick("btCalcular");
        };
        cmd.run();
        ASSERT_EQ(cmd.results.size(), 1u);
        EXPECT_EQ(cmd.results[0].percShown, c.percShown);
        EXPECT_EQ(BatchCommand::marks(cmd.results[0].list), "SIM");
    }
}

// After the run the main window holds no product: not the last row's code (here a
// promotional one) beside the header of its reference product.
TEST(BatchCommandRun, AfterTheRunTheMainWindowShowsNoProduct) {
    BatchCommand cmd(1);
    cmd.addRow(1000001);
    const std::size_t promo = cmd.addRow(5000001);
    cmd.rows.set(promo, Field::CodRef, 1000001LL);
    std::string codeDuring, headerDuring;
    cmd.wb.io.onStopPoll = [&] {
        codeDuring = cmd.wb.w().text("eCodigo");
        return false;
    };
    cmd.inResultWindow = [&](Window& result, std::size_t) {
        headerDuring = cmd.wb.w().text("lblCodigo");
        result.userClick("btFechar");
    };
    cmd.run();
    ASSERT_EQ(BatchCommand::marks(cmd.results.at(0).list), "SIM SIM");
    EXPECT_EQ(codeDuring, "1000001");  // each row loads its code as a buyer would
    EXPECT_EQ(headerDuring, "1000001 ");
    const Window& w = cmd.wb.w();
    EXPECT_EQ(w.text("eCodigo"), "");
    EXPECT_EQ(w.text("lblCodigo"), "");
    EXPECT_EQ(w.text("lblProduto"), "");
    EXPECT_EQ(w.text("lblItens"), "");
    EXPECT_EQ(w.focused(), "eCodigo");
}

// The result window is the run's record: nothing in it imports, inserts, clears or takes
// the listed products out of the tables, and nothing enables a run there; closed, it leaves
// the working list with the run's rows.
TEST(BatchCommandRun, TheResultWindowOffersNoneOfTheListsEditingCommands) {
    BatchCommand cmd(2);
    cmd.addRow(1000001);
    cmd.addRow(1000002);
    const char* const editing[] = {"Button1", "Button8", "btnPromo", "Button2"};
    std::vector<std::string> enabled;
    std::size_t rowsAfterClicks = 0;
    bool runEnabled = true;
    cmd.inResultWindow = [&](Window& result, std::size_t) {
        for (const char* command : editing)
            if (result[command].enabled) enabled.push_back(command);
        cmd.wb.io.queueAnswer(Answer::Yes);  // were a question asked
        for (const char* command : editing) result.userClick(command);
        // Neither the percentage nor an opened list makes the result runnable.
        result.userClick("Button1111");
        rowsAfterClicks = result.grid("DBGrid1").rowCount();
        runEnabled = result["btCalcular"].enabled || result["btSimular"].enabled;
        result.userClick("btFechar");
    };
    cmd.run();
    ASSERT_EQ(cmd.results.size(), 1u);
    EXPECT_TRUE(enabled.empty()) << enabled.front();
    EXPECT_EQ(rowsAfterClicks, 2u);
    EXPECT_FALSE(runEnabled);
    EXPECT_EQ(BatchCommand::marks(cmd.workingList()), "SIM SIM");
    // The only box of the command is its confirmation.
    EXPECT_EQ(cmd.wb.io.texts(), std::vector<std::string>{"Deseja calcular todos os 2 itens?"});
}

// The result as a workbook a buyer can send on: the grid's visible columns, in its order,
// under its titles, and the rows with their marks, the prices each row wrote beside the
// ones it had, and how far its cash price moved.
TEST(BatchCommandRun, TheResultWindowExportsTheListWithThePricesWritten) {
    BatchCommand cmd(2);
    cmd.addRow(1000001);
    cmd.addRow(1000002);
    cmd.rows.set(0, novoPreco(1), 60.0);  // from 40: a move of +50 %
    cmd.rows.set(1, novoPreco(1), 0.0);   // no cash price: not saved
    cmd.rows.set(1, preco(1), 0.0);
    const std::filesystem::path file = cmd.lists.path() / "resultado.xlsx";
    std::vector<std::string> titles;
    bool highlighted = false;
    cmd.inResultWindow = [&](Window& result, std::size_t) {
        const GridSource& grid = result.grid("DBGrid1");
        for (int c = 0; c < grid.columnCount(); ++c) {
            if (!grid.columnVisible(c)) continue;
            titles.push_back(grid.columnTitle(c));
            if (titles.back() == "Variação %") highlighted = grid.cellColour(0, c) != -1;
        }
        cmd.wb.io.queueFile(file.string());
        result.userClick("btExportar");
        result.userClick("btFechar");
    };
    cmd.run();
    // The list came in by "Abrir"; the export asks for the one file it saves.
    ASSERT_EQ(cmd.wb.io.filesAsked.size(), 2u);
    EXPECT_FALSE(cmd.wb.io.filesAsked[0].save);
    EXPECT_TRUE(cmd.wb.io.filesAsked[1].save);
    EXPECT_EQ(cmd.wb.io.filesAsked[1].choice.defaultExtension, "xlsx");
    EXPECT_EQ(cmd.wb.io.texts().back(), "Lista exportada: " + file.string());
    EXPECT_TRUE(highlighted);  // beyond the 40 % the file does not change

    const auto book = openSpreadsheet(file);
    const Worksheet sheet = book->worksheet(1);
    // Codigo, CodRef, Produto, Empresa, Perc, Custo, Lucro, Variação %, Gravado, Resultado,
    // Preco1..6, NovoPreco1..6, PrecoGravado1..6: the layout shows no flags, origin, table
    // mark or purchase notes.
    ASSERT_EQ(titles.size(), 28u);
    std::map<std::string, int> column;
    for (std::size_t c = 0; c < titles.size(); ++c) {
        const SheetCell title = sheet.cellAt(0, static_cast<int>(c));
        ASSERT_TRUE(title.isText()) << c;
        EXPECT_EQ(title.text(), titles[c]);
        column[titles[c]] = static_cast<int>(c);
    }
    EXPECT_TRUE(sheet.cellAt(0, static_cast<int>(titles.size())).isEmpty());
    EXPECT_EQ(sheet.cellAt(1, 0).number(), 1000001);
    EXPECT_EQ(sheet.cellAt(1, column.at("Gravado")).text(), "SIM");
    EXPECT_EQ(sheet.cellAt(2, column.at("Gravado")).text(), "NÃO");
    EXPECT_EQ(sheet.cellAt(1, column.at("Resultado")).text(), "gravado");
    EXPECT_EQ(sheet.cellAt(2, column.at("Resultado")).text(),
              "recusado: Código 1000002 não gravado: sem preço à vista; erro no cálculo: Floating "
              "point division by zero");
    EXPECT_DOUBLE_EQ(sheet.cellAt(1, column.at("Lucro")).number(),
                     cmd.workingList().number(0, Field::Lucro));
    // What the run wrote, as the store holds it, beside the prices the row had.
    const hostdb::MapRow written = cmd.wb.db.rows(
        "SELECT VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, VARENS6 FROM PRODUTOS WHERE "
        "CODIGO = 1000001")[0];
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const std::string n = std::to_string(k);
        EXPECT_DOUBLE_EQ(sheet.cellAt(1, column.at("PrecoGravado" + n)).number(),
                         written["VARENS" + n].asDouble());
        constexpr double kHad[] = {40, 45, 50, 55, 60, 65};
        EXPECT_DOUBLE_EQ(sheet.cellAt(1, column.at("Preco" + n)).number(), kHad[k - 1]);
        EXPECT_TRUE(sheet.cellAt(2, column.at("PrecoGravado" + n)).isEmpty());
    }
    EXPECT_DOUBLE_EQ(written["VARENS1"].asDouble(), 60);
    EXPECT_DOUBLE_EQ(sheet.cellAt(1, column.at("Variação %")).number(), 50);
    EXPECT_TRUE(sheet.cellAt(2, column.at("Variação %")).isEmpty());
    EXPECT_TRUE(sheet.cellAt(3, 0).isEmpty());
}

}  // namespace
}  // namespace valtriq::test
