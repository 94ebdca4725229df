// qzv-host: a small program in the ERP host's place. It loads the plug-in by path, lists
// it in its menu and opens it with the database and login it was given.
//
//   qzv-host [--plugin PATH] [--database DB] [--user NAME] [--open | --exit-when-shown]
//            [--screenshot FILE [--type CODE | --import SHEET [--simulate FILE
//            [--progress FILE]]]]
//
// The password is read from the environment variable QZV_PASSWORD or asked for in a login
// dialog; it is never a command-line argument. --screenshot runs without a display when
// there is none (offscreen), opens the workbench, writes a PNG of the host window, exits.
// With --import the picture is of the batch list window once the sheet is imported;
// --simulate then runs the list without writing and pictures its result. --exit-when-shown
// opens the workbench as --open does and exits once it is shown (start-up timing).

#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include "host/BatchScreenshots.h"
#include "host/HostWindow.h"
#include "host/Login.h"
#include "host/OpenAndExit.h"
#include "host/Screenshot.h"

namespace {

bool hasArgument(int argc, char** argv, const char* name) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return true;
    return false;
}

// Qt takes "-plugin"/"--plugin" for its own generic plug-ins, so the host's option is
// taken out of the arguments before Qt sees them.
QString takePluginArgument(int& argc, char** argv) {
    QString path;
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--plugin") == 0 && i + 1 < argc) {
            path = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strncmp(argv[i], "--plugin=", 9) == 0) {
            path = QString::fromLocal8Bit(argv[i] + 9);
        } else {
            argv[out++] = argv[i];
        }
    }
    argc = out;
    argv[argc] = nullptr;
    return path;
}

bool interactive() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QString defaultPluginPath() {
    const QDir here(QCoreApplication::applicationDirPath());
    // Installed beside the host; in the build tree the plug-in has a folder of its own.
    for (const QString& candidate : {here.filePath(QStringLiteral("libvaltriq.so")),
                                     here.filePath(QStringLiteral("../plugin/libvaltriq.so"))})
        if (QFileInfo::exists(candidate)) return QFileInfo(candidate).absoluteFilePath();
    return here.filePath(QStringLiteral("libvaltriq.so"));
}

}  // namespace

int main(int argc, char** argv) {
    if (hasArgument(argc, argv, "--screenshot") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString pluginArgument = takePluginArgument(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qzv-host"));

    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Stand-in QZV host for the Valtriq plug-in.\n"
                       "--plugin PATH: the plug-in library (default: beside the host)."));
    options.addHelpOption();
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("Host database (server:path or a path)."),
                                      QStringLiteral("DB"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Login name."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption open(QStringLiteral("open"),
                                  QStringLiteral("Open the plug-in at start."));
    const QCommandLineOption exitWhenShown(
        QStringLiteral("exit-when-shown"),
        QStringLiteral("Open the plug-in at start and exit once its window is shown, activated "
                       "and painted (status 0 when it opened without a message)."));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Open the plug-in, write a PNG of the host window, exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption typeCode(
        QStringLiteral("type"),
        QStringLiteral("With --screenshot: type this product code and Enter before the picture."),
        QStringLiteral("CODE"));
    const QCommandLineOption importSheet(
        QStringLiteral("import"),
        QStringLiteral("With --screenshot: \"Automático\", import this sheet with the layout "
                       "beside dbconfig.ini; the picture is of the batch list window."),
        QStringLiteral("SHEET"));
    const QCommandLineOption simulate(
        QStringLiteral("simulate"),
        QStringLiteral("With --import: run the list as \"Simular\" (nothing is written) and "
                       "write a PNG of the result window."),
        QStringLiteral("FILE"));
    const QCommandLineOption progress(
        QStringLiteral("progress"),
        QStringLiteral("With --simulate: a PNG of the host window once the first row is done."),
        QStringLiteral("FILE"));
    options.addOptions({database, user, open, exitWhenShown, screenshot, typeCode, importSheet,
                        simulate, progress});
    options.process(app);
    if ((options.isSet(importSheet) && (!options.isSet(screenshot) || options.isSet(typeCode))) ||
        (options.isSet(simulate) && !options.isSet(importSheet)) ||
        (options.isSet(progress) && !options.isSet(simulate)) ||
        (options.isSet(exitWhenShown) && options.isSet(screenshot))) {
        std::fprintf(stderr,
                     "qzv-host: --import goes with --screenshot (not --type), --simulate with "
                     "--import, --progress with --simulate; --exit-when-shown goes without "
                     "--screenshot\n");
        return 2;
    }

    valtriq::host::Login login{
        options.value(database).toStdString(), options.value(user).toStdString(), {}};
    if (auto password = valtriq::host::takePasswordFromEnvironment()) {
        login.password = std::move(*password);
    } else if (interactive()) {
        auto asked = valtriq::host::askLogin(login, nullptr);
        if (!asked) return 1;
        login = std::move(*asked);
    }  // offscreen without a password: embedded database files ask for none

    std::unique_ptr<valtriq::host::PluginLibrary> library;
    try {
        const QString path = pluginArgument.isEmpty() ? defaultPluginPath() : pluginArgument;
        library = std::make_unique<valtriq::host::PluginLibrary>(path.toStdString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qzv-host: %s\n", e.what());
        return 2;
    }
    valtriq::host::HostWindow window(std::move(library), std::move(login));
    window.show();
    if (options.isSet(importSheet))
        return valtriq::host::takeBatchScreenshots(
            window, {options.value(importSheet), options.value(screenshot), options.value(simulate),
                     options.value(progress)});
    if (options.isSet(screenshot))
        return valtriq::host::takeScreenshot(window, options.value(screenshot),
                                             options.value(typeCode));
    if (options.isSet(exitWhenShown)) return valtriq::host::openAndExitWhenShown(window);
    if (options.isSet(open)) QTimer::singleShot(0, &window, [&window] { window.openPlugin(); });
    return QApplication::exec();
}
