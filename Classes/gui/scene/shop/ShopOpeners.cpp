/*
 * Opens the two shop windows and places their parts. Each layer struct positions the parts of one
 * form from the measured sizes of its panel and widgets, and openLaidOut() ties the layer to the
 * form it opens. The openers then start the slide down and fill the form, either from data at hand
 * or, for ship equipment, by asking the warehouse for new offers.
 */
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/Frame.h"
#include "Classes/gui/scene/shop/ClassificBar.h"
#include "Classes/gui/scene/shop/ShipEquipShopForm.h"
#include "Classes/gui/scene/shop/ShopForm.h"
#include "Classes/gui/scene/shop/TradeVolumeBar.h"
#include "Classes/gui/widget/GoldAndSilverBar.h"
#include "Classes/gui/widget/GoldBar.h"
#include "Classes/gui/widget/PrestigeBar.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

namespace {

Size sizeOf(const engine::Node* node) {
    return node->getContentSize();
}

struct ShopFormLayer : ShopForm::Layer {
    static constexpr Vec2 kTabBarCorner{137, 565};
    static constexpr Vec2 kGridCentre{547, 275};

    void layout() override {
        hangFromTop(panel);
        const Size board = sizeOf(panel);
        const Size title = sizeOf(titleImage);
        const Size money = sizeOf(moneyBar);
        const Size exit = sizeOf(exitButton);
        // Offsets run from the board's edges to a part's near edge, and half its size is added
        // because parts are placed by their centres. The title ends at title.width + 40 and the
        // money bar starts 45 further on.
        place(titleImage, at(title.width / 2 + 40, board.height - 18 - title.height / 2));
        place(moneyBar, at(title.width + 40 + 45 + money.width / 2, board.height - 20 - title.height / 2));
        place(exitButton, at(board.width - 42 - exit.width / 2, board.height - 12 - exit.height / 2));
        place(tabBar, at(kTabBarCorner).anchor(kTopRight));
        place(pageView, at(kGridCentre));
    }
};

struct ShipEquipShopFormLayer : ShipEquipShopForm::Layer {
    void layout() override {
        hangFromTop(panel);
        const Size board = sizeOf(panel);
        // The local size hides the member of the same name, hence this->title below.
        const Size title = sizeOf(this->title);
        const Size prestige = sizeOf(prestigeBar);
        // The bottom row shares this height: 44 on a board 550 high.
        const float barY = board.height * 0.08f;
        place(this->title, at(title.width / 2 + 30, board.height - 16 - title.height / 2));
        place(exitButton, at(board.width - 30 - sizeOf(exitButton).width / 2,
                             board.height - 7 - sizeOf(exitButton).height / 2));
        place(prestigeBar, at(title.width + 75 + prestige.width / 2, board.height - 18 - title.height / 2));
        place(goldBar, at(title.width + 120 + prestige.width + sizeOf(goldBar).width / 2,
                          board.height - 18 - title.height / 2));
        place(pageView, at(board.width * 0.5f, board.height * 0.51f));
        // The same centre as the page view, so that the frame stays around the grid.
        place(frame, at(board.width * 0.5f, board.height * 0.51f));
        place(scalesIcon, at(40, board.height * 0.09f));
        place(tradeLevelText, at(60, barY).anchor(kLeft));
        place(tradeVolumeBar, at(190, barY).anchor(kLeft));
        place(refreshButton, at(board.width * 0.54f, barY));
        place(lockImage, at(640, barY));
        place(countdownLabel, at(740, barY));
        place(countdown, at(880, barY));
    }
};

}  // namespace

ShopForm* UIFactory::showShopForm(SHOP_TYPE tab) {
    ShopForm* form = openLaidOut<ShopFormLayer, ShopForm>();
    if (!form) return nullptr;
    form->downAction();
    form->refreshShopView(tab);
    return form;
}

ShipEquipShopForm* UIFactory::showShipEquipShopForm() {
    // A window already open is returned as it is, without a second slide or refresh.
    if (ShipEquipShopForm* held = heldForm<ShipEquipShopForm>()) return held;
    ShipEquipShopForm* form = openLaidOut<ShipEquipShopFormLayer, ShipEquipShopForm>();
    if (!form) return nullptr;
    form->downAction();
    Warehouse& warehouse = *thePlayer().m_warehouse;
    // With no offers stored or no time left on the countdown, new ones are requested; otherwise
    // the stored offers are shown, with false because no refresh has opened another window.
    if (warehouse.m_shipEquipShop.empty() || form->secondsLeft() == 0) {
        warehouse.refreshShipEquipShop(SHOP_REFRESH_TIMED);
    } else {
        form->refreshShipEquipShopView(false);
    }
    return form;
}
