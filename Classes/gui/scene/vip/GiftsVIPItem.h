// A row of the VIP gift bags: the bag, the VIP level that it needs, its regular and its special price, and
// the button that buys it.
#pragma once

#include <json/value.h>

#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;
class ItemVIPItem;
namespace gui {
class Image;
}
class MessButton;
class VIPImage;

class GiftsVIPItem : public gui::Widget {
public:
    /// Three rows and their gaps fill the VIP pages' list, which rests on whole rows.
    static constexpr engine::Size kSize{906, 160};

    using Widget::Widget;

    bool init() override;
    /// Shows an entry of "gbList".
    void setItem(const Json::Value& entry);

    MessButton* buyButton() const { return m_buyBtn; }
    /// Whether the last press of the buy button sent the purchase.
    bool sentPurchase() const { return m_sentPurchase; }

private:
    void strikeRegularPrice();
    void onBuyBtnClicked();
    void onItemBtnClicked();

    MessButton* m_buyBtn = nullptr;
    ItemVIPItem* m_itemBtn = nullptr;
    VIPImage* m_vipImg = nullptr;
    FontText* m_regularText = nullptr;
    FontText* m_regularLabel = nullptr;
    gui::Image* m_strikeLine = nullptr;
    FontText* m_priceText = nullptr;
    Json::Value m_giftInfo;
    bool m_sentPurchase = false;
};
