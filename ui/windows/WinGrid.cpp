#include "ui/windows/WinGrid.h"

#include <windows.h>

#include <commctrl.h>  // after windows.h

#include <algorithm>

#include "ui/windows/WinControls.h"

namespace valtriq::win {

namespace {

constexpr UINT kEditDone = WM_APP + 0x31;
constexpr UINT kShowCurrent = WM_APP + 0x32;
constexpr int kDefaultColumnWidth = 90;

}  // namespace

GridView::GridView(Window& window, std::string name, HWND list, Scale scale)
    : window_(window),
      name_(std::move(name)),
      source_(window.grid(name_)),
      list_(list),
      scale_(scale) {
    source_.addObserver(this);
    showColumns();
    showCount();
    showCurrentRow();
}

GridView::~GridView() {
    source_.removeObserver(this);
    if (editor_ != nullptr && IsWindow(editor_)) DestroyWindow(editor_);
}

void GridView::setScale(Scale scale) {
    scale_ = scale;
    showColumns();
}

int GridView::columnAt(int listColumn) const {
    if (listColumn < 0 || listColumn >= static_cast<int>(columns_.size())) return -1;
    return columns_[static_cast<std::size_t>(listColumn)];
}

void GridView::showColumns() {
    SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
    while (SendMessageW(list_, LVM_DELETECOLUMN, 0, 0) != FALSE) {
    }
    columns_.clear();
    const HDC dc = GetDC(list_);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(list_, WM_GETFONT, 0, 0)));
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(list_, dc);
    for (int c = 0; c < source_.columnCount(); ++c) {
        if (!source_.columnVisible(c)) continue;
        std::wstring title = wide(source_.columnTitle(c));
        const int chars = source_.columnWidth(c);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = title.data();
        column.cx =
            chars > 0 ? chars * tm.tmAveCharWidth + scale_.px(12) : scale_.px(kDefaultColumnWidth);
        column.iSubItem = static_cast<int>(columns_.size());
        SendMessageW(list_, LVM_INSERTCOLUMNW, columns_.size(), reinterpret_cast<LPARAM>(&column));
        columns_.push_back(c);
    }
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_, nullptr, TRUE);
}

void GridView::showCount() {
    SendMessageW(list_, LVM_SETITEMCOUNT, static_cast<WPARAM>(source_.rowCount()), LVSICF_NOSCROLL);
    InvalidateRect(list_, nullptr, FALSE);
}

void GridView::showCurrentRow() {
    const int row = source_.currentRow();
    if (row < 0 || row >= source_.rowCount()) return;
    const int now = static_cast<int>(
        SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    if (now == row) return;
    ++mirroring_;
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&state));
    SendMessageW(list_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    --mirroring_;
}

void GridView::gridReset() {
    if (editor_ != nullptr) endEdit(false);
    showColumns();
    showCount();
    showCurrentRow();
}

void GridView::gridRowsInserted(int, int) {
    showCount();
}

void GridView::gridRowsRemoved(int, int) {
    if (editor_ != nullptr) endEdit(false);
    showCount();
}

void GridView::gridRowChanged(int row) {
    if (row < 0 || row >= source_.rowCount()) return;
    SendMessageW(list_, LVM_REDRAWITEMS, static_cast<WPARAM>(row), row);
}

void GridView::gridColumnsChanged() {
    showColumns();
}

void GridView::gridCurrentRowChanged(int) {
    // Shown once when the list next waits: a list filled row by row moves to its last row
    // once, not at every row.
    if (currentPending_) return;
    currentPending_ = true;
    PostMessageW(list_, kShowCurrent, 0, 0);
}

bool GridView::editable(int row, int column) const {
    return column >= 0 && row >= 0 && row < source_.rowCount() && !window_[name_].readOnly &&
           !source_.cellReadOnly(row, column);
}

void GridView::beginEdit(int row, int listColumn, const std::wstring& text, bool typedText) {
    const int column = columnAt(listColumn);
    if (!editable(row, column) || editor_ != nullptr) return;
    RECT cell{};
    cell.top = listColumn;
    cell.left = LVIR_LABEL;
    SendMessageW(list_, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&cell));
    if (listColumn == 0) {  // the first column's rectangle is the whole row
        cell.right = cell.left + static_cast<int>(SendMessageW(list_, LVM_GETCOLUMNWIDTH, 0, 0));
    }
    editRow_ = row;
    editColumn_ = column;
    lastColumn_ = listColumn;
    editor_ = CreateWindowExW(0, WC_EDITW, text.c_str(),
                              WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, cell.left,
                              cell.top, cell.right - cell.left, cell.bottom - cell.top, list_,
                              nullptr, viewModule(), nullptr);
    SendMessageW(editor_, WM_SETFONT, SendMessageW(list_, WM_GETFONT, 0, 0), FALSE);
    SetWindowSubclass(editor_, editorProc, 1, reinterpret_cast<DWORD_PTR>(this));
    SetFocus(editor_);
    const auto end = static_cast<WPARAM>(text.size());
    if (typedText) {
        SendMessageW(editor_, EM_SETSEL, end, static_cast<LPARAM>(end));
    } else {
        SendMessageW(editor_, EM_SETSEL, 0, -1);
    }
}

void GridView::startTyping(const std::wstring& text) {
    const int row = source_.currentRow();
    int listColumn = lastColumn_;
    // The first column that takes text, from the one last worked in.
    while (listColumn < static_cast<int>(columns_.size()) && !editable(row, columnAt(listColumn)))
        ++listColumn;
    if (listColumn >= static_cast<int>(columns_.size())) return;
    beginEdit(row, listColumn, text, true);
}

