// The looks of one ship: its own and those for sale, with the price, the days left and what each adds; a
// look is bought or renewed for gold, and put on the ship.
#pragma once

#include <memory>
#include <vector>

#include "Classes/gui/scene/shipyard/BaseSetupForm.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"

class AvatarItem;
class GBEventArg;
class Ship;
class ShipAvatar;

class ShipAvatarForm : public BaseSetupForm {
public:
    static constexpr int kItemsPerPage = 6;

    ShipAvatarForm(gui::Root* root, Ship* ship);
    ~ShipAvatarForm() override;

    bool init() override;
    void onCreate() override;
    void onChangeBtnClicked(BaseObject* sender, const vek::EventArg& arg) override;

    const std::vector<AvatarItem*>& avatarItems() const { return m_avatarItems; }
    AvatarItem* selectedItem() const { return m_selectedItem; }
    gui::Button* buyButton() const { return m_buyBtn; }

private:
    void onAvatarItemClick(BaseObject* sender, const vek::EventArg& arg);
    void select(AvatarItem* item);
    void showDuration();
    void showCurrent();
    void onBuyAvatarBtnClick();
    void onConfirmBuy(MBCLICK_TYPE button);
    void onConfirmCharge(MBCLICK_TYPE button);
    void onBuyAvatarSuccess();
    void onUpdateAvatarSuccess();
    void onRefresh();

    engine::Watch<Ship> m_ship;
    AvatarItem* m_selectedItem = nullptr;
    AvatarItem* m_currentAvatarItem = nullptr;
    std::vector<AvatarItem*> m_avatarItems;
    /// The ship's own look, which the dock does not sell.
    std::unique_ptr<ShipAvatar> m_defaultAvatar;
    gui::Button* m_buyBtn = nullptr;
    FontText* m_currentNameText = nullptr;
    FontText* m_currentAttrText = nullptr;
    gui::Image* m_coinIcon = nullptr;
    engine::Vec2 m_pricePos{};
};
