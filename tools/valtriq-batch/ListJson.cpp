#include "ListJson.h"

namespace valtriq::batchtool {

namespace {

Json valueJson(const batch::ListValue& v) {
    if (const auto* i = std::get_if<long long>(&v)) return *i;
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    return nullptr;
}

}  // namespace

Json rowsJson(const batch::BatchList& list, const std::vector<batch::ShownResult>& shown) {
    Json rows = Json::array();
    for (std::size_t r = 0; r < list.size(); ++r) {
        Json row = Json::object();
        for (const batch::FieldSpec& f : batch::listFields())
            row[std::string(f.name)] = valueJson(list.value(r, f.field));
        if (!shown.empty()) {
            const batch::ShownResult result = r < shown.size() ? shown[r] : batch::ShownResult{};
            if (!result.mark.empty()) row["Calculado"] = result.mark;
            row["Resultado"] = result.text.empty() ? Json(nullptr) : Json(result.text);
            for (std::size_t k = 0; k < result.prices.size(); ++k)
                row["PrecoGravado" + std::to_string(k + 1)] =
                    result.prices[k] ? Json(*result.prices[k]) : Json(nullptr);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

Json reportJson(const RunReport& report) {
    Json out = Json::object();
    out["rows"] = report.rows;
    out["messages"] = report.messages;
    out["errors"] = report.errors;
    out["written"] = report.written;
    out["refused"] = report.refused;
    out["simulated"] = report.simulated;
    out["stoppedAt"] = report.stoppedAt ? Json(*report.stoppedAt) : Json(nullptr);
    return out;
}

}  // namespace valtriq::batchtool
