#include "tests/support/PrivateServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

namespace valtriq::test {

namespace fs = std::filesystem;

namespace {

// Where the Debian packages put the server and the engine's files.
constexpr const char* kServerProgram = "/usr/sbin/firebird";
constexpr const char* kFirebirdRoot = "/usr/lib/x86_64-linux-gnu/firebird/3.0";

// The port field stays 0 at bind, which asks the kernel to pick an unused port; getsockname then
// reads the number back.
int freePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) throw std::runtime_error("no socket for a free port");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(s);
        throw std::runtime_error("no free port");
    }
    ::close(s);
    return ntohs(address.sin_port);
}

// A plain TCP connect is the whole probe: it shows that something listens on the port, without
// logging in.
bool answers(int port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(s);
    return ok;
}

std::string randomPassword() {
    // The 56 characters include no quote, so the password can stand inside a quoted SQL string;
    // the "- 1" keeps the array's closing null from being picked.
    static constexpr char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
    std::random_device device;
    std::string password;
    for (int i = 0; i < 20; ++i) password += kLetters[device() % (sizeof kLetters - 1)];
    return password;
}

// Runs isql-fb embedded with the server's root, so that it works on the server's own
// security database; the script comes from a file, so no secret is on a command line.
void isql(const fs::path& root, const std::string& script, const std::string& database) {
    const fs::path file = root / "script.sql";
    std::ofstream(file) << script;
    const std::string command =
        "FIREBIRD='" + root.string() + "' FIREBIRD_LOCK='" + (root / "lock").string() +
        "' isql-fb -q -b" + (database.empty() ? "" : " -u SYSDBA '" + database + "'") + " -i '" +
        file.string() + "' >'" + (root / "isql.log").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    fs::remove(file);
    if (status != 0)
        throw std::runtime_error("isql-fb failed for the private server: " +
                                 readFile(root / "isql.log"));
}

}  // namespace

PrivateServer::PrivateServer() : password_(randomPassword()), port_(freePort()) {
    makeRoot();
    start();
}

PrivateServer::~PrivateServer() {
    if (pid_ <= 0) return;
    // A server still waiting on a client's attachment may not end on a request: after a few
    // seconds it is killed, so that a test never hangs on its own server.
    ::kill(pid_, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    kill();
}

fs::path PrivateServer::lockFolder() const {
    return root_.path() / "lock";
}

void PrivateServer::makeRoot() {
    const fs::path root = root_.path();
    fs::create_directories(lockFolder());
    for (const char* folder : {"plugins", "intl"})
        fs::copy(fs::path(kFirebirdRoot) / folder, root / folder, fs::copy_options::recursive);
    for (const char* file : {"firebird.msg", "plugins.conf", "fbtrace.conf"})
        fs::copy(fs::path(kFirebirdRoot) / file, root / file);
    const std::string security = (root / "security3.fdb").string();
    std::ofstream(root / "firebird.conf")
        << "RemoteServicePort = " << port_ << "\nRemoteBindAddress = 127.0.0.1\n"
        << "SecurityDatabase = " << security << "\nUdfAccess = None\n";
    std::ofstream(root / "databases.conf") << "";
    isql(root, "CREATE DATABASE '" + security + "';\n", "");
    isql(root,
         "CREATE USER " + user_ + " PASSWORD '" + password_ + "' USING PLUGIN Srp;\nCOMMIT;\n",
         security);
}

std::string PrivateServer::path(const std::string& file) const {
    return "127.0.0.1/" + std::to_string(port_) + ":" + file;
}

void PrivateServer::start() {
    if (pid_ > 0) return;
    const std::string log = (root_.path() / "server.log").string();
    // Everything the child needs is made before the fork: after it, only calls that are
    // safe in a copy of a process with threads.
    // Its lock files in a folder of its own: a server killed while it held one of
    // Firebird's mutexes leaves no other Firebird process of the machine waiting on it.
    std::vector<std::string> environment{"FIREBIRD=" + root_.path().string(),
                                         "FIREBIRD_LOCK=" + lockFolder().string()};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view variable(*e);
        if (variable.rfind("FIREBIRD=", 0) != 0 && variable.rfind("FIREBIRD_LOCK=", 0) != 0)
            environment.emplace_back(*e);
    }
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = kServerProgram;
    std::string name = "firebird";
    char* argv[] = {name.data(), nullptr};
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("cannot start the private server");
    if (pid == 0) {
        ::setsid();
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) ::_exit(126);
        ::execve(program.c_str(), argv, envp.data());
        ::_exit(127);
    }
    pid_ = pid;
    for (int i = 0; i < 200; ++i) {
        if (answers(port_)) return;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error("the private server ended at once: " + readFile(log));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    throw std::runtime_error("the private server does not answer on its port");
}

void PrivateServer::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

void PrivateServer::restart() {
    kill();
    start();
}

}  // namespace valtriq::test
