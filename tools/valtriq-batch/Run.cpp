#include "Run.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "assembly/InstallBehaviour.h"
#include "assembly/OpenWorkbench.h"
#include "batch/apply/RowOutcome.h"
#include "batch/files/ListFile.h"
#include "batch/files/ListFolder.h"
#include "batch/files/SheetError.h"
#include "batch/list/ColumnLayout.h"
#include "batch/list/Utf8Text.h"
#include "batch/run/ApplyBatch.h"
#include "controls/Lote.h"
#include "controls/Principal.h"
#include "model/ScriptedInteraction.h"
#include "platform/Process.h"
#include "platform/WideText.h"
#include "stores/Stores.h"
#include "workbench/DbConfig.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batchtool {

using namespace controls::lote;

namespace {

namespace fs = std::filesystem;

constexpr const char* kSavePrevious = "Gostaria de salvar os preços anteriores?";

// The list folder of the run: the one --list-dir names, or a folder of this run's own for
// the working list the window writes when it closes (what the run reports), so that the
// buyer's own working list stays as it is.
class RunFolder {
  public:
    explicit RunFolder(const std::optional<fs::path>& named) {
        if (named) {
            std::error_code ec;
            fs::create_directories(*named, ec);
            if (ec)
                throw CannotRun("cannot make the list folder " + platform::utf8FromPath(*named));
            path_ = *named;
        } else {
            try {
                path_ = platform::newTemporaryFolder("valtriq-batch-");
            } catch (const fs::filesystem_error&) {
                throw CannotRun("cannot make a folder under " +
                                platform::utf8FromPath(fs::temp_directory_path()));
            }
            own_ = true;
        }
        platform::setEnvironmentPath("VALTRIQ_LIST_DIR", path_);
    }
    ~RunFolder() {
        std::error_code ec;
        if (own_) fs::remove_all(path_, ec);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

  private:
    fs::path path_;
    bool own_ = false;
};

// The questions of "Executar" and of "Não calcular" before a run, and of "Simular".
bool confirmsTheRun(const Message& m) {
    return m.caption == "Confirmação" &&
           (m.text.rfind("Deseja calcular todos os ", 0) == 0 ||
            m.text.rfind("Deseja apena atualizar os preços", 0) == 0 ||
            m.text.rfind("Deseja simular ", 0) == 0);
}

// The rows of a list file that hold a mark, as "Abrir" read it.
std::size_t markedRows(const fs::path& file) {
    try {
        const batch::BatchList list = batch::readListFile(file);
        std::size_t n = 0;
        for (std::size_t r = 0; r < list.size(); ++r)
            if (!list.text(r, batch::Field::Calculado).empty()) ++n;
        return n;
    } catch (const std::exception&) {
        return 0;  // "Abrir" said why
    }
}

// The rows showing `mark`: the mark a run gave them, else the list's own.
std::size_t marked(const batch::BatchList& list, const std::vector<batch::ShownResult>& shown,
                   const std::string& mark) {
    std::size_t n = 0;
    for (std::size_t r = 0; r < list.size(); ++r) {
        const bool ran = r < shown.size() && !shown[r].mark.empty();
        if ((ran ? std::string_view(shown[r].mark) : list.cell(r, batch::Field::Calculado).text) ==
            mark)
            ++n;
    }
    return n;
}

void requireFile(const fs::path& file, const char* what) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) throw CannotRun(std::string("no such ") + what + ": " + file.string());
    if (fs::is_directory(status))
        throw CannotRun(std::string("the ") + what + " is a folder, not a file: " + file.string());
    if (!fs::is_regular_file(status))
        throw CannotRun(std::string("the ") + what + " is not a regular file: " + file.string());
}

// A settings file is text: UTF-8, no NUL bytes.
void requireText(const fs::path& file, const char* what) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string::npos || !batch::isValidUtf8(bytes))
        throw CannotRun(std::string("the ") + what + " is not text (UTF-8): " + file.string());
}

