#include "Run.h"

#include <utility>

#include "assembly/InstallBehaviour.h"
#include "pricing/Lock.h"
#include "model/NumberText.h"
#include "model/ScriptedInteraction.h"

namespace valtriq::calc {

namespace {

using nlohmann::json;

// The rate and result fields a calculation step may lock.
constexpr const char* kLockable[] = {"eIPI_Entrada", "eCAT",          "eIPI_Saida", "eICMS_Saida",
                                     "ePIS_Saida",   "eCofins_Saida", "eIRPJ",      "eCSLL",
                                     "ePREVIDENCIA", "eDespesas",     "eCusto",     "eFilial",
                                     "eLucro"};

const char* colourName(int c) {
    switch (c) {
        case colour::Red:
            return "red";
        case colour::Blue:
            return "blue";
        case colour::Black:
            return "black";
        default:
            return "other";
    }
}

const char* iconName(MessageIcon i) {
    switch (i) {
        case MessageIcon::Information:
            return "information";
        case MessageIcon::Warning:
            return "warning";
        case MessageIcon::Error:
            return "error";
        case MessageIcon::Question:
            return "question";
        default:
            return "none";
    }
}

// chPrecoPadrao and chCalculado are set as a click would (their handler moves the focus to
// eCodigo, which empties the form before the load anyway); chFora only gets its mark: its
// click reads the promotional rows from the database.
void setOptions(TFormPrincipal& f, const CaseFile& c) {
    for (const auto& [box, ticked] : c.options) {
        if (box == "chFora")
            f.w.modify(box, [t = ticked](Control& ctl) { ctl.checked = t; });
        else
            f.w.setChecked(box, ticked);
    }
}

// Types the code and presses Enter: the focus moves to eData, whose enter runs the source's
// load in place of the database load.
void typeCodeAndLoad(TFormPrincipal& f, const CaseFile& c, Source& source) {
    f.w.userFocus("eCodigo");
    f.w.userText("eCodigo", c.code);
    if (!source.replacesLoad()) {
        f.w.userKey("eCodigo", Key::of(Key::Enter));
        return;
    }
    std::function<void()> databaseLoad = std::exchange(f.w.on("eData").enter, nullptr);
    f.w.on("eData").enter = [&f, &source] { source.load(f); };
    f.w.userKey("eCodigo", Key::of(Key::Enter));
    f.w.on("eData").enter = std::move(databaseLoad);
}

void runEvent(TFormPrincipal& f, const Event& e) {
    switch (e.kind) {
        case Event::Kind::Focus:
            f.w.userFocus(e.control);
            break;
        case Event::Kind::Text:
            f.w.userText(e.control, e.value);
            break;
        case Event::Kind::Key:
            f.w.userKey(e.control, keyFromName(e.value));
            break;
        case Event::Kind::Click:
            f.w.userClick(e.control);
            break;
    }
}

json result(const TFormPrincipal& f, const ScriptedInteraction& io, const json& errors) {
    json fields = json::object();
    for (const std::string& name : f.w.controlNames()) {
        const Control& c = f.w[name];
        if (c.kind != ControlKind::NumberEdit) continue;
        fields[name] = {{"value", f.w.number(name)}, {"text", c.text}};
    }
    json locked = json::object();
    for (const char* name : kLockable) locked[name] = pricing::isLocked(f.w, name);
    json messages = json::array();
    for (const auto& shown : io.shown)
        messages.push_back({{"text", shown.message.text}, {"icon", iconName(shown.message.icon)}});
    return {{"fields", fields},
            {"locked", locked},
            {"eLucroColour", colourName(f.w["eLucro"].fontColour)},
            {"messages", messages},
            {"errors", errors}};
}

}  // namespace

json runCase(const CaseFile& c, Source& source) {
    WorkbenchState state;
    ScriptedInteraction io;
    TFormPrincipal f(state, io);
    installBehaviour(f);
    f.FormCreate();
    for (const std::string& a : c.answers) io.queueAnswer(a == "Yes" ? Answer::Yes : Answer::No);
    // An error that escapes a handler is reported with the result, and where the source
    // says so also as the window would (log and message box).
    json errors = json::array();
    f.w.setErrorHandler([&](const std::exception& e) {
        errors.push_back({{"type", errorTypeName(e)}, {"text", e.what()}});
        source.report(f, e);
    });
    // Opening fails the run as it fails the host's call: nothing is shown.
    source.prepare(f);
    f.w.dispatch([&] { source.pickStore(f, c.store); });
    f.w.dispatch([&] { setOptions(f, c); });
    typeCodeAndLoad(f, c, source);
    for (const Event& e : c.events) runEvent(f, e);
    return result(f, io, errors);
}

}  // namespace valtriq::calc
