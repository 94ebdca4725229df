#include "host/windows/Login.h"

#include <vector>

#include "host/windows/Resources.h"
#include "platform/Process.h"
#include "platform/WideText.h"
#include "platform/WideTextWindows.h"
#include "platform/Wipe.h"

namespace valtriq::host {

namespace {

// A control's text as UTF-8; the wide copy is wiped (it may be the password).
std::string controlText(HWND dialog, int id) {
    const HWND control = GetDlgItem(dialog, id);
    std::vector<wchar_t> wide(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    GetWindowTextW(control, wide.data(), static_cast<int>(wide.size()));
    std::string text = platform::utf8FromWide(wide.data());
    platform::wipe(wide.data(), wide.size() * sizeof(wchar_t));
    return text;
}

struct Exchange {
    const Login& known;
    std::optional<Login> result;
};

INT_PTR CALLBACK loginProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* exchange = reinterpret_cast<Exchange*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG: {
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            exchange = reinterpret_cast<Exchange*>(lParam);
            SetDlgItemTextW(dialog, VALTRIQ_IDC_DATABASE,
                            platform::wideFromUtf8(exchange->known.databaseName).c_str());
            SetDlgItemTextW(dialog, VALTRIQ_IDC_USER,
                            platform::wideFromUtf8(exchange->known.userName).c_str());
            // With the database and the user known, only the password is left to type.
            if (!exchange->known.databaseName.empty() && !exchange->known.userName.empty()) {
                SetFocus(GetDlgItem(dialog, VALTRIQ_IDC_PASSWORD));
                return FALSE;
            }
            return TRUE;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                    exchange->result.emplace(controlText(dialog, VALTRIQ_IDC_DATABASE),
                                             controlText(dialog, VALTRIQ_IDC_USER),
                                             controlText(dialog, VALTRIQ_IDC_PASSWORD));
                    SetDlgItemTextW(dialog, VALTRIQ_IDC_PASSWORD, L"");
                    EndDialog(dialog, IDOK);
                    return TRUE;
                case IDCANCEL:
                    SetDlgItemTextW(dialog, VALTRIQ_IDC_PASSWORD, L"");
                    EndDialog(dialog, IDCANCEL);
                    return TRUE;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return FALSE;
}

}  // namespace

Login::Login(Login&& other) noexcept
    : databaseName(std::move(other.databaseName)),
      userName(std::move(other.userName)),
      password(std::move(other.password)) {
    other.password.clear();
}

Login& Login::operator=(Login&& other) noexcept {
    if (this != &other) {
        platform::wipe(password.data(), password.size());
        databaseName = std::move(other.databaseName);
        userName = std::move(other.userName);
        password = std::move(other.password);
        other.password.clear();
    }
    return *this;
}

Login::~Login() {
    platform::wipe(password.data(), password.size());
}

std::optional<std::string> takePasswordFromEnvironment() {
    std::optional<std::string> password = platform::environmentText("QZV_PASSWORD");
    if (!password) return std::nullopt;
    // Programs the host starts later do not inherit it: an empty value takes it out of the C
    // runtime's copy and the process's own.
    _wputenv_s(L"QZV_PASSWORD", L"");
    return password;
}

std::optional<Login> askLogin(const Login& known, HWND owner) {
    Exchange exchange{known, std::nullopt};
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(VALTRIQ_IDD_LOGIN), owner,
                    &loginProc, reinterpret_cast<LPARAM>(&exchange));
    return std::move(exchange.result);
}

}  // namespace valtriq::host
