#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include <pugixml.hpp>

#include "batch/files/ChangeLog.h"
#include "batch/files/ListFile.h"
#include "batch/list/Utf8Text.h"

namespace valtriq::batch {

namespace {

namespace fs = std::filesystem;

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The declared encoding of an XML text ("" when none is declared).
std::string declaredEncoding(std::string_view text) {
    if (text.substr(0, 5) != "<?xml") return {};
    const std::string_view decl = text.substr(0, text.find("?>"));
    const auto at = decl.find("encoding");
    if (at == std::string_view::npos) return {};
    const auto open = decl.find_first_of("\"'", at);
    if (open == std::string_view::npos) return {};
    const auto close = decl.find(decl[open], open + 1);
    if (close == std::string_view::npos) return {};
    return lower(decl.substr(open + 1, close - open - 1));
}

// The file as UTF-8, whichever of the encodings list files come in.
std::string utf8Text(std::string_view bytes, const fs::path& file) {
    const auto fail = [&](const std::string& why) {
        return ListFileError("O arquivo de lista " + file.string() + " " + why);
    };
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
        if (!isValidUtf8(bytes)) throw fail("não é um texto UTF-8 válido");
        return std::string(bytes);
    }
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")
        throw fail("está em UTF-16, que não é lido");
    const std::string encoding = declaredEncoding(bytes);
    if (encoding.empty()) return isValidUtf8(bytes) ? std::string(bytes) : cp1252ToUtf8(bytes);
    if (encoding == "utf-8" || encoding == "utf8") {
        if (!isValidUtf8(bytes)) throw fail("declara UTF-8 mas não é um texto UTF-8 válido");
        return std::string(bytes);
    }
    if (encoding == "windows-1252" || encoding == "cp1252" || encoding == "iso-8859-1" ||
        encoding == "latin1" || encoding == "us-ascii" || encoding == "ascii")
        return cp1252ToUtf8(bytes);
    throw fail("usa a codificação \"" + encoding + "\", que não é lida");
}

std::optional<FieldType> typeNamed(std::string_view t) {
    if (t == "i4") return FieldType::Integer;
    if (t == "r8") return FieldType::Float;
    if (t == "string") return FieldType::Text;
    return std::nullopt;
}

const char* typeText(FieldType t) {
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

class PacketReader {
  public:
    PacketReader(const fs::path& file) : file_(file) {}

    BatchList read(std::string_view bytes) {
        if (bytes.empty()) throw error("está vazio");
        const std::string text = utf8Text(bytes, file_);
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed =
            doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed)
            throw error(std::string("está danificado: ") + parsed.description() + " (posição " +
                        std::to_string(parsed.offset) + ")");
        const pugi::xml_node packet = doc.document_element();
        const pugi::xml_node fields = packet.child("METADATA").child("FIELDS");
        if (std::string_view(packet.name()) != "DATAPACKET" || !fields)
            throw error("não é uma lista de cálculo (um pacote de dados DATAPACKET)");
        readFields(fields);
        std::optional<std::vector<long long>> log;
        const pugi::xml_attribute changeLog =
            packet.child("METADATA").child("PARAMS").attribute("CHANGE_LOG");
        try {
            if (changeLog) log = parseChangeLog(changeLog.value());
            readRows(packet.child("ROWDATA"));
            return assemble(log);
        } catch (const std::invalid_argument& e) {
            throw error(std::string("tem um erro: ") + e.what());
        }
    }

  private:
    ListFileError error(const std::string& why) const {
        return ListFileError("O arquivo de lista " + file_.string() + " " + why);
    }

    void readFields(const pugi::xml_node& fields) {
        std::array<bool, kFieldCount> seen{};
        for (const pugi::xml_node& f : fields.children("FIELD")) {
            const std::string_view name = f.attribute("attrname").value();
            const std::optional<Field> field = findField(name);
            if (!field)
                throw error("tem o campo \"" + std::string(name) + "\", que a lista não tem");
            if (seen[index(*field)])
                throw error("tem o campo " + std::string(spec(*field).name) + " duas vezes");
            seen[index(*field)] = true;
            const std::string_view type = f.attribute("fieldtype").value();
            if (typeNamed(type) != spec(*field).type)
                throw error("tem o campo " + std::string(spec(*field).name) + " do tipo \"" +
                            std::string(type) + "\"; a lista o tem do tipo \"" +
                            typeText(spec(*field).type) + "\"");
            byName_.emplace(std::string(name), *field);
        }
        for (const FieldSpec& f : listFields())
            if (!seen[index(f.field)])
                throw error("não tem o campo " + std::string(f.name) + " da lista");
    }

    std::optional<Field> fieldOf(const char* attribute) const {
        if (const auto exact = byName_.find(attribute); exact != byName_.end())
            return exact->second;
        for (const auto& [name, field] : byName_)
            if (lower(name) == lower(attribute)) return field;
        return std::nullopt;
    }

    ListValue valueOf(Field f, std::string_view text, std::size_t row) const {
        const auto bad = [&](const char* what) {
            return error("tem na linha " + std::to_string(row) + " o valor \"" + std::string(text) +
                         "\" no campo " + std::string(spec(f).name) + ", que não é " + what);
        };
        switch (spec(f).type) {
            case FieldType::Integer: {
                long long v = 0;
                const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
                if (text.empty() || ec != std::errc() || end != text.data() + text.size())
                    throw bad("um número inteiro");
                return v;
            }
            case FieldType::Float: {
                double v = 0;
                const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
                if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
                    !std::isfinite(v))
                    throw bad("um número");
                return v;
            }
            case FieldType::Text:
                break;
        }
        return std::string(text);
    }

