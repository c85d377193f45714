// A piece of a treasure set in the rob form's row: its icon once it is known, and how many are held. A slot
// that pads a set to a full page shows an empty frame and takes no touches.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;

class TreasureItem : public gui::Button {
public:
    explicit TreasureItem(gui::Root* root);

    bool init() override;

    /// Shows the piece; also the refresh, with the button's own id.
    void setItem(std::string treasureId);
    /// False makes the slot an empty one.
    void setExisit(bool exist);
    void setClick(bool click);

    const std::string& treasureId() const { return m_treasureId; }

private:
    gui::Image* m_icon = nullptr;
    FontText* m_countText = nullptr;
    std::string m_treasureId;
};
