/*
 * Turns the JSON of a calculation case into the CaseFile that runCase plays against the window.
 * parseCase walks the top-level members, using rowOf and fieldOf for the database-like rows and
 * eventOf for the user's actions. An absent optional member leaves its default, while a wrong
 * shape throws, so a bad case ends before a window is built. Events and answers keep their order
 * in the file, because the run replays them in that order.
 */
#include "CaseFile.h"

#include "controls/Principal.h"

#include <stdexcept>

namespace valtriq::calc {

using namespace controls::principal;

namespace {

using nlohmann::json;

// A JSON value as a column value: integers stay integers, so codes and flags read exactly.
hostdb::Field fieldOf(const json& v) {
    // The number tests go from narrow to wide: is_number() also accepts integers, so testing it
    // first would turn 12 into a real. As written, 12 becomes an integer and 12.0 a real.
    if (v.is_null()) return hostdb::Field::null();
    if (v.is_boolean()) return hostdb::Field::integer(v.get<bool>() ? 1 : 0);
    if (v.is_number_integer()) return hostdb::Field::integer(v.get<long long>());
    if (v.is_number()) return hostdb::Field::real(v.get<double>());
    if (v.is_string()) return hostdb::Field::text(v.get<std::string>());
    throw std::runtime_error("a column value must be a number, a text or null");
}

hostdb::MapRow rowOf(const json& j, const char* what) {
    if (!j.is_object()) throw std::runtime_error(std::string(what) + " must be an object");
    hostdb::MapRow row;
    for (const auto& [column, v] : j.items()) row.set(column, fieldOf(v));
    return row;
}

// {"focus": NAME}, {"text": [NAME, TEXT]}, {"key": [NAME, KEY]}, {"click": NAME}
Event eventOf(const json& j) {
    // Exactly one member is required, which is what makes reading only begin() below sufficient.
    if (!j.is_object() || j.size() != 1)
        throw std::runtime_error("an event is an object with one of focus, text, key, click");
    const std::string name = j.begin().key();
    const json& v = j.begin().value();
    Event e;
    if (name == "focus" || name == "click") {
        e.kind = name == "focus" ? Event::Kind::Focus : Event::Kind::Click;
        e.control = v.get<std::string>();
        return e;
    }
    if (name == "text" || name == "key") {
        if (!v.is_array() || v.size() != 2)
            throw std::runtime_error("\"" + name + "\" takes [control, " +
                                     (name == "text" ? "text]" : "key]"));
        e.kind = name == "text" ? Event::Kind::Text : Event::Kind::Key;
        e.control = v[0].get<std::string>();
        e.value = v[1].get<std::string>();
        return e;
    }
    throw std::runtime_error("unknown event \"" + name + "\"");
}

}  // namespace

CaseFile parseCase(const json& j, bool needsProductRow) {
    if (!j.is_object()) throw std::runtime_error("the case must be a JSON object");
    CaseFile c;
    c.store = j.value("store", "");
    const json& code = j.value("code", json());
    // A code may be written as text or as a number: "0123" keeps its zero, 123 is dumped as "123",
    // and null or no member gives an empty code.
    c.code = code.is_string() ? code.get<std::string>() : code.is_null() ? "" : code.dump();
    if (j.contains("product") && !j["product"].is_null()) {
        c.product = rowOf(j["product"], "product");
        // The row is found by its own code, as the product query finds it.
        if (c.product["Codigo"].kind() != hostdb::Field::Kind::Integer)
            throw std::runtime_error("the product row has no whole-number Codigo");
    } else if (needsProductRow) {
        throw std::runtime_error("the case has no product row");
    }
    // Null and absent both leave the optional empty, which CaseRows::load passes on as a null
    // pointer.
    if (j.contains("lastCalculation") && !j["lastCalculation"].is_null())
        c.lastCalculation = rowOf(j["lastCalculation"], "lastCalculation");
    for (const json& v : j.value("standardValues", json::array()))
        c.standardValues.push_back(v.get<double>());
    // Held in a named local because items() only refers to the object, and a temporary could be
    // gone before the loop reads it.
    const json options = j.value("options", json::object());
    for (const auto& [box, ticked] : options.items()) {
        if (box != chPrecoPadrao && box != chCalculado && box != chFora)
            throw std::runtime_error("unknown option \"" + box + "\"");
        c.options[box] = ticked.get<bool>();
    }
    for (const json& e : j.value("events", json::array())) c.events.push_back(eventOf(e));
    for (const json& a : j.value("answers", json::array())) {
        // A non-string such as true is dumped only so that the error can quote it.
        const std::string answer = a.is_string() ? a.get<std::string>() : a.dump();
        if (answer != "Yes" && answer != "No")
            throw std::runtime_error("an answer is \"Yes\" or \"No\", not " + answer);
        c.answers.push_back(answer);
    }
    return c;
}

}  // namespace valtriq::calc
