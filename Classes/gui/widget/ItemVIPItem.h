// A square cell with the icon of an item or of a currency, for lists of gifts and rewards.
#pragma once

#include "tarsex/tarsex_gui/common/Placement.h"
#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/Image.h"

/// Where an item's icon carries its quality letter.
inline constexpr gui::Placement kQualityBadgePlace = gui::at(19, 89).scaled(0.6f);

class ItemVIPItem : public gui::Button {
public:
    explicit ItemVIPItem(gui::Root* root);

    bool init() override;

    /// Takes an id of the item table, "money", "coin" or the name of a picture.
    void setItem(const std::string& itemId);
    const std::string& getItemId() const { return m_itemId; }

private:
    gui::Image* m_iconImg = nullptr;
    gui::Image* m_qualityImg = nullptr;
    std::string m_itemId;
};
