#pragma once
// qzv-host run as a program, offscreen, with the plug-in open on a store database as DEMO:
// what it printed and how it ended.

#include <chrono>

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace valtriq::test {

struct HostRun {
    int exitCode = -1;  // stays -1 when the host did not end in time
    QString out;
    QString err;
};

// The host on `database`, the variables of `environment` set over the test's own, and the
// host's `options` after the login. A host that has not ended within `limit` is killed.
HostRun runHost(const QString& database, const QProcessEnvironment& environment,
                const QStringList& options, std::chrono::milliseconds limit);

}  // namespace valtriq::test
