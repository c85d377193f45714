// A plain text that takes clicks.
#pragma once

#include "tarsex/tarsex_gui/common/Clickable.h"
#include "tarsex/tarsex_gui/controls/StaticText.h"

namespace gui {

// A text that is a click target from construction on: the constructor without a font passes
// g_pszDefFont to the other one, which sets the flag for both.
class Label : public Clickable<StaticText> {
public:
    Label(Root* root, std::string text, int size = kDefaultFontSize)
        : Label(root, std::move(text), g_pszDefFont, size) {}
    Label(Root* root, std::string text, std::string font, int size = kDefaultFontSize)
        : Clickable(root, std::move(text), std::move(font), size) {
        clickTarget = true;
    }
};

}  // namespace gui
