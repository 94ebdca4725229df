/*
 * Builds the demo data set by running a shell script and adapts its dbconfig.ini for tests.
 * makeDemoFolder composes and runs the command; the DemoFolder constructor calls it inside a
 * temporary folder and turns a failure into an exception carrying the script's log. The two other
 * functions work on a finished folder: one returns a rewritten dbconfig.ini as text, the other
 * copies the folder and rewrites the file in the copy. Both need that file to exist, since
 * readFile throws otherwise.
 */
#include "tests/support/DemoFolder.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/CommandOutput.h"
#include "tests/support/TempDir.h"

namespace valtriq::test {

namespace fs = std::filesystem;

int makeDemoFolder(const fs::path& folder, const std::string& user, const fs::path& log,
                   bool keep) {
    const std::string output = log.empty() ? std::string("/dev/null") : log.string();
    const std::string command = "VALTRIQ_DEMO_DATA=" + shellQuoted(VALTRIQ_DEMO_GENERATOR) + " " +
                                shellQuoted(VALTRIQ_MAKE_DEMO) + (keep ? " --keep " : " ") +
                                shellQuoted(folder.string()) + " " + shellQuoted(user) + " >" +
                                shellQuoted(output) + " 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code: an exit with 3 gives 3 here, and a
    // shell ended by a signal gives -1, so that too counts as a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// dir_ is declared before path_, so the temporary folder exists when path_ is derived from it.
DemoFolder::DemoFolder(const std::string& user) : path_(dir_.path() / "demo") {
    const fs::path log = dir_.path() / "make-demo.log";
    // The log is read into the message before unwinding destroys dir_, which removes the log with
    // the folder.
    if (makeDemoFolder(path_, user, log) != 0)
        throw std::runtime_error("the demo folder was not made: " + readFile(log));
}

std::string servedDemoConfig(const fs::path& folder, const std::string& lineEnd) {
    std::string config;
    std::istringstream lines(readFile(folder / "dbconfig.ini"));
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find('=');
        // A line without '=' names no database and passes through with its end replaced.
        if (eq == std::string::npos) {
            config += line + lineEnd;
            continue;
        }
        const std::string file = line.substr(eq + 1);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::group_write |
                                  fs::perms::others_read | fs::perms::others_write);
        config += line.substr(0, eq + 1) + "127.0.0.1:" + file + lineEnd;
    }
    return config;
}

fs::path copyDemoFolder(const fs::path& from, const fs::path& to) {
    // No overwrite option is given, so the copy throws when a file of the same name already lies
    // in `to`.
    fs::copy(from, to, fs::copy_options::recursive);
    std::string config = readFile(to / "dbconfig.ini");
    for (std::size_t at; (at = config.find(from.string())) != std::string::npos;)
        config.replace(at, from.string().size(), to.string());
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the path is returned.
    std::ofstream(to / "dbconfig.ini") << config;
    return to;
}

}  // namespace valtriq::test
