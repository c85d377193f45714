// Upgrading the equipment on one ship, a kind at a time: the places of the kind with their pieces, and for
// the chosen piece its values now and after the next level, the silver and the plain copies that it takes.
#pragma once

#include <array>
#include <vector>

#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/WoodForm.h"
#include "engine/base/Trackable.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"
#include "tarsex/tarsex_gui/common/UILayout.h"

class EquipTypeItem;
class EquipUpgradeItem;
class GBEventArg;
class Ship;
class ShipEquip;

namespace gui {
class ScrollView;
struct SCHideArg;
}  // namespace gui

class EquipUpgradeForm : public WoodForm {
public:
    static constexpr int kTopLevel = 12;

    /// `preset` is shown first; null shows the first kind that the ship carries.
    EquipUpgradeForm(gui::Root* root, Ship* ship, ShipEquip* preset);

    bool init() override;
    /// Fills the row of kinds and chooses the first.
    void onCreate() override;
    /// The panel follows whatever changed meanwhile, such as copies bought in the shop.
    void onActive(void* data) override;
    void entry() override;
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) override;

    /// Whether the ship carries a piece that this form upgrades.
    static bool hasUpgradable(const Ship& ship);

    const gui::UILayout& uiElements() const { return m_uiElements; }
    const std::vector<EquipUpgradeItem*>& equipItems() const { return m_equipItems; }
    EquipUpgradeItem* selectedEquipItem() const { return m_selectedEquipItem; }
    EquipTypeItem* selectedTypeItem() const { return m_selectedTypeItem; }
    const std::vector<EquipTypeItem*>& typeItems() const { return m_typeItems; }

private:
    void onEquipTypeItemClick(BaseObject* sender, const vek::EventArg& arg);
    void onEquipItemClick(BaseObject* sender, const vek::EventArg& arg);
    void showValues(const ShipEquip& equip, bool topLevel);
    void onUpgradeBtnClicked();
    void beginAction();
    void onActionCallBack();
    void onPVMove(BaseObject* sender, const gui::SCHideArg& arg);
    void onShopBtnClick(BaseObject* sender, const vek::EventArg& arg);
    void onEquipBtnClick(BaseObject* sender, const vek::EventArg& arg);
    void onSailBtnClick(BaseObject* sender, const vek::EventArg& arg);
    void onBuyEquipConfirm(MBCLICK_TYPE button);
    void onEquipUpgradeSuccess(const GBEventArg& arg);
    /// A pushed ship list rebuilt the ship: its pieces are new records.
    void onShipsRefreshed();

    engine::Watch<Ship> m_ship;
    engine::Watch<ShipEquip> m_presetEquip;
    gui::UILayout m_uiElements;
    gui::ScrollView* m_typeView = nullptr;
    std::vector<EquipTypeItem*> m_typeItems;
    std::vector<EquipUpgradeItem*> m_equipItems;
    EquipTypeItem* m_selectedTypeItem = nullptr;
    EquipUpgradeItem* m_selectedEquipItem = nullptr;
    gui::Image* m_strengthSprite = nullptr;
    TutorialGuide m_guide;
};
