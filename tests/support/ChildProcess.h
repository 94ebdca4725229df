#pragma once
// A program started beside the test as a process of its own, as a second workstation or a
// buyer's command line runs it: its output and errors go to a file, and Firebird's lock files
// to a folder of its own, so that killing it leaves the other processes' locks alone (a
// process killed while it holds one of Firebird's mutexes would freeze whoever used its
// folder next). The rest of its environment is the test's own, but for the variables given.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace valtriq::test {

class ChildProcess {
  public:
    // `args[0]` is the program's path. Each "NAME=value" of `environment` replaces the
    // test's own variable of that name. Throws std::runtime_error when it cannot start.
    ChildProcess(const std::vector<std::string>& args, const std::filesystem::path& output,
                 const std::filesystem::path& lockFolder,
                 const std::vector<std::string>& environment = {});
    ~ChildProcess();  // kills it when it still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Whether it still runs.
    bool running();
    // Waits for its end for at most `limit`; whether it ended. One that did not still runs.
    bool endsWithin(std::chrono::milliseconds limit);
    // Waits for its end; its exit status.
    int wait();
    // Ends it at once (SIGKILL), as a power cut or the task manager would.
    void kill();
    // Its exit status once it has ended by itself; -1 before, or when a signal ended it.
    int exitStatus() const { return exit_; }

  private:
    // What waitpid gave: the process that ended and how, or -1.
    void ended(pid_t waited, int status);

    pid_t pid_ = -1;
    int exit_ = -1;
};

}  // namespace valtriq::test
