#include "ui/windows/WinInteraction.h"

#include <commdlg.h>

#include <algorithm>
#include <filesystem>

#include "controls/TextQuery.h"
#include "model/ButtonRoles.h"
#include "platform/WideTextWindows.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/WinView.h"

namespace valtriq::win {

namespace {

constexpr int kMostMessages = 500;  // per pump: a window that keeps posting cannot hold it

bool isUserInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK) || message == WM_INPUT ||
           message == WM_CONTEXTMENU;
}

// The nearest folder that is there: a choice started in a folder not made yet starts in its
// parent, not in a file named after it.
std::wstring startingFolder(const std::string& folder) {
    if (folder.empty()) return {};
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(platform::wideFromUtf8(folder), ec);
    while (!p.empty() && !std::filesystem::is_directory(p, ec)) {
        if (p.parent_path() == p) return {};
        p = p.parent_path();
    }
    return p.wstring();
}

// "Planilhas (*.xlsx *.xls)" as Windows takes a filter: the text, then "*.xlsx;*.xls".
std::wstring filterOf(const std::vector<std::string>& filters) {
    std::wstring all;
    for (const std::string& f : filters) {
        const std::wstring text = wide(f);
        std::wstring patterns = L"*.*";
        const auto open = text.rfind(L'(');
        const auto close = text.rfind(L')');
        if (open != std::wstring::npos && close != std::wstring::npos && close > open) {
            patterns = text.substr(open + 1, close - open - 1);
            std::replace(patterns.begin(), patterns.end(), L' ', L';');
        }
        all += text;
        all += L'\0';
        all += patterns;
        all += L'\0';
    }
    all += L'\0';
    return all;
}

}  // namespace

void WinInteraction::addView(WinView& view) {
    views_.push_back(&view);
    view.waitCursor = waiting_;
    view.onInput = [this] { inputArrived(); };
}

void WinInteraction::removeView(WinView& view) {
    view.onInput = nullptr;
    views_.erase(std::remove(views_.begin(), views_.end(), &view), views_.end());
}

HWND WinInteraction::front() const {
    if (!dialogs_.empty()) return dialogs_.back();
    return owner_ != nullptr ? GetAncestor(owner_, GA_ROOT) : nullptr;
}

void WinInteraction::inputArrived() {
    sinceProcessed_ = Clock::now();
    unpainted_ = true;
}

bool WinInteraction::within(Clock::time_point since) const {
    return repaintInterval_.count() > 0 && since != Clock::time_point{} &&
           Clock::now() - since < repaintInterval_;
}

Answer WinInteraction::showMessage(const Message& message) {
    // The wait cursor must not stand over the box's buttons.
    const bool wasWaiting = waiting_;
    if (wasWaiting) setWaitCursor(false);
    const Refreshes::NestedLoop nested(refreshes_);
    const Answer answer = showMessageBox(front(), message);
    if (wasWaiting) setWaitCursor(true);
    return answer;
}

void WinInteraction::beep(int type) {
    MessageBeep(static_cast<UINT>(type));
}

void WinInteraction::setWaitCursor(bool wait) {
    if (wait == waiting_) return;
    waiting_ = wait;
    for (WinView* v : views_) v->waitCursor = wait;
    SetCursor(LoadCursorW(nullptr, wait ? IDC_WAIT : IDC_ARROW));
    // An operation that shows the wait cursor may take long: when nothing has been painted
    // since the input that started it, what it writes next is painted at once.
    if (wait && unpainted_) {
        sinceProcessed_ = {};
        sincePolled_ = {};
    }
}

