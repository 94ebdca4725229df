// Start-up of the host to the workbench shown: qzv-host started as a program, the plug-in
// opened from its menu entry at start (--exit-when-shown), on the demo data set as user
// DEMO, until the workbench has been shown, activated and painted. Beside it the floor
// (suffix _EmptyWindow): a program that only shows an empty Qt main window of the host's
// size until it is painted. Both offscreen; maxRssMB is the program's peak memory.
//
//   bench_host_startup --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/DemoFolder.h"

extern char** environ;

namespace {

using namespace valtriq::bench;

struct Ended {
    int status = -1;
    long maxRssKb = 0;
};

// Runs a program with the environment given on top of this one's; its output goes nowhere.
Ended run(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<std::string> environment = env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string key = entry.substr(0, entry.find('='));
        bool overridden = false;
        for (const std::string& own : env) overridden |= own.rfind(key + "=", 0) == 0;
        if (!overridden) environment.push_back(entry);
    }
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    Ended ended;
    if (spawned != 0) return ended;
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ended.maxRssKb = usage.ru_maxrss;
    return ended;
}

void measure(benchmark::State& s, const std::vector<std::string>& args,
             const std::vector<std::string>& env) {
    long rss = 0;
    for (auto _ : s) {
        const Ended e = run(args, env);
        if (e.status != 0) {
            s.SkipWithError(("the program ended with status " + std::to_string(e.status)).c_str());
            return;
        }
        rss = std::max(rss, e.maxRssKb);
    }
    s.counters["maxRssMB"] = static_cast<double>(rss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const DemoFolder demo;
    const std::string home = std::filesystem::path(demo.dbConfig()).parent_path().string();
    const std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen", "QZV_HOME=" + home,
                                       "QZV_PASSWORD=demo"};
    const std::vector<std::string> host{
        VALTRIQ_HOST_PATH, "--plugin", VALTRIQ_PLUGIN_PATH, "--database", demo.store("VARENS"),
        "--user",          "DEMO",     "--exit-when-shown"};
    const std::vector<std::string> floor{VALTRIQ_EMPTY_WINDOW_PATH};
    benchmark::RegisterBenchmark("HostStartUp", [&](benchmark::State& s) { measure(s, host, env); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("HostStartUp_EmptyWindow",
                                 [&](benchmark::State& s) { measure(s, floor, env); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
