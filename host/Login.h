#pragma once
// What the host hands the plug-in: the database and the login. The password comes from
// the environment (QZV_PASSWORD, removed once read) or a prompt, never from the command
// line, and is only passed on to CallProc.

#include <optional>
#include <string>

#include <QWidget>

namespace valtriq::host {

struct Login {
    std::string databaseName;
    std::string userName;
    std::string password;
};

// Takes QZV_PASSWORD out of the environment; nullopt when it is not set.
std::optional<std::string> takePasswordFromEnvironment();

// Asks for what is missing in a small dialog; nullopt when the user cancels.
std::optional<Login> askLogin(const Login& known, QWidget* parent);

}  // namespace valtriq::host
