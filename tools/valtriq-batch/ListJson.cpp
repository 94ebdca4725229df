#include "ListJson.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "batch/list/Utf8Text.h"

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

// A text quoted and escaped as the JSON library escapes it (the list's texts are UTF-8; one
// that were not would go through the library, which replaces what is not).
void appendText(std::string& out, std::string_view text) {
    if (!batch::isValidUtf8(text)) {
        out += dumped(Json(std::string(text)));
        return;
    }
    out += '"';
    for (const char ch : text) {
        const auto u = static_cast<unsigned char>(ch);
        switch (u) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (u < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[u >> 4];
                    out += kHex[u & 0xF];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

// A float by the library's own conversion: its shortest form, "88.0", "1e+20".
void appendNumber(std::string& out, double value) {
    char buf[64];
    out.append(buf, nlohmann::detail::to_chars(buf, buf + sizeof buf, value));
}

// A row's value as the JSON library writes it, without making a JSON value of it: integers
// in decimal, floats and texts as above.
void appendValue(std::string& out, const batch::ListCell& c) {
    switch (c.kind) {
        case batch::ListCell::Kind::Integer: {
            char buf[24];
            const auto r = std::to_chars(buf, buf + sizeof buf, c.integer);
            out.append(buf, r.ptr);
            return;
        }
        case batch::ListCell::Kind::Float:
            appendNumber(out, c.real);
            return;
        case batch::ListCell::Kind::Text:
            appendText(out, c.text);
            return;
        case batch::ListCell::Kind::Null:
            out += "null";
            return;
    }
}

// The rows at the depth the report has them: each object's keys a level deeper.
void writeRows(std::ostream& out, const batch::BatchList& list,
               const std::vector<batch::ShownResult>& shown) {
    if (list.empty()) {
        out << "[]";
        return;
    }
    // The start of each key's line, made once.
    const auto keyLine = [](std::string_view name) {
        return std::string(3 * kIndent, ' ') + '"' + std::string(name) + "\": ";
    };
    std::vector<std::string> keys;
    for (const batch::FieldSpec& f : batch::listFields()) keys.push_back(keyLine(f.name));
    const std::string resultKey = keyLine("Resultado");
    std::vector<std::string> priceKeys;
    for (int k = 1; k <= 6; ++k) priceKeys.push_back(keyLine("PrecoGravado" + std::to_string(k)));
    const std::string open = std::string(2 * kIndent, ' ') + "{\n";
    const std::string close = "\n" + std::string(2 * kIndent, ' ') + "}";
    const batch::ShownResult notRun;
    std::string row;
    out << "[\n";
    for (std::size_t r = 0; r < list.size(); ++r) {
        const batch::ShownResult& result = r < shown.size() ? shown[r] : notRun;
        row = open;
        std::size_t k = 0;
        for (const batch::FieldSpec& f : batch::listFields()) {
            if (k > 0) row += ",\n";
            row += keys[k++];
            if (f.field == batch::Field::Calculado && !result.mark.empty())
                appendText(row, result.mark);  // the mark the run shows
            else
                appendValue(row, list.cell(r, f.field));
        }
        if (!shown.empty()) {
            row += ",\n";
            row += resultKey;
            if (result.text.empty())
                row += "null";
            else
                appendText(row, result.text);
            for (std::size_t p = 0; p < result.prices.size(); ++p) {
                row += ",\n";
                row += priceKeys[p];
                if (result.prices[p])
                    appendNumber(row, *result.prices[p]);
                else
                    row += "null";
            }
        }
        row += close;
        row += r + 1 < list.size() ? ",\n" : "\n";
        out.write(row.data(), static_cast<std::streamsize>(row.size()));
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
    writeRows(out, report.rows, report.shown);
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
    key("simulated");
    out << dumped(Json(report.simulated)) << ",\n";
    key("stoppedAt");
    out << dumped(report.stoppedAt ? Json(*report.stoppedAt) : Json(nullptr)) << "\n}";
}

}  // namespace valtriq::batchtool
