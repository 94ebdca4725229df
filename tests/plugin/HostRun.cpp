/*
 * Starts the host as a child process, blocks until it ends or is killed, and hands back its exit
 * code and buffered output.
 */
#include "tests/plugin/HostRun.h"

#include <QProcess>

namespace valtriq::test {

HostRun runHost(const QString& database, const QProcessEnvironment& environment,
                const QStringList& options, std::chrono::milliseconds limit) {
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) env.insert(name, environment.value(name));
    // Set after the caller's variables, so it wins even if they name another platform.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    host.setProcessEnvironment(env);
    host.start(VALTRIQ_HOST_PATH, QStringList{"--plugin", VALTRIQ_PLUGIN_PATH, "--database",
                                              database, "--user", "DEMO"} +
                                      options);
    HostRun r;
    // Also false when the program fails to start, so -1 with empty texts covers both cases.
    if (!host.waitForFinished(static_cast<int>(limit.count()))) {
        host.kill();
        // Reaps the killed process before QProcess is destroyed.
        host.waitForFinished();
        return r;
    }
    r.exitCode = host.exitCode();
    r.out = QString::fromUtf8(host.readAllStandardOutput());
    r.err = QString::fromUtf8(host.readAllStandardError());
    return r;
}

}  // namespace valtriq::test