void WinInteraction::processPendingMessages() {
    if (within(sinceProcessed_)) return;
    const Refreshes::NestedLoop nested(refreshes_);
    // Everything but the user's input, which waits in the queue for the operation's end.
    static constexpr UINT kRanges[][2] = {{0, WM_NCMOUSEMOVE - 1},
                                          {WM_NCXBUTTONDBLCLK + 1, WM_KEYFIRST - 1},
                                          {WM_KEYLAST + 1, WM_MOUSEFIRST - 1},
                                          {WM_MOUSELAST + 1, 0xFFFFFFFF}};
    MSG msg;
    for (int n = 0; n < kMostMessages;) {
        bool any = false;
        for (const auto& range : kRanges) {
            if (!PeekMessageW(&msg, nullptr, range[0], range[1], PM_REMOVE)) continue;
            any = true;
            ++n;
            if (msg.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                n = kMostMessages;
                break;
            }
            if (isUserInput(msg.message)) continue;  // WM_INPUT, WM_CONTEXTMENU: dropped
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (!any) break;
    }
    sinceProcessed_ = Clock::now();
    unpainted_ = false;
}

bool WinInteraction::isStopButton(HWND window) const {
    for (const WinView* v : views_) {
        const std::string* name = v->controlOf(window);
        if (name == nullptr || *name != kStopButton) continue;
        if (!IsWindowVisible(window) || !IsWindowEnabled(window)) return false;
        return GetAncestor(window, GA_ROOT) == front();
    }
    return false;
}

bool WinInteraction::stopRequested() {
    // A run asks between two of its rows, and a row is quicker than painting the window its
    // load and save changed: the input that waits is delivered once the interval has passed.
    if (within(sincePolled_)) return false;
    const Refreshes::NestedLoop nested(refreshes_);
    bool stop = false;
    MSG msg;
    for (int n = 0; n < kMostMessages && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++n) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (isUserInput(msg.message)) {
            const bool press = msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONUP;
            if (!press || !isStopButton(msg.hwnd)) continue;  // dropped
            if (msg.message == WM_LBUTTONUP) {
                RECT r{};
                GetClientRect(msg.hwnd, &r);
                const POINT at{static_cast<short>(LOWORD(msg.lParam)),
                               static_cast<short>(HIWORD(msg.lParam))};
                stop = stop || PtInRect(&r, at) != FALSE;
            }
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    sincePolled_ = Clock::now();
    unpainted_ = false;  // the poll painted what was pending
    return stop;
}

std::optional<std::string> WinInteraction::chooseFile(const FileChoice& choice, bool save) {
    std::wstring file(32768, L'\0');
    const std::wstring proposed = wide(choice.proposedName);
    std::copy(proposed.begin(), proposed.begin() + std::min<std::size_t>(proposed.size(), 32000),
              file.begin());
    const std::wstring filter = filterOf(choice.filters);
    const std::wstring folder = startingFolder(choice.folder);
    const std::wstring title = wide(choice.title);
    const std::wstring extension = wide(choice.defaultExtension);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = front();
    ofn.lpstrFilter = choice.filters.empty() ? nullptr : filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    ofn.lpstrTitle = title.empty() ? nullptr : title.c_str();
    ofn.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    const bool wasWaiting = waiting_;
    if (wasWaiting) setWaitCursor(false);
    const Refreshes::NestedLoop nested(refreshes_);
    const BOOL chosen = save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
    if (wasWaiting) setWaitCursor(true);
    if (!chosen) return std::nullopt;
    return utf8(std::wstring(file.c_str()));
}

std::optional<std::string> WinInteraction::chooseFileToOpen(const FileChoice& choice) {
    return chooseFile(choice, false);
}

std::optional<std::string> WinInteraction::chooseFileToSave(const FileChoice& choice) {
    return chooseFile(choice, true);
}

std::optional<std::string> WinInteraction::askText(const TextQuery& query) {
    // A small window model of its own, shown as the model's dialogs are.
    using namespace controls::textquery;
    Window box(table());
    box.caption = query.caption;
    box.setText(lblPrompt, query.prompt);
    box.setText(eTexto, query.initial);
    box.onKeyPress(eTexto, [&box](Key& key) {
        if (key.code == Key::Enter) {
            key.discard();
            box.closeModal(Answer::Ok);
        }
    });
    box.setFocus(eTexto);
    if (showModal(box) != Answer::Ok) return std::nullopt;
    return box.text(eTexto);
}

std::optional<int> WinInteraction::popupMenu(const PopupMenu& menu) {
    HWND anchor = nullptr;
    const HWND in = front();
    for (const WinView* v : views_) {
        HWND w = v->window(menu.anchor);
        if (w != nullptr && GetAncestor(w, GA_ROOT) == in) anchor = w;
    }
    HMENU popup = CreatePopupMenu();
    for (std::size_t i = 0; i < menu.items.size(); ++i)
        AppendMenuW(popup, MF_STRING, i + 1, wide(menu.items[i]).c_str());
    POINT at{};
    if (anchor != nullptr) {
        RECT r{};
        GetWindowRect(anchor, &r);
        at = {r.left, r.bottom};
    } else {
        GetCursorPos(&at);
    }
    const Refreshes::NestedLoop nested(refreshes_);
    const int chosen = static_cast<int>(
        TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN, at.x,
                       at.y, 0, in, nullptr));
    DestroyMenu(popup);
    if (chosen <= 0) return std::nullopt;
    return chosen - 1;
}

}  // namespace valtriq::win