void GridView::endEdit(bool keep) {
    if (editor_ == nullptr || editKept_) return;
    edited_ = windowText(editor_);
    editKept_ = keep;
    ShowWindow(editor_, SW_HIDE);
    // The editor goes, and the model hears of the edit, once the editor's own message is done.
    PostMessageW(list_, kEditDone, 0, 0);
    if (!keep) editKept_ = false;
}

LRESULT CALLBACK GridView::editorProc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR id,
                                      DWORD_PTR ref) {
    auto* grid = reinterpret_cast<GridView*>(ref);
    switch (m) {
        case WM_GETDLGCODE:
            return DLGC_WANTALLKEYS | DefSubclassProc(h, m, w, l);
        case WM_KEYDOWN:
            if (w == VK_RETURN || w == VK_TAB) {
                grid->endEdit(true);
                return 0;
            }
            if (w == VK_ESCAPE) {
                grid->endEdit(false);
                SetFocus(grid->list_);
                return 0;
            }
            break;
        case WM_CHAR:
            if (w == L'\r' || w == L'\t' || w == 0x1B) return 0;
            break;
        case WM_KILLFOCUS:
            if (IsWindowVisible(h)) grid->endEdit(true);
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(h, editorProc, id);
            break;
        default:
            break;
    }
    return DefSubclassProc(h, m, w, l);
}

LRESULT GridView::listMessage(UINT message, WPARAM wParam, LPARAM, bool& handled) {
    if (message == kShowCurrent) {
        currentPending_ = false;
        showCurrentRow();
        handled = true;
        return 0;
    }
    if (message == kEditDone) {
        handled = true;
        if (editor_ == nullptr) return 0;
        const bool keep = editKept_;
        const std::wstring text = edited_;
        const int row = editRow_;
        const int column = editColumn_;
        DestroyWindow(editor_);
        editor_ = nullptr;
        editKept_ = false;
        if (GetFocus() == nullptr) SetFocus(list_);
        if (keep && row < source_.rowCount() && utf8(text) != source_.cellText(row, column))
            window_.userCellText(name_, row, column, utf8(text));
        return 0;
    }
    if (message == WM_KEYDOWN && wParam == VK_F2) {
        const int row = source_.currentRow();
        if (row >= 0) {
            int listColumn = lastColumn_;
            while (listColumn < static_cast<int>(columns_.size()) &&
                   !editable(row, columnAt(listColumn)))
                ++listColumn;
            if (listColumn < static_cast<int>(columns_.size()))
                beginEdit(row, listColumn, wide(source_.cellText(row, columnAt(listColumn))),
                          false);
        }
        handled = true;
        return 0;
    }
    return 0;
}

LRESULT GridView::notify(const NMHDR* header, bool& handled) {
    switch (header->code) {
        case LVN_GETDISPINFOW: {
            auto* info = reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(header));
            const int column = columnAt(info->item.iSubItem);
            if ((info->item.mask & LVIF_TEXT) != 0 && info->item.cchTextMax > 0) {
                cell_ = column >= 0 && info->item.iItem < source_.rowCount()
                            ? wide(source_.cellText(info->item.iItem, column))
                            : std::wstring();
                lstrcpynW(info->item.pszText, cell_.c_str(), info->item.cchTextMax);
            }
            handled = true;
            return 0;
        }
        case NM_CUSTOMDRAW: {
            auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(const_cast<NMHDR*>(header));
            handled = true;
            switch (draw->nmcd.dwDrawStage) {
                case CDDS_PREPAINT:
                    return CDRF_NOTIFYITEMDRAW;
                case CDDS_ITEMPREPAINT:
                    return CDRF_NOTIFYSUBITEMDRAW;
                case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
                    const int row = static_cast<int>(draw->nmcd.dwItemSpec);
                    const int column = columnAt(draw->iSubItem);
                    const int colour = column >= 0 && row < source_.rowCount()
                                           ? source_.cellColour(row, column)
                                           : colour::Default;
                    draw->clrTextBk = colour != colour::Default ? colourRef(colour) : CLR_DEFAULT;
                    return CDRF_DODEFAULT;
                }
                default:
                    return CDRF_DODEFAULT;
            }
        }
        case LVN_ITEMCHANGED: {
            const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
            const bool nowFocused =
                (change->uNewState & LVIS_FOCUSED) != 0 && (change->uOldState & LVIS_FOCUSED) == 0;
            if (mirroring_ == 0 && nowFocused && change->iItem >= 0 &&
                change->iItem != source_.currentRow())
                window_.userCurrentRow(name_, change->iItem);
            handled = true;
            return 0;
        }
        case NM_DBLCLK: {
            const auto* hit = reinterpret_cast<const NMITEMACTIVATE*>(header);
            if (hit->iItem >= 0 && hit->iSubItem >= 0) {
                const int column = columnAt(hit->iSubItem);
                if (column >= 0)
                    beginEdit(hit->iItem, hit->iSubItem, wide(source_.cellText(hit->iItem, column)),
                              false);
            }
            handled = true;
            return 0;
        }
        case NM_CLICK: {
            const auto* hit = reinterpret_cast<const NMITEMACTIVATE*>(header);
            if (hit->iSubItem >= 0) lastColumn_ = hit->iSubItem;
            return 0;
        }
        default:
            return 0;
    }
}

}  // namespace valtriq::win
