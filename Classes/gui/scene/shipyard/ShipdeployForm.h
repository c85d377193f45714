// The deployment of one ship: its picture with the cabins and equipment positions over it, the ships of the
// dock to switch between at the foot, and the way to sea.
#pragma once

#include <map>

#include "Classes/gui/LayoutAdapter.h"
#include "Classes/gui/TutorialGuide.h"
#include "engine/base/Trackable.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"
#include "tarsex/tarsex_gui/common/UILayout.h"
#include "tarsex/tarsex_gui/controls/Image.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class FontText;
class FoodAndEnduWidget;
class ImageEx;
class SFShipItem;
class Ship;
class ShipPartWidget;

namespace gui {
class Button;
class ScrollView;
struct SCHideArg;
}  // namespace gui

class ShipdeployForm : public gui::Form {
public:
    struct Parts {
        gui::Image* backImage;
        gui::Image* shipImage;
        gui::Button* exitBtn;
        gui::Button* sailBtn;
        FoodAndEnduWidget* foodAndEnduWidget;
        gui::Image* listBar;
        FontText* titleText;
        gui::ScrollView* shipScroll;
    };
    using Layer = LayoutAdapter<Parts>;
    void layout(Layer& layer) const { layer.fit(m_parts); }

    ShipdeployForm(gui::Root* root, Ship* ship);

    bool init() override;
    /// Rebuilds the positions for the ship shown.
    void onCreate() override;
    void onActive(void* data) override;

    Ship* ship() const { return m_ship; }
    ShipPartWidget* partAt(int pos) const;
    const Parts& parts() const { return m_parts; }

private:
    void buildShipScroll();
    void initShipEquipLayerout();
    void initShipEquip();
    void onOpenCabinSucc();

    void onExitBtnClicked();
    void onSailBtnClick();
    void onAvatarClick();
    void onShipItemClick(BaseObject* sender, const vek::EventArg& arg);
    void selectShip(SFShipItem* item);
    void onShipPVMove(BaseObject* sender, const gui::SCHideArg& arg);
    void onShipPartWidgetClick(BaseObject* sender, const vek::EventArg& arg);
    void openBagFor(ShipPartWidget* part);
    void openCabinConfirm(MBCLICK_TYPE button);

    void onNewbieTask();
    void onLightingActionEnd();
    /// The part that a tutorial step points at takes the click and opens the bag itself.
    bool takeGuidedClick(const vek::EventArg& arg);

    Parts m_parts{};
    gui::UILayout m_layout;
    gui::Image* m_leftHint = nullptr;
    gui::Image* m_rightHint = nullptr;
    std::map<int, ShipPartWidget*> m_partWidgets;
    SFShipItem* m_selectedItem = nullptr;
    TutorialGuide m_guide;
    engine::Watch<ImageEx> m_light;  ///< over the sail button while the tutorial lights it
    int m_clickedPos = 0;
    engine::Watch<Ship> m_ship;
};
