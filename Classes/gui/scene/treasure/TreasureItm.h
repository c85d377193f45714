// A piece of a treasure set in the show room and on the trap panel: its icon once it is known, a mark while
// its set is recorded, and how many are held.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;

class TreasureItm : public gui::Button {
public:
    explicit TreasureItm(gui::Root* root);

    bool init() override;

    void setItem(std::string treasureId);
    void setIsCountShow(bool show);
    /// The count that the cell shows.
    int getTreasureNum() const;

    /// "z", which names no piece, until the first setItem.
    const std::string& treasureId() const { return m_treasureId; }

private:
    gui::Image* m_icon = nullptr;
    gui::Image* m_recordMark = nullptr;
    FontText* m_countText = nullptr;
    std::string m_treasureId = "z";
};
