/*
 * Finds test cases kept as folders, reads their JSON and carries it into or compares it with rows
 * of a BatchList. The folder names become test names, a parsed file can be checked for unknown
 * keys, and its row objects then fill a list or state what it should hold. Malformed input throws,
 * while a value that merely differs is a non-fatal gtest failure, so the remaining fields of the
 * row are still compared.
 */
#include "tests/batch/CaseFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <stdexcept>

namespace valtriq::test {

namespace fs = std::filesystem;
using batch::BatchList;
using batch::Field;

std::vector<std::string> caseFolders(const fs::path& root) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(root))
        if (e.is_directory()) names.push_back(e.path().filename().string());
    if (names.empty()) throw std::runtime_error("no case folders in " + root.string());
    // A directory iterator gives no fixed order; sorting keeps the order of the tests the same on
    // every machine.
    std::sort(names.begin(), names.end());
    return names;
}

std::string caseTestName(const std::string& folder) {
    std::string name = folder;
    // gtest takes only letters, digits and underscores in a parameter name, and no name twice, so
    // folders must differ in more than punctuation: "a-b" and "a_b" would collide.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

Json readCaseFile(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    // The keys of each object being read, to find one given twice (which the parser would
    // otherwise keep the last of).
    std::vector<std::set<std::string>> keys;
    const auto each = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            keys.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            keys.pop_back();
        } else if (event == Json::parse_event_t::key &&
                   !keys.back().insert(parsed.get<std::string>()).second) {
            throw std::runtime_error(file.string() + ": the key \"" + parsed.get<std::string>() +
                                     "\" is given twice");
        }
        return true;
    };
    return Json::parse(in, each);
}

void onlyKeys(const Json& object, std::initializer_list<std::string_view> known,
              std::string_view what) {
    if (!object.is_object()) throw std::runtime_error(std::string(what) + " is no JSON object");
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            throw std::runtime_error(std::string(what) + " has an unknown key \"" + key + "\"");
}

batch::ListValue listValue(const Json& value) {
    if (value.is_null()) return std::monostate{};
    // Whole numbers are tested before floats so that a code such as 1000001 stays a long long;
    // 12.0 is a float in JSON. Booleans, arrays and objects fall through to the throw.
    if (value.is_number_integer()) return value.get<long long>();
    if (value.is_number_float()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    throw std::runtime_error("a list value is null, a number or a text, not " + value.dump());
}

void setListRow(BatchList& list, std::size_t row, const Json& fields) {
    if (!fields.is_object()) throw std::runtime_error("a list row is a JSON object");
    for (const auto& [name, value] : fields.items())
        list.set(row, batch::fieldNamed(name), listValue(value));
}

void expectListRow(const BatchList& list, std::size_t row, const Json& fields) {
    if (!fields.is_object()) throw std::runtime_error("a list row is a JSON object");
    for (const auto& [name, value] : fields.items()) {
        const Field f = batch::fieldNamed(name);
        SCOPED_TRACE("row " + std::to_string(row) + ", " + name);
        // Only an expected null asks isNull: a null field also reads as 0 or an empty text.
        if (value.is_null()) {
            EXPECT_TRUE(list.isNull(row, f)) << list.text(row, f);
        } else if (value.is_string()) {
            EXPECT_EQ(list.text(row, f), value.get<std::string>());
        } else if (value.is_number()) {
            EXPECT_DOUBLE_EQ(list.number(row, f), value.get<double>());
        } else {
            throw std::runtime_error("an expected list value is null, a number or a text");
        }
    }
}

}  // namespace valtriq::test
