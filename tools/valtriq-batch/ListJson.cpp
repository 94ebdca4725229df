#include "ListJson.h"

#include <string_view>

namespace valtriq::batchtool {

namespace {

constexpr int kIndent = 2;

std::string dumped(const Json& j) {
    return j.dump(kIndent, ' ', false, Json::error_handler_t::replace);
}

// A value dumped on its own, put where the document has it `depth` levels in: every line
// after its first indented as deep. A dumped text holds no line end of its own (it is
// written "\n"), so every line end is one of the layout's.
void writeNested(std::ostream& out, const std::string& text, int depth) {
    const std::string indent(static_cast<std::size_t>(kIndent * depth), ' ');
    std::size_t from = 0;
    for (std::size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', from)) {
        out.write(text.data() + from, static_cast<std::streamsize>(nl + 1 - from));
        out << indent;
        from = nl + 1;
    }
    out.write(text.data() + from, static_cast<std::streamsize>(text.size() - from));
}

Json cellJson(const batch::ListCell& c) {
    switch (c.kind) {
        case batch::ListCell::Kind::Integer:
            return c.integer;
        case batch::ListCell::Kind::Float:
            return c.real;
        case batch::ListCell::Kind::Text:
            return std::string(c.text);
        case batch::ListCell::Kind::Null:
            break;
    }
    return nullptr;
}

void writeRows(std::ostream& out, const batch::BatchList& list) {
    if (list.empty()) {
        out << "[]";
        return;
    }
    // One object, its values replaced row by row: the keys are made once.
    Json row = Json::object();
    for (const batch::FieldSpec& f : batch::listFields()) row[std::string(f.name)] = nullptr;
    const std::string indent(2 * kIndent, ' ');
    out << "[\n";
    for (std::size_t r = 0; r < list.size(); ++r) {
        auto value = row.begin();
        for (const batch::FieldSpec& f : batch::listFields())
            *value++ = cellJson(list.cell(r, f.field));
        out << indent;
        writeNested(out, dumped(row), 2);
        out << (r + 1 < list.size() ? ",\n" : "\n");
    }
    out << std::string(kIndent, ' ') << "]";
}

}  // namespace

void writeReport(const RunReport& report, std::ostream& out) {
    const auto key = [&out](const char* name) {
        out << std::string(kIndent, ' ') << '"' << name << "\": ";
    };
    out << "{\n";
    key("rows");
    writeRows(out, report.rows);
    out << ",\n";
    key("messages");
    writeNested(out, dumped(Json(report.messages)), 1);
    out << ",\n";
    key("errors");
    writeNested(out, dumped(report.errors), 1);
    out << ",\n";
    key("written");
    out << dumped(Json(report.written)) << ",\n";
    key("refused");
    out << dumped(Json(report.refused)) << ",\n";
    key("stoppedAt");
    out << dumped(report.stoppedAt ? Json(*report.stoppedAt) : Json(nullptr)) << "\n}";
}

}  // namespace valtriq::batchtool
