#pragma once
// The stand-in host in this process with the real plug-in library: a host database, a
// VARENS store database of its own, and a support database whose permission rows decide
// what the user may do.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "host/HostWindow.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/ui/ModalWatcher.h"
#include "tests/ui/WorkbenchHome.h"

namespace valtriq::test {

inline constexpr const char* kGrantSaving =
    "INSERT INTO Propriedade (NOME, VALOR) VALUES ('PERMISSAO_CALCULO', 'DEMO;JOANA')";

class HostFixture {
  public:
    HostFixture() {
        hostDatabase.release();
        varens.release();
    }

    // The host window, shown and active, that hands the plug-in this login.
    host::HostWindow& startHost(host::Login login) {
        window = std::make_unique<host::HostWindow>(
            std::make_unique<host::PluginLibrary>(VALTRIQ_PLUGIN_PATH), std::move(login));
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) ADD_FAILURE() << "host window not active";
        return *window;
    }
    host::HostWindow& startHost(const std::string& user) {
        return startHost(host::Login{hostDatabase.path(), user, "senha"});
    }

    // The menu entry, as a person picks it; then the activation runs from the event loop.
    void pickMenuEntry() {
        window->pluginAction()->trigger();
        settle(300);
    }

    QWidget* workbench() const {
        return window->centralArea()->findChild<QWidget*>(QStringLiteral("TFormPrincipal"));
    }
    template <typename T = QWidget>
    T* control(const char* name) const {
        QWidget* w = workbench();
        return w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    // Attachments to a database other than the fixture's own, by the given user.
    static long long attachments(FixtureDatabase& db, const std::string& user) {
        long long n = 0;
        {
            hostdb::Transaction t(db.connection());
            hostdb::Query q(db.connection(), t);
            q.setSql(
                "SELECT COUNT(*) AS N FROM MON$ATTACHMENTS WHERE "
                "MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$USER = :Usuario");
            q.param("Usuario").setText(user);
            t.start();
            q.open();
            n = q.field("N").asInteger();
            q.close();
            t.commit();
        }
        db.release();
        return n;
    }

    FixtureDatabase hostDatabase{Schema::Store, false, "host.fdb"};
    FixtureDatabase varens{Schema::Store, false, "varens.fdb"};
    WorkbenchHome home{{{"VARENS", varens.path()}}, kGrantSaving};
    ModalWatcher watcher;
    std::unique_ptr<host::HostWindow> window;
};

}  // namespace valtriq::test
