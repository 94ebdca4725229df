#pragma once
// What the Windows host hands the plug-in: the database and the login. The password comes
// from the environment (QZV_PASSWORD, removed once read) or the login dialog, never from the
// command line, and is only passed on to CallProc; the host's copy is wiped when it goes.

#include <windows.h>

#include <optional>
#include <string>

namespace valtriq::host {

struct Login {
    std::string databaseName;  // UTF-8
    std::string userName;
    std::string password;

    Login() = default;
    Login(std::string database, std::string user, std::string secret)
        : databaseName(std::move(database)),
          userName(std::move(user)),
          password(std::move(secret)) {}
    Login(Login&& other) noexcept;
    Login& operator=(Login&& other) noexcept;
    Login(const Login&) = delete;
    Login& operator=(const Login&) = delete;
    ~Login();
};

// Takes QZV_PASSWORD out of the environment (read wide, as UTF-8); nullopt when it is not set.
std::optional<std::string> takePasswordFromEnvironment();

// The login dialog ("QZV - Entrar", a template of the executable's resources): the database
// and the user filled in from what is known, the password typed; nullopt when the user
// cancels. Modal over the owner (none: on its own).
std::optional<Login> askLogin(const Login& known, HWND owner);

}  // namespace valtriq::host
