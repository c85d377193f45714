// The card of one ship in the shipyard's row: its look, type, fighting value and attributes, with the buttons
// that send it to sea and scrap it. A friend's ship, on a visit, is shown without them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Trackable.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;
class Ship;

namespace gui {
class Button;
}

/// The first bytes of a text, cut before a character that would not fit whole.
std::string cutAtCharacter(const std::string& text, std::size_t bytes);

class ShipItem : public gui::Image {
public:
    ShipItem(gui::Root* root, const std::string& picture, Ship* ship);

    bool init() override;

    /// The at-sea label in place of the set-sail button, or the other way round.
    void setOnSail(bool atSea);
    Ship* ship() const { return m_ship; }
    /// Where the rows of the ship's figures lie, across the card, in the scene's points.
    engine::Rect rowsBox() const;

private:
    FontText* createAttrLbl(const std::string& key, bool percent, float y);
    void onSetSailBtnClicked();
    void onDiscardBtnClicked();
    void onDiscardConfirm(MBCLICK_TYPE button);
    void onAvatarClick();
    void onUpdateAvatar();

    /// The dock may rebuild its ships while a box is open; a card of a ship that is gone does nothing.
    engine::Watch<Ship> m_ship;
    gui::Image* m_picture = nullptr;
    gui::Button* m_discardBtn = nullptr;
    gui::Button* m_setSailBtn = nullptr;
    FontText* m_atSeaText = nullptr;
    /// The figures, from the top row down.
    std::vector<FontText*> m_figures;
};
