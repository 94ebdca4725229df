#pragma once
// A grid control as a virtual list view over its GridSource: the list asks for the cells it
// paints (no window, no item per cell), so a grid of any length opens and scrolls at once.
// Column titles and visibility, cell colours, the current row and the user's edits go both
// ways. A cell is edited in place (double click, F2, or a character typed) where the source
// takes text; the edit reaches the window model after the cell's editor has closed, so a
// refusal's message box never meets a half-closed editor.

#include <windows.h>

#include <string>
#include <vector>

#include "model/Grid.h"
#include "model/Window.h"
#include "ui/windows/Screen.h"

namespace valtriq::win {

class GridView : public GridObserver {
  public:
    GridView(Window& window, std::string name, HWND list, Scale scale);
    ~GridView() override;
    GridView(const GridView&) = delete;
    GridView& operator=(const GridView&) = delete;

    void setScale(Scale scale);
    // The list's own messages (the editor's end, the current row shown) and its notices.
    LRESULT listMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    LRESULT notify(const NMHDR* header, bool& handled);
    // Starts editing the current cell with this text typed.
    void startTyping(const std::wstring& text);
    // The cell editor, while a cell is edited.
    HWND editor() const { return editor_; }

    // GridObserver
    void gridReset() override;
    void gridRowsInserted(int first, int count) override;
    void gridRowsRemoved(int first, int count) override;
    void gridRowChanged(int row) override;
    void gridColumnsChanged() override;
    void gridCurrentRowChanged(int row) override;

  private:
    static LRESULT CALLBACK editorProc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR id,
                                       DWORD_PTR ref);
    void showColumns();
    void showCount();
    void showCurrentRow();
    bool editable(int row, int column) const;
    void beginEdit(int row, int column, const std::wstring& text, bool typedText);
    void endEdit(bool keep);
    int columnAt(int listColumn) const;

    Window& window_;
    std::string name_;
    GridSource& source_;
    HWND list_;
    Scale scale_;
    std::vector<int> columns_;  // the source's column of each column of the list
    int mirroring_ = 0;
    bool currentPending_ = false;
    std::wstring cell_;  // the text handed to the list for the cell it paints
    HWND editor_ = nullptr;
    int editRow_ = -1;
    int editColumn_ = -1;
    std::wstring edited_;
    bool editKept_ = false;
    int lastColumn_ = 0;  // the column the user last worked in
};

}  // namespace valtriq::win
