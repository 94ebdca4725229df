/*
 * Gets the login for the plug-in, either from the process environment or from a modal dialog. Both
 * functions say "no answer" with nullopt, so the caller can try one and fall back to the other.
 * The dialog starts from what the caller already knows.
 */
#include "host/Login.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace valtriq::host {

// A variable that is set but empty yields an empty password, not nullopt.
std::optional<std::string> takePasswordFromEnvironment() {
    if (!qEnvironmentVariableIsSet("QZV_PASSWORD")) return std::nullopt;
    std::string password = qEnvironmentVariable("QZV_PASSWORD").toStdString();
    // Programs the host starts later do not inherit it.
    qunsetenv("QZV_PASSWORD");
    return password;
}

// The fields are returned as typed, even when blank; a password already in known is not prefilled.
std::optional<Login> askLogin(const Login& known, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("login"));
    dialog.setWindowTitle(QStringLiteral("QZV - Entrar"));
    // The dialog on the stack owns its layout and fields, so the texts must be copied out before
    // it goes.
    auto* form = new QFormLayout(&dialog);
    auto* database = new QLineEdit(QString::fromStdString(known.databaseName), &dialog);
    database->setObjectName(QStringLiteral("database"));
    database->setMinimumWidth(320);
    auto* user = new QLineEdit(QString::fromStdString(known.userName), &dialog);
    user->setObjectName(QStringLiteral("user"));
    auto* password = new QLineEdit(&dialog);
    password->setObjectName(QStringLiteral("password"));
    password->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Banco de dados"), database);
    form->addRow(QStringLiteral("Usuário"), user);
    form->addRow(QStringLiteral("Senha"), password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Only the password is left to type when both other fields are filled in.
    if (!known.databaseName.empty() && !known.userName.empty()) {
        password->setFocus();
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return Login{database->text().toStdString(), user->text().toStdString(),
                 password->text().toStdString()};
}

}  // namespace valtriq::host