// Everything the run reads before the window shows, read once to know it can be.
void checkFiles(const Options& o) {
    requireFile(o.dbconfig, "dbconfig.ini");
    if (o.layout) {
        requireFile(*o.layout, "layout file");
        requireText(*o.layout, "layout file");
        batch::ColumnLayout layout;
        try {
            batch::LoadColumnLayout(*o.layout, layout);
        } catch (const std::exception& e) {
            throw CannotRun("the layout file cannot be read: " + std::string(e.what()));
        }
    }
    if (o.sheet) requireFile(*o.sheet, "sheet");
    if (o.list) {
        requireFile(*o.list, "list file");
        try {
            batch::readListFile(*o.list);
        } catch (const std::exception& e) {
            throw CannotRun("the list file cannot be read: " + std::string(e.what()));
        }
    }
}

std::string homeDatabase(const fs::path& dbconfig) {
    WorkbenchState configured;
    loadDbConfig(dbconfig, configured);
    return configured.storeDatabase(Store::Varens);
}

// A mouse click as the window reports it; what is not on screen cannot be clicked.
bool click(Window& w, id::Any control) {
    if (!w.isShowing(control) || !w[control].enabled) return false;
    w.dispatch([&] {
        // A button or a box takes the focus as it is clicked.
        if (w[control].canTakeFocus()) w.userFocus(control.name());
        w.userMouseDown(control);
        w.userClick(control);
        w.userMouseUp(control);
    });
    return true;
}

class BatchRun {
  public:
    BatchRun(const Options& o, const std::string& password) : o_(o), password_(password) {}

    RunResult run() {
        installBehaviour(f_);
        f_.FormCreate();
        // An error of the workbench itself (its activation, say) is reported; the run goes on.
        f_.w.setErrorHandler([this](const std::exception& e) { report(e, false); });
        try {
            openWorkbench(f_, HostArguments{.caption = "valtriq-batch",
                                            .databaseName = homeDatabase(o_.dbconfig),
                                            .userName = o_.user,
                                            .password = password_,
                                            .dbConfigFile = o_.dbconfig,
                                            .logFolder = fs::absolute(o_.dbconfig).parent_path()});
        } catch (const std::exception& e) {
            throw CannotRun(std::string("the workbench does not open: ") + e.what());
        }
        activateWorkbench(f_);  // its errors are reported as the window reports them
        if (o_.layout) f_.ColumnLayoutPath = *o_.layout;
        pickStore();
        script();
        pressAutomatico();
        RunResult result;
        if (sheetUnreadable_) throw CannotRun(sheetFailure_);
        if (listShown_) {
            // The list as the command left it: the result window's, or the list window's.
            batch::BatchList& list = command_.list;
            const std::vector<batch::ShownResult>& shown = command_.shown;
            result.report.written = marked(list, shown, "SIM");
            result.report.refused = marked(list, shown, "NÃO");
            result.report.simulated = marked(list, shown, batch::kSimulatedMark);
            result.report.stoppedAt = command_.failedRow;
            if (o_.out && resultShown_) {
                try {
                    batch::writeListFile(list, *o_.out);
                } catch (const std::exception& e) {
                    // The run stands; only its copy is missing.
                    errors_.push_back({{"type", errorTypeName(e)}, {"text", e.what()}});
                }
            }
            result.report.rows = std::move(list);
            result.report.shown = std::move(command_.shown);
        }
        result.status = failed_ || command_.failedRow ? 1 : 0;
        result.report.messages = io_.texts();
        result.report.errors = errors_;
        return result;
    }

  private:
    // "Automático", as a click runs it, on a session of the run's own: without a screen the
    // rows' messages are shown as they come, each in the report.
    void pressAutomatico() {
        if (!f_.w.isShowing(controls::principal::Button5) ||
            !f_.w[controls::principal::Button5].enabled) {
            fail("\"Automático\" is not available to " + o_.user + " at " + o_.store);
            return;
        }
        session_.ShowRowMessages = true;
        f_.w.userFocus(controls::principal::Button5);
        f_.w.dispatch([this] { command_ = batch::ApplyBatch(f_, session_); });
    }

    void pickStore() {
        const auto index = storeIndex(o_.store);
        if (!index) throw CannotRun("no store " + o_.store);
        f_.w.userSelectItem(controls::principal::eLojas, static_cast<int>(*index));
        if (f_.state.CurrentStore != o_.store) fail("the store " + o_.store + " was not picked");
    }

