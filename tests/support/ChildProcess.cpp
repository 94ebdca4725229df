/*
 * Starts a program with posix_spawn and follows it with waitpid until its end has been collected.
 * The methods share pid_, which is positive only while the child is still to be waited for;
 * whichever of them collects it sets -1, so no process is waited for twice. The exit status goes
 * through ended() into exit_, while kill() leaves that at -1.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace valtriq::test {

namespace fs = std::filesystem;

namespace {

std::string nameOf(const std::string& variable) {
    return variable.substr(0, variable.find('='));
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args, const fs::path& output,
                           const fs::path& lockFolder,
                           const std::vector<std::string>& environment) {
    if (args.empty()) throw std::invalid_argument("a child process without a program");
    fs::create_directories(lockFolder);
    // The given variables and the lock folder come first; one of the test's own is added only when
    // its name is not taken yet.
    std::vector<std::string> env = environment;
    env.push_back("FIREBIRD_LOCK=" + lockFolder.string());
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string variable(*e);
        bool replaced = false;
        for (const std::string& given : env)
            replaced = replaced || nameOf(given) == nameOf(variable);
        if (!replaced) env.push_back(variable);
    }
    // The pointers below lead into argStore and env, so neither may change before the spawn.
    std::vector<std::string> argStore = args;
    std::vector<char*> argv, envp;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // After the open, so that errors share the output's file and position.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + args.front());
    }
}

ChildProcess::~ChildProcess() {
    kill();
}

void ChildProcess::ended(pid_t waited, int status) {
    exit_ = waited == pid_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = -1;
}

bool ChildProcess::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    const pid_t waited = ::waitpid(pid_, &status, WNOHANG);
    if (waited == 0) return true;
    ended(waited, status);
    return false;
}

bool ChildProcess::endsWithin(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    // Asks before looking at the clock, so even a limit of zero notices a child that has ended.
    while (running()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

int ChildProcess::wait() {
    if (pid_ > 0) {
        int status = 0;
        const pid_t waited = ::waitpid(pid_, &status, 0);
        ended(waited, status);
    }
    return exit_;
}

void ChildProcess::kill() {
    // With -1 the system call would signal every process it may reach.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace valtriq::test
