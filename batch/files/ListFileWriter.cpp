#include <charconv>
#include <chrono>
#include <filesystem>
#include <system_error>

#include <pugixml.hpp>

#include "batch/files/ListFile.h"
#include "workbench/settings/IniError.h"
#include "workbench/settings/ReplaceFile.h"

namespace valtriq::batch {

namespace {

constexpr std::string_view kDeclaration =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";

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

class StringWriter : public pugi::xml_writer {
  public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, std::size_t size) override {
        out_.append(static_cast<const char*>(data), size);
    }

  private:
    std::string& out_;
};

void setValue(pugi::xml_attribute a, const ListValue& v) {
    char buf[64];
    if (const auto* i = std::get_if<long long>(&v)) {
        const auto r = std::to_chars(buf, buf + sizeof buf - 1, *i);
        *r.ptr = '\0';
        a.set_value(buf);
    } else if (const auto* d = std::get_if<double>(&v)) {
        const auto r = std::to_chars(buf, buf + sizeof buf - 1, *d);  // shortest round trip
        *r.ptr = '\0';
        a.set_value(buf);
    } else {
        a.set_value(std::get<std::string>(v).c_str());
    }
}

}  // namespace

std::string listFileText(const BatchList& list) {
    pugi::xml_document doc;
    pugi::xml_node packet = doc.append_child("DATAPACKET");
    packet.append_attribute("Version").set_value("2.0");
    pugi::xml_node metadata = packet.append_child("METADATA");
    pugi::xml_node fields = metadata.append_child("FIELDS");
    for (const FieldSpec& f : listFields()) {
        pugi::xml_node field = fields.append_child("FIELD");
        field.append_attribute("attrname").set_value(std::string(f.name).c_str());
        field.append_attribute("fieldtype").set_value(fieldType(f.type));
        if (f.type == FieldType::Text) field.append_attribute("WIDTH").set_value(f.width);
    }
    metadata.append_child("PARAMS");
    pugi::xml_node rows = packet.append_child("ROWDATA");
    const std::span<const FieldSpec> specs = listFields();
    for (std::size_t r = 0; r < list.size(); ++r) {
        pugi::xml_node row = rows.append_child("ROW");
        const BatchList::Row& values = list.row(r);
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            if (std::holds_alternative<std::monostate>(values[i])) continue;
            // Field names are string literals, so their data ends in a NUL.
            setValue(row.append_attribute(specs[i].name.data()), values[i]);
        }
    }
    std::string out(kDeclaration);
    StringWriter writer(out);
    doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out;
}

namespace {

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

void writeListFile(const BatchList& list, const std::filesystem::path& file) {
    removeStaleTemporaries(file);
    const std::string text = listFileText(list);
    try {
        settings::replaceFile(file, text);
    } catch (const settings::IniFileError& e) {
        throw ListFileError(std::string("A lista não pôde ser gravada: ") + e.what());
    }
}

}  // namespace valtriq::batch