    // The answers a buyer running this command gives.
    void script() {
        io_.onQuestion = [this](const Message& m) {
            if (m.text == kSavePrevious) return o_.savePrevious ? Answer::Yes : Answer::No;
            return confirmsTheRun(m) ? Answer::Yes : Answer::No;
        };
        io_.onFile = [this](const FileChoice&, bool save) -> std::optional<std::string> {
            if (save) return o_.xlsx ? std::optional(o_.xlsx->string()) : std::nullopt;
            return (o_.sheet ? *o_.sheet : *o_.list).string();
        };
        io_.onModal = [this](Window& dialog) {
            if (dialog.name() == "TFormConfig") {
                // The layout as the file holds it, taken as confirmed; the file stays as it is.
                dialog.closeModal(Answer::Ok);
                return Answer::Ok;
            }
            if (dialog.name() == "TFrmLote") {
                // The list window, then the result of its run.
                if (listShown_)
                    driveResultWindow(dialog);
                else
                    driveListWindow(dialog);
                return Answer::None;
            }
            return Answer::Cancel;
        };
    }

    void driveListWindow(Window& lote) {
        listShown_ = true;
        // An error in the list window ends what it was doing: the import.
        lote.setErrorHandler([this](const std::exception& e) { report(e, true); });
        if (o_.percent) lote.userText(eValor, std::to_string(*o_.percent));
        click(lote, o_.sheet ? Button1 : Button4);
        if (o_.all) click(lote, Button1111);
        // A list a run left with marks is finished: its unmarked rows run, none again.
        const std::size_t marks = o_.list ? markedRows(*o_.list) : 0;
        // A list whose import an error ended is not run: the window is closed as it is.
        if (failed_ && o_.finish != Finish::ImportOnly) {
            click(lote, btFechar);
            return;
        }
        // "Não calcular" last: it disables "Permitir Lucro Negavito".
        if (o_.allowNegative) click(lote, eLucroNegativo);
        if (o_.higherP3P4) click(lote, eMaiorValor);
        if (o_.allStores) click(lote, eTodasEmpresas);
        if (o_.noCalculate) click(lote, eNaoCalcular);
        switch (o_.finish) {
            case Finish::ImportOnly:
                click(lote, btFechar);
                break;
            case Finish::Run:
            case Finish::DryRun: {
                if (o_.list && marks > 0 && o_.finish == Finish::Run) {
                    click(lote, lote.isShowing(btContinuar) ? btContinuar : btFechar);
                    break;
                }
                // The list is run as the command asks, also one opened from a file, after
                // which the window leaves "Executar" disabled.
                const id::Button button = o_.finish == Finish::Run ? btCalcular : btSimular;
                lote.setEnabled(button, true);
                click(lote, button);
                break;
            }
        }
    }

    void driveResultWindow(Window& result) {
        resultShown_ = true;
        if (o_.xlsx) click(result, btExportar);
        click(result, btFechar);
    }

    // An error as the window reports it (logged and shown), and in the report.
    void report(const std::exception& e, bool endsTheImport) {
        errors_.push_back({{"type", errorTypeName(e)}, {"text", e.what()}});
        if (dynamic_cast<const batch::SheetError*>(&e) != nullptr && !sheetUnreadable_) {
            sheetUnreadable_ = true;
            sheetFailure_ = std::string("the sheet cannot be read: ") + e.what();
        }
        if (endsTheImport) failed_ = true;
        f_.HandleException(e);
    }
    void fail(const std::string& why) {
        errors_.push_back({{"type", "valtriq-batch"}, {"text", why}});
        failed_ = true;
    }

    const Options& o_;
    const std::string& password_;
    RunFolder lists_{o_.listDir};
    WorkbenchState state_;
    ScriptedInteraction io_;
    TFormPrincipal f_{state_, io_};
    batch::BatchSession session_;
    batch::BatchCommandResult command_;
    Json errors_ = Json::array();
    bool failed_ = false;
    bool listShown_ = false;
    bool resultShown_ = false;
    bool sheetUnreadable_ = false;
    std::string sheetFailure_;
};

}  // namespace

RunResult runBatch(const Options& options, const std::string& password) {
    checkFiles(options);
    return BatchRun(options, password).run();
}

}  // namespace valtriq::batchtool
