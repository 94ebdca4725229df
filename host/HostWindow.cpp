#include "host/HostWindow.h"

#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>

#include "host/LibOpenNotices.h"

namespace valtriq::host {

namespace {

// The plug-in names its icons by index; the host has a small set of its own.
QIcon iconFor(int index) {
    const QStyle::StandardPixmap icons[] = {QStyle::SP_FileIcon, QStyle::SP_FileDialogDetailedView,
                                            QStyle::SP_DirIcon};
    const int i = index >= 0 && index < 3 ? index : 0;
    return QApplication::style()->standardIcon(icons[i]);
}

}  // namespace

HostWindow::HostWindow(std::unique_ptr<PluginLibrary> plugin, Login login)
    : plugin_(std::move(plugin)), login_(std::move(login)) {
    setObjectName(QStringLiteral("qzvHost"));
    setWindowTitle(QStringLiteral("QZV"));
    area_ = new QWidget(this);
    area_->setObjectName(QStringLiteral("hostArea"));
    setCentralWidget(area_);
    // A menu bar would show a title's icon instead of its text: the category keeps its
    // text, the entry gets its icon.
    QMenu* menu = menuBar()->addMenu(plugin_->category());
    menu->setObjectName(QStringLiteral("pluginCategory"));
    pluginAction_ = menu->addAction(iconFor(plugin_->selectIcon()), plugin_->description());
    pluginAction_->setObjectName(QStringLiteral("pluginEntry"));
    connect(pluginAction_, &QAction::triggered, this, [this] { openPlugin(); });
    statusBar()->showMessage(QStringLiteral("Banco de dados: ") +
                             QString::fromStdString(login_.databaseName));
    resize(1040, 820);
}

void HostWindow::openPlugin() {
    const std::size_t heard = libOpenNotices().size();
    // The parent window handle is the native window id of the central area.
    plugin_->callProc(kCaption, static_cast<uintptr_t>(area_->winId()), kLibId, login_.databaseName,
                      login_.userName, login_.password);
    const auto notices = libOpenNotices();
    if (notices.size() > heard)
        statusBar()->showMessage(
            QStringLiteral("%1 aberto (LibId %2)").arg(plugin_->description()).arg(notices.back()));
}

}  // namespace valtriq::host
