// Creates, places and adds the common widgets in one call each. None of them returns null.
//
// A picture is a frame name, or the path of an image file when it has a slash.
#pragma once

#include "tarsex/tarsex_gui/common/Placement.h"
#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/Image.h"
#include "tarsex/tarsex_gui/controls/SpliceImageWith1.h"
#include "tarsex/tarsex_gui/controls/SpliceImageWith3.h"
#include "tarsex/tarsex_gui/controls/SpliceImageWith9.h"
#include "tarsex/tarsex_utils/TarsexUtils.h"

namespace gui {

// "white_1", {"white_1", 20} or, wrapped to a width, {"brown_1", 22, 300}.
struct TextStyle {
    TextStyle(const char* key) : fontKey(key) {}
    TextStyle(std::string key, int fontSize = kDefaultFontSize, float width = 0)
        : fontKey(std::move(key)), size(fontSize), wrapWidth(width) {}

    std::string fontKey;
    int size = kDefaultFontSize;
    float wrapWidth = 0;
};

// An invisible parent for other widgets. They only get the touches that fall inside `size`.
Widget* addGroup(Widget* parent, engine::Size size, const Placement& placement = {});

Image* addImage(Widget* parent, const std::string& picture, const Placement& placement = {});

Button* addButton(Widget* parent, const std::string& picture, const Placement& placement = {});

// The handler is a member function of `listener`, or a lambda that ends with it. It takes nothing, or
// (BaseObject* sender, const vek::EventArg&).
template <class T, class Handler>
Button* addButton(Widget* parent, const std::string& picture, const Placement& placement, T* listener,
                  Handler handler) {
    Button* button = addButton(parent, picture, placement);
    button->bindEvtClick(listener, std::move(handler));
    return button;
}

FontText* addText(Widget* parent, const std::string& text, const TextStyle& style,
                  const Placement& placement = {});

// A nine-piece image; `pieceType` is kAllPieces, kCornerEdgeAndCentre or another set of pieces.
SpliceImageWith9* addPanel(Widget* parent, const std::string& baseName, int pieceType, engine::Size size,
                           const Placement& placement = {});

// A three-piece image whose right cap is the mirrored left one.
SpliceImageWith3* addStrip(Widget* parent, const std::string& cap, const std::string& middle,
                           engine::Size size, const Placement& placement = {});

// One piece repeated without gaps.
SpliceImageWith1* addTiled(Widget* parent, const std::string& piece, engine::Size size,
                           const Placement& placement = {});

// The picture of such a strip alone, autoreleased: the background of a progress bar.
engine::SpriteFrame* stripFrame(const std::string& cap, const std::string& middle, engine::Size size);

}  // namespace gui
