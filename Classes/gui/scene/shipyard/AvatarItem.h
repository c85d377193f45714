// A look on the appearance page: its picture, the days it still lasts, and the VIP level that sells it.
#pragma once

#include "Classes/gui/widget/BaseItem.h"
#include "engine/base/Trackable.h"

class ShipAvatar;

class AvatarItem : public BaseItem {
public:
    using BaseItem::BaseItem;

    bool init() override;
    /// The item's own picture marks the selection.
    void setSelected(bool selected) override;

    /// Null leaves a filler.
    void setAvatar(ShipAvatar* avatar);
    ShipAvatar* avatar() const { return m_avatar; }
    void setNumLbl();
    void showNum(bool shown);
    void setVipIcon(bool shown);

private:
    engine::Watch<ShipAvatar> m_avatar;
    gui::Image* m_iconImage = nullptr;
    FontText* m_daysText = nullptr;
    gui::Image* m_vipIcon = nullptr;
};
