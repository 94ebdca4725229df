#include "Run.h"

#include "assembly/InstallBehaviour.h"
#include "controls/Principal.h"
#include "model/NumberText.h"
#include "model/ScriptedInteraction.h"
#include "pricing/Lock.h"
#include "product/FooterCells.h"

namespace valtriq::calc {

using namespace controls::principal;

namespace {

using nlohmann::json;

// The rate and result fields a calculation step may lock.
constexpr id::Number kLockable[] = {eIPI_Entrada,  eCAT,    eIPI_Saida, eICMS_Saida,  ePIS_Saida,
                                    eCofins_Saida, eIRPJ,   eCSLL,      ePREVIDENCIA, eDespesas,
                                    eCusto,        eFilial, eLucro};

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
        if (box == chFora)
            f.w.modify(box, [t = ticked](Control& ctl) { ctl.checked = t; });
        else
            f.w.setChecked(box, ticked);
    }
}

// Where the source replaces the load, entering eData runs the source's load for the whole
// run, so that every load (a reload too) reads the source as the window reads its database.
void bindSourceLoad(TFormPrincipal& f, Source& source) {
    if (source.replacesLoad()) f.w.on(eData).enter = [&f, &source] { source.load(f); };
}

// Types the code and presses Enter: the focus moves to eData, whose enter runs the load.
void typeCodeAndLoad(TFormPrincipal& f, const CaseFile& c) {
    f.w.userFocus(eCodigo);
    f.w.userText(eCodigo, c.code);
    f.w.userKey(eCodigo, Key::of(Key::Enter));
}

// A mouse click as the window reports it: the control takes the focus, then the mouse-down,
// the click and the mouse-up. What is not on screen cannot be clicked.
void click(Window& w, const std::string& control) {
    w.dispatch([&] {
        if (!w.isShowing(control)) return;
        if (w[control].canTakeFocus()) w.userFocus(control, FocusBy::Mouse);
        w.userMouseDown(control);
        w.userClick(control);
        w.userMouseUp(control);
    });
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
            click(f.w, e.control);
            break;
    }
}

// The sales footer's cells as shown: quantities, sales value, profit and margin by period,
// transfers, the last arrival and the entries before it.
json footer(const TFormPrincipal& f) {
    namespace cells = product::cells;
    json out = json::object();
    const auto add = [&](const auto& names) {
        for (const auto name : names) out[std::string(name.name())] = f.w.text(name);
    };
    for (const auto& period : cells::kQuantity) add(period);
    add(cells::kSalesValue);
    add(cells::kProfit);
    add(cells::kMargin);
    add(cells::kTransfer);
    add(cells::kArrival);
    add(cells::kEarlierEntries);
    return out;
}

json result(const TFormPrincipal& f, const ScriptedInteraction& io, const json& errors) {
    json fields = json::object();
    for (const std::string& name : f.w.controlNames()) {
        const Control& c = f.w[name];
        if (c.kind != ControlKind::NumberEdit) continue;
        fields[name] = {{"value", f.w.number(name)}, {"text", c.text}};
    }
    json locked = json::object();
    for (const auto name : kLockable)
        locked[std::string(name.name())] = pricing::isLocked(f.w, name);
    json messages = json::array();
    for (const auto& shown : io.shown)
        messages.push_back({{"text", shown.message.text}, {"icon", iconName(shown.message.icon)}});
    return {{"fields", fields},
            {"locked", locked},
            {"eLucroColour", colourName(f.w[eLucro].fontColour)},
            {"footer", footer(f)},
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
    bindSourceLoad(f, source);
    f.w.dispatch([&] { source.pickStore(f, c.store); });
    f.w.dispatch([&] { setOptions(f, c); });
    typeCodeAndLoad(f, c);
    for (const Event& e : c.events) runEvent(f, e);
    return result(f, io, errors);
}

}  // namespace valtriq::calc
