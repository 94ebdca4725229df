#pragma once
// The folder beside the host for a test: a support database (with the given rows) and a
// dbconfig.ini that points at it and at the store databases given, named by QZV_HOME
// while the object lives. The form's activation then reads real permissions.

#include <fstream>
#include <map>
#include <string>

#include "tests/support/FixtureDatabase.h"

namespace valtriq::test {

class WorkbenchHome {
  public:
    explicit WorkbenchHome(const std::map<std::string, std::string>& stores = {},
                           const std::string& supportRows = {}) {
        if (!supportRows.empty()) support.exec(supportRows);
        support.release();
        std::ofstream ini(dir.file("dbconfig.ini"));
        ini << "[DB]\nSUPORTE=" << support.path() << "\n";
        for (const auto& [key, path] : stores) ini << key << "=" << path << "\n";
        qputenv("QZV_HOME", dir.path().string().c_str());
    }
    ~WorkbenchHome() { qunsetenv("QZV_HOME"); }
    WorkbenchHome(const WorkbenchHome&) = delete;
    WorkbenchHome& operator=(const WorkbenchHome&) = delete;

    TempDir dir;
    FixtureDatabase support{Schema::Support, false, "qzvsuporte.fdb"};
};

}  // namespace valtriq::test
