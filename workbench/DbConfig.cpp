#include "workbench/DbConfig.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "workbench/WorkbenchState.h"
#include "model/NumberText.h"

namespace valtriq {

namespace {
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
}  // namespace

std::map<std::string, std::string> readIniSection(const std::string& text,
                                                  const std::string& section) {
    std::map<std::string, std::string> values;
    std::istringstream in(text);
    std::string line;
    bool inSection = false;
    const std::string wanted = upper(section);
    while (std::getline(in, line)) {
        const std::string t = trim(line);
        if (t.empty() || t[0] == ';') continue;
        if (t.front() == '[' && t.back() == ']') {
            inSection = upper(trim(t.substr(1, t.size() - 2))) == wanted;
            continue;
        }
        if (!inSection) continue;
        const auto eq = t.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = upper(trim(t.substr(0, eq)));
        if (!key.empty() && !values.count(key)) values[key] = trim(t.substr(eq + 1));
    }
    return values;
}

bool loadDbConfig(const std::filesystem::path& file, WorkbenchState& state) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    const auto values = readIniSection(text.str(), "DB");
    const auto get = [&](const std::string& key, const char* defaultPath) {
        const auto it = values.find(upper(key));
        return it != values.end() ? it->second : defaultConnectionString(defaultPath);
    };
    state.SupportDatabaseName = get("SUPORTE", kSupportDefaultPath);
    for (std::size_t i = 0; i < kStores.size(); ++i)
        state.StoreDatabaseName[i] = get(kStores[i].configKey, kStores[i].defaultPath);
    return true;
}

}  // namespace valtriq
