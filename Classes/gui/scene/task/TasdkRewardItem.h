// An item that a task pays: its icon on a plate, and beside it a box with its name and count.
#pragma once

#include <json/forwards.h>

#include "Classes/ItemType.h"
#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;

class TasdkRewardItem : public gui::Widget {
public:
    using Widget::Widget;

    bool init() override;

    /// An item that the tables lack changes nothing.
    void setItem(const std::string& itemID, ITEM_TYPE type);
    void setItemNum(int count);

private:
    void showBadge(const Json::Value& item, ITEM_TYPE type);

    Widget* m_plateImg = nullptr;
    Widget* m_iconImg = nullptr;
    Widget* m_badgeImg = nullptr;
    FontText* m_itemNameText = nullptr;
    FontText* m_itemNumText = nullptr;
};
