// The panel beside the chosen cell of a shop: the item's name and price, up to four rows of details, its
// use and description, and the button that buys, buys back or exchanges it; for goods also "buy ten".
#pragma once

#include <array>

#include "Classes/ItemType.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;
class Item;

namespace gui {
class Button;
}

enum SHOP_STATE : int {
    SHOP_STATE_BUY = 0,
    SHOP_STATE_REPURCHASE = 1,
    SHOP_STATE_EXCHANGE = 2,
};

class IteminfoBox : public gui::Image {
public:
    static constexpr int kRows = 4;

    explicit IteminfoBox(gui::Root* root);

    bool init() override;

    void setButtonDisplay(SHOP_STATE state);
    /// Shows an item of that type; a null item changes nothing.
    void setIteminfo(Item* item, int type);

    gui::Button* actionButton() const { return m_actionButton; }
    /// While the box shows, the whole of it in the scene's points, its name, its lines and its buttons, which
    /// tips leave readable; else an empty box.
    engine::Rect shownBox() const;
    gui::Button* buyTenButton() const { return m_buyTenButton; }
    SHOP_STATE shopState() const { return m_shopState; }
    bool isBuyTenShown() const { return m_buyTenShown; }

private:
    float calculatePointY(int row) const;
    void showRows(int count);
    void setRow(int row, const std::string& label, const std::string& value);
    /// The caption and the use text at `top`, and the description under them.
    void placeUse(float top);
    void setPrice(int price, const char* currency = nullptr);
    void setName(const Item& item, bool withUpLevel);

    void displayGoodsStyle(Item& item);
    /// The price of `count` goods in the shop's state, and its currency.
    void setGoodsPrice(const Item& item, int count);
    /// The first row and the use of goods, by their kind.
    void describeGoods(const Item& item);
    void displayEquipStyle(Item& item);
    void displayShipEquipStyle(Item& item);
    void displayShipAvatarStyle(Item& item);
    void displaySoulStyle(Item& item);
    void refreshShipHeadInfo(Item& item);
    /// The first two attributes that are not 0 into rows 2 and 3; the rows left over are hidden.
    void fillShipAttributes(const Item& item);

    FontText* m_nameText = nullptr;
    FontText* m_priceText = nullptr;
    gui::Image* m_currencyIcon = nullptr;
    std::array<FontText*, kRows> m_attrNames{};
    std::array<FontText*, kRows> m_attrValues{};
    FontText* m_captionText = nullptr;
    FontText* m_useText = nullptr;
    FontText* m_descText = nullptr;
    gui::Button* m_actionButton = nullptr;
    gui::Button* m_buyTenButton = nullptr;
    bool m_buyTenShown = false;
    SHOP_STATE m_shopState = SHOP_STATE_BUY;
    float m_boxWidth = 0;
    float m_boxHeight = 0;
};
