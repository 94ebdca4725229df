#include <charconv>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "batch/files/ListFile.h"
#include "workbench/settings/IniError.h"
#include "workbench/settings/ReplaceFile.h"

namespace valtriq::batch {

namespace {

constexpr std::string_view kDeclaration =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
// The packet goes out in pieces of about this size.
constexpr std::size_t kPiece = std::size_t{1} << 16;

const char* fieldType(FieldType t) {
    switch (t) {
        case FieldType::Integer:
            return "i4";
        case FieldType::Float:
            return "r8";
        case FieldType::Text:
            break;
    }
    return "string";
}

// The text of the packet, written as it is made and handed on a piece at a time.
class PacketText {
  public:
    explicit PacketText(const settings::ByteSink& sink) : sink_(sink) { out_.reserve(kPiece * 2); }

    PacketText& operator<<(std::string_view s) {
        out_.append(s);
        if (out_.size() >= kPiece) flush();
        return *this;
    }
    // An attribute's value: the five characters XML needs escaped there and every control
    // character as a character reference ("&#10;"), so that a line end in a remark comes
    // back as it went.
    void escaped(std::string_view s) {
        std::size_t plain = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            const char* reference = nullptr;
            char control[] = "&#00;";
            if (c == '&')
                reference = "&amp;";
            else if (c == '<')
                reference = "&lt;";
            else if (c == '"')
                reference = "&quot;";
            else if (c < 32) {
                control[2] = static_cast<char>('0' + c / 10);
                control[3] = static_cast<char>('0' + c % 10);
                reference = control;
            }
            if (reference == nullptr) continue;
            out_.append(s.substr(plain, i - plain));
            out_.append(reference);
            plain = i + 1;
        }
        out_.append(s.substr(plain));
        if (out_.size() >= kPiece) flush();
    }
    void flush() {
        if (out_.empty()) return;
        sink_(out_);
        out_.clear();
    }

  private:
    const settings::ByteSink& sink_;
    std::string out_;
};

void writeValue(PacketText& out, const ListCell& c) {
    char buf[64];
    switch (c.kind) {
        case ListCell::Kind::Integer: {
            const auto r = std::to_chars(buf, buf + sizeof buf, c.integer);
            out << std::string_view(buf, static_cast<std::size_t>(r.ptr - buf));
            return;
        }
        case ListCell::Kind::Float: {
            const auto r = std::to_chars(buf, buf + sizeof buf, c.real);  // shortest round trip
            out << std::string_view(buf, static_cast<std::size_t>(r.ptr - buf));
            return;
        }
        case ListCell::Kind::Text:
            out.escaped(c.text);
            return;
        case ListCell::Kind::Null:
            return;
    }
}

// The whole packet: the layout of the fields, then a ROW per list row with an attribute per
// value that is not null.
void writePacket(const BatchList& list, const settings::ByteSink& sink) {
    PacketText out(sink);
    out << kDeclaration << R"(<DATAPACKET Version="2.0"><METADATA><FIELDS>)";
    for (const FieldSpec& f : listFields()) {
        out << R"(<FIELD attrname=")" << f.name << R"(" fieldtype=")" << fieldType(f.type);
        if (f.type == FieldType::Text) out << R"(" WIDTH=")" << std::to_string(f.width);
        out << R"("/>)";
    }
    out << "</FIELDS><PARAMS/></METADATA>";
    if (list.empty()) {
        out << "<ROWDATA/></DATAPACKET>";
    } else {
        out << "<ROWDATA>";
        // The start of each field's attribute, made once.
        std::vector<std::string> names;
        for (const FieldSpec& f : listFields()) names.push_back(" " + std::string(f.name) + "=\"");
        for (std::size_t r = 0; r < list.size(); ++r) {
            out << "<ROW";
            for (const FieldSpec& f : listFields()) {
                const ListCell c = list.cell(r, f.field);
                if (c.isNull()) continue;
                out << names[index(f.field)];
                writeValue(out, c);
                out << "\"";
            }
            out << "/>";
        }
        out << "</ROWDATA></DATAPACKET>";
    }
    out.flush();
}

// The temporary files of earlier writes of the file that a process killed on the way left
// behind (".CalcTemp.xml.XXXXXX"). One younger than a minute may be another process's write
// in progress, and stays.
void removeStaleTemporaries(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const std::string prefix = "." + file.filename().string() + ".";
    std::error_code ec;
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() != prefix.size() + 6 || name.rfind(prefix, 0) != 0) continue;
        std::error_code timeError;
        const auto written = fs::last_write_time(e.path(), timeError);
        if (!timeError && now - written > std::chrono::minutes(1)) fs::remove(e.path(), timeError);
    }
}

}  // namespace

std::string listFileText(const BatchList& list) {
    std::string text;
    writePacket(list, [&text](std::string_view piece) { text.append(piece); });
    return text;
}

void writeListFile(const BatchList& list, const std::filesystem::path& file) {
    removeStaleTemporaries(file);
    try {
        settings::replaceFile(file,
                              [&list](const settings::ByteSink& sink) { writePacket(list, sink); });
    } catch (const settings::IniFileError& e) {
        throw ListFileError(std::string("A lista não pôde ser gravada: ") + e.what());
    }
}

}  // namespace valtriq::batch
