// A plain text, white unless it is given another colour.
#pragma once

#include "tarsex/tarsex_gui/controls/MagicText.h"

namespace gui {

class StaticText : public MagicText {
public:
    StaticText(Root* root, std::string text, int size = kDefaultFontSize)
        : MagicText(root, std::move(text), MAGIC_NORMAL, size) {}
    StaticText(Root* root, std::string text, std::string font, int size = kDefaultFontSize)
        : MagicText(root, std::move(text), MAGIC_NORMAL, std::move(font), size) {}
};

}  // namespace gui
