#pragma once
// The warnings Qt logs while one of these lives, kept for a test to look at (and still
// printed). One at a time: Qt has a single message handler.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace valtriq::test {

class QtWarnings {
  public:
    QtWarnings();
    ~QtWarnings();
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    // The warnings whose text contains `part`.
    QStringList containing(const QString& part) const;

  private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QStringList warnings_;
    QtMessageHandler previous_ = nullptr;
};

}  // namespace valtriq::test
