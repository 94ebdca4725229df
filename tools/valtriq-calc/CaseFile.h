#pragma once
// A calculation case: the store, the typed code, the product row and its last calculation by
// column name, the standard prices, the option boxes and the events that follow the load.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "hostdb/Row.h"

namespace valtriq::calc {

struct Event {
    enum class Kind { Focus, Text, Key, Click };
    Kind kind = Kind::Focus;
    std::string control;
    std::string value;  // the text typed, or the key's name
};

struct CaseFile {
    std::string store;
    std::string code;
    hostdb::MapRow product;
    std::optional<hostdb::MapRow> lastCalculation;
    std::vector<double> standardValues;
    std::map<std::string, bool> options;  // chPrecoPadrao, chCalculado, chFora
    std::vector<Event> events;
    std::vector<std::string> answers;  // "Yes" or "No" for the questions to come, in order
};

// Throws std::runtime_error with a readable reason for a case that does not fit the format.
// A case run on the databases needs no product row: the product comes from the store.
CaseFile parseCase(const nlohmann::json& j, bool needsProductRow = true);

}  // namespace valtriq::calc
