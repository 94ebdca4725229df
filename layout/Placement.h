#pragma once
// Where the controls of a window go: a table of placements by control (pixels, the
// caption beside or above a field, fonts, colours, how it follows a resized window), plus
// the fixed texts of the form (column headings, field captions) that are no controls of the
// model. Plain data, the same for every view: the Qt window reads it, and so can a native
// one. A layout names a control through its typed handle; a view finds a control's
// placement by the control's name.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ControlId.h"

namespace valtriq::layout {

enum class CaptionSide { None, Left, Above };

// How a control follows a resizable window; it always keeps its distance from the left and
// top edges of its container.
enum Anchor : int {
    AnchorNone = 0,
    GrowWidth = 1,     // keeps its distance from the right edge by growing
    GrowHeight = 2,    // keeps its distance from the bottom edge by growing
    FollowRight = 4,   // keeps its distance from the right edge by moving
    FollowBottom = 8,  // keeps its distance from the bottom edge by moving
};

struct Placement {
    int x = 0;
    int y = 0;
    int w = 0;  // 0: the widget's own size hint
    int h = 0;
    std::string caption;  // text of the field's label, drawn beside or above it
    CaptionSide side = CaptionSide::None;
    int captionWidth = 0;  // room for a caption on the left; 0: as wide as it needs
    bool bold = false;
    int pointSize = 0;        // 0: the window's font size
    bool alignRight = false;  // labels holding numbers
    bool wrapped = false;     // labels whose text may take more than one line
    // Colours the form gives a control at design time (0x00BBGGRR); the model keeps them.
    std::optional<int> colour;
    std::optional<int> fontColour;
    int anchors = AnchorNone;  // of a control of the window itself, not of a container's

    Placement() = default;
    Placement(int left, int top, int width = 0, int height = 0)
        : x(left), y(top), w(width), h(height) {}
    Placement& captioned(std::string text, CaptionSide where = CaptionSide::Left, int width = 0) {
        caption = std::move(text);
        side = where;
        captionWidth = width;
        return *this;
    }
    Placement& boldFont(int size = 0) {
        bold = true;
        pointSize = size;
        return *this;
    }
    Placement& smallFont() {
        pointSize = 8;
        return *this;
    }
    Placement& rightAligned() {
        alignRight = true;
        return *this;
    }
    Placement& anchored(int how) {
        anchors = how;
        return *this;
    }
    Placement& wrappedLines() {
        wrapped = true;
        return *this;
    }
    Placement& coloured(std::optional<int> background, std::optional<int> font = {}) {
        colour = background;
        fontColour = font;
        return *this;
    }
};

// A fixed text of the form, inside a container (empty parent: the window itself).
struct Decoration {
    std::string parent;
    int x = 0;
    int y = 0;
    int w = 0;  // 0: as wide as the text; otherwise centred in this width
    int h = 0;
    std::string text;
    bool bold = false;

    // In the window itself.
    Decoration(int left, int top, std::string caption, int width = 0, int height = 0,
               bool boldFont = false)
        : Decoration(std::string(), left, top, std::move(caption), width, height, boldFont) {}
    // Inside a container.
    Decoration(id::Container inside, int left, int top, std::string caption, int width = 0,
               int height = 0, bool boldFont = false)
        : Decoration(std::string(inside.name()), left, top, std::move(caption), width, height,
                     boldFont) {}

  private:
    Decoration(std::string inside, int left, int top, std::string caption, int width, int height,
               bool boldFont)
        : parent(std::move(inside)),
          x(left),
          y(top),
          w(width),
          h(height),
          text(std::move(caption)),
          bold(boldFont) {}
};

struct FormLayout {
    int width = 0;
    int height = 0;
    bool resizable = false;  // a dialog of this layout may be resized (not below its size)
    std::map<std::string, Placement, std::less<>> places;  // by control name
    std::vector<Decoration> decorations;

    void place(id::Any control, Placement p) {
        places.insert_or_assign(std::string(control.name()), std::move(p));
    }
    void decorate(Decoration d) { decorations.push_back(std::move(d)); }
    // The placement of the control of this name; nullptr when the layout has none.
    const Placement* placement(std::string_view name) const {
        auto it = places.find(name);
        return it == places.end() ? nullptr : &it->second;
    }
};

}  // namespace valtriq::layout
