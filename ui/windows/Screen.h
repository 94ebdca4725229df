#pragma once
// What the native view takes from the screen: the dots per inch of a window, the layout's
// pixels scaled to them, the fonts at that size, texts as Windows takes them.

#include <windows.h>

#include <map>
#include <string>
#include <utility>

namespace valtriq::win {

// The dots per inch the window is shown at (the parent's, for a child window): the window's
// own where the system keeps one per window, else the screen's.
int dpiOf(HWND window);

// The layout's pixels are those of a 96-dpi screen; the windows stand at the window's dpi.
struct Scale {
    int dpi = 96;
    int px(int logical) const { return MulDiv(logical, dpi, 96); }
    int logical(int pixels) const { return MulDiv(pixels, 96, dpi); }
};

// The fonts of one view at its dpi, made once each and deleted with the view.
class Fonts {
  public:
    static constexpr int kPointSize = 8;

    explicit Fonts(int dpi) : dpi_(dpi) {}
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // pointSize 0: the window's own size.
    HFONT get(bool bold = false, int pointSize = 0);
    int dpi() const { return dpi_; }

  private:
    int dpi_;
    std::map<std::pair<bool, int>, HFONT> made_;
};

// The model's UTF-8 text for a window; a label's or a box's line breaks (the host's texts
// break lines with a CR alone) as Windows draws them, CR LF.
std::wstring wide(const std::string& utf8);
std::wstring wideLines(const std::string& utf8);
std::string utf8(const std::wstring& wide);
std::wstring windowText(HWND window);

// The model's colours are Windows' own (0x00BBGGRR).
inline COLORREF colourRef(int colour) {
    return static_cast<COLORREF>(colour);
}

// The size a text takes in a font, one line or wrapped to a width (0: not wrapped).
SIZE textSize(HFONT font, const std::wstring& text, int wrapWidth = 0);

}  // namespace valtriq::win
