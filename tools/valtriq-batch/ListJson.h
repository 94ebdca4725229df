#pragma once
// What valtriq-batch prints: the list's rows with every field by its name, the texts of
// the message boxes and questions in the order they came, the errors, and what the run made
// of the rows.
//
//   {"rows": [{"Codigo": 1010011, "CodRef": 1010011, "Produto": "...", "Valor": null, ...}],
//    "messages": ["Código 1234567 não encontrado", ...],
//    "errors": [{"type": "Exception", "text": "Erro: célula C7: ..."}],
//    "written": 11, "refused": 1, "simulated": 0, "stoppedAt": null}

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "batch/forms/ListGrid.h"
#include "batch/list/BatchList.h"

namespace valtriq::batchtool {

// Objects keep their keys in the order they were put: the list's order of fields.
using Json = nlohmann::ordered_json;

struct RunReport {
    batch::BatchList rows;  // the list as the command left it
    // After a run, each row as its result shows it, by list row (empty: no run).
    std::vector<batch::ShownResult> shown;
    std::vector<std::string> messages;
    Json errors = Json::array();
    // Of the result list: the rows marked "SIM", "NÃO" and (a dry run's) "SIMULADO", and the
    // list row number (from 1) at which an error ended the run, if one did.
    std::size_t written = 0;
    std::size_t refused = 0;
    std::size_t simulated = 0;
    std::optional<std::size_t> stoppedAt;
};

// Writes the report as one JSON document indented by two blanks, a row at a time, so that a
// list of any size is printed without being held twice: each row an object of every field
// in list order (integers and floats as numbers, texts as strings, nulls as null). After a
// run, each row as its result shows it: "Calculado" the mark it shows (a dry run's
// "SIMULADO"), then "Resultado", what the run made of the row in words, and "PrecoGravado1"
// .. "PrecoGravado6", the prices written to its code (null for a row not run, a price not
// written). Texts that are not UTF-8 are printed with U+FFFD in place of what is not, so the
// output is always valid JSON.
void writeReport(const RunReport& report, std::ostream& out);

}  // namespace valtriq::batchtool
