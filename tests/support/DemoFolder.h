#pragma once
// The demo data set made as scripts/demo.sh makes it (schema/make-demo.sh): the support
// database, the thirteen store databases and the dbconfig.ini naming them, all opened
// embedded by path; and a copy of such a folder for a test that writes into it.

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/TempDir.h"

namespace valtriq::test {

// Makes the demo folder `folder` for `user`, whom its support database gives every right; the
// script's exit status, 0 when the folder was made. What the script says goes to `log`, or
// nowhere. With `keep` (make-demo.sh --keep) a folder made completely before is left as it is.
int makeDemoFolder(const std::filesystem::path& folder, const std::string& user = "DEMO",
                   const std::filesystem::path& log = {}, bool keep = false);

// A demo folder made in a temporary folder of its own, for a suite of tests or a benchmark
// run, and removed with it.
class DemoFolder {
  public:
    // Throws std::runtime_error when make-demo.sh fails.
    explicit DemoFolder(const std::string& user = "DEMO");

    const std::filesystem::path& path() const { return path_; }
    std::string file(std::string_view name) const { return (path_ / name).string(); }

  private:
    TempDir dir_;
    std::filesystem::path path_;
};

// The dbconfig.ini of the demo folder with its databases named through the Firebird server on
// 127.0.0.1, each line ended by `lineEnd`; every database file is opened to all users, as the
// server's own user opens them.
std::string servedDemoConfig(const std::filesystem::path& folder,
                             const std::string& lineEnd = "\n");

// Copies the demo folder `from` to `to`, its dbconfig.ini naming the copies; returns `to`.
std::filesystem::path copyDemoFolder(const std::filesystem::path& from,
                                     const std::filesystem::path& to);

}  // namespace valtriq::test