    // Every ROW checked in file order (its state, its attributes' names and values), and
    // kept to be read again in the order of the change log.
    void readRows(const pugi::xml_node& rowData) {
        std::size_t number = 0;
        for (const pugi::xml_node& row : rowData.children("ROW")) {
            ++number;
            unsigned state = 0;
            for (const pugi::xml_attribute& a : row.attributes()) {
                if (std::string_view(a.name()) == "RowState") {
                    state = rowState(a.value(), number);
                    continue;
                }
                valueOf(fieldOfAttribute(a.name(), number), a.value(), number);
            }
            rows_.push_back(row);
            states_.push_back(state);
        }
    }

    unsigned rowState(std::string_view t, std::size_t number) const {
        int s = 0;
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), s);
        if (ec != std::errc() || end != t.data() + t.size() || s < 0)
            throw error("tem na linha " + std::to_string(number) + " o estado de linha \"" +
                        std::string(t) + "\", que não é um número");
        return static_cast<unsigned>(s);
    }

    Field fieldOfAttribute(const char* attribute, std::size_t number) const {
        const std::optional<Field> f = fieldOf(attribute);
        if (!f)
            throw error("tem na linha " + std::to_string(number) + " o valor \"" +
                        std::string(attribute) + "\", que não é um campo da lista");
        return *f;
    }

    BatchList assemble(const std::optional<std::vector<long long>>& log) {
        BatchList list;
        const std::vector<std::size_t> order = rowsAfterChangeLog(states_, log);
        list.reserve(order.size());
        for (std::size_t r : order) {
            BatchList::Row values;
            for (const pugi::xml_attribute& a : rows_[r].attributes()) {
                if (std::string_view(a.name()) == "RowState") continue;
                const Field f = fieldOfAttribute(a.name(), r + 1);
                values[index(f)] = valueOf(f, a.value(), r + 1);
            }
            try {
                list.append(std::move(values));
            } catch (const ConvertError& e) {
                throw error("tem na linha " + std::to_string(r + 1) +
                            " um valor fora do campo: " + e.what());
            }
        }
        return list;
    }

    const fs::path& file_;
    std::unordered_map<std::string, Field> byName_;
    std::vector<pugi::xml_node> rows_;
    std::vector<unsigned> states_;
};

}  // namespace

BatchList parseListFile(std::string_view bytes, const fs::path& file) {
    return PacketReader(file).read(bytes);
}

BatchList readListFile(const fs::path& file) {
    std::error_code ec;
    if (fs::is_directory(file, ec))
        throw ListFileError("O arquivo de lista " + file.string() + " é uma pasta");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ListFileError("O arquivo de lista " + file.string() + " não pôde ser aberto");
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw ListFileError("O arquivo de lista " + file.string() + " não pôde ser lido");
    return parseListFile(bytes, file);
}

void loadListFile(BatchList& list, const fs::path& file) {
    BatchList read = readListFile(file);
    list = std::move(read);
}

}  // namespace valtriq::batch
