#include "tests/ui/QtWarnings.h"

namespace valtriq::test {

namespace {
// Qt's handler is a plain function: it reaches the collector that installed it here.
QtWarnings* active = nullptr;
}  // namespace

QtWarnings::QtWarnings() {
    active = this;
    previous_ = qInstallMessageHandler(&QtWarnings::handle);
}

QtWarnings::~QtWarnings() {
    qInstallMessageHandler(previous_);
    active = nullptr;
}

QStringList QtWarnings::containing(const QString& part) const {
    return warnings_.filter(part);
}

void QtWarnings::handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (active && type == QtWarningMsg) active->warnings_ << text;
    if (active && active->previous_) active->previous_(type, context, text);
}

}  // namespace valtriq::test
