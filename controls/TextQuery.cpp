#include "controls/TextQuery.h"

namespace valtriq::controls::textquery {

namespace {

// A control with the model's own defaults: the query's prompt and text come when it is asked.
Control row(id::Any c, ControlKind kind, std::string text = {}) {
    Control r;
    r.name = std::string(c.name());
    r.kind = kind;
    r.text = std::move(text);
    return r;
}

}  // namespace

const ControlTable& table() {
    static const ControlTable t = [] {
        ControlTable rows("textQuery");
        rows.add(row(lblPrompt, ControlKind::Label));
        rows.add(row(eTexto, ControlKind::Edit));
        rows.add(row(btOk, ControlKind::Button, "Ok"));
        rows.add(row(Button2, ControlKind::Button, "Cancelar"));
        return rows;
    }();
    return t;
}

}  // namespace valtriq::controls::textquery
