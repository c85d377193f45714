// The fixture of the shipyard's journeys, which begin in the harbour of the veteran or the beginner.
#pragma once

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/ShipEquip.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/scene/shipequip/EquipTypeItem.h"
#include "Classes/gui/scene/shipequip/EquipUpgradeForm.h"
#include "Classes/gui/scene/shipyard/ShipBagForm.h"
#include "Classes/gui/scene/shipyard/ShipBuildItem.h"
#include "Classes/gui/scene/shipyard/ShipItem.h"
#include "Classes/gui/scene/shipyard/ShipPartWidget.h"
#include "Classes/gui/scene/shipyard/ShipdeployForm.h"
#include "Classes/gui/scene/shipyard/ShipyardForm.h"
#include "Classes/gui/scene/shipyard/ShipyardScenes.h"
#include "tarsex/tarsex_gui/common/UILayout.h"
#include "tests/journeys/home/HomeJourney.h"

// Its shots go to shots/shipyard/.
class ShipyardJourney : public HomeJourney {
protected:
    static Dock& dock() { return thePlayer().currentDock(); }

    static Ship& shipNamed(const std::string& name) {
        for (const auto& ship : dock().m_ships) {
            if (ship->queryStr("name") == name) return *ship;
        }
        throw drive::Failure("no ship " + name);
    }

    /// The deployment of the veteran's ship in use, over the harbour.
    ShipdeployForm& deploy() {
        arrive(As::Veteran);
        desktop().pushRoot(engine::create<ShipdeployScene>(dock().m_usingShip));
        ShipdeployForm& shown = form<ShipdeployForm>();
        settle();
        return shown;
    }

    /// The picture stands in the window but for its margins, a tenth of its width or height at an edge.
    void expectWholeInWindow(const drive::Target& target) {
        const engine::Rect box = expect(target).node->worldBox();
        const engine::Size margin = box.size * 0.1f;
        EXPECT_TRUE(box.minX() >= -margin.width && box.minY() >= -margin.height &&
                    box.maxX() <= winSize().width + margin.width &&
                    box.maxY() <= winSize().height + margin.height)
            << "cut by the window's edge: [" << box.minX() << "," << box.minY() << " " << box.size.width
            << "x" << box.size.height << "]";
    }

    /// The ship of the shipyard's lesson stands whole in the window, and clear of the story's board above
    /// her.
    void expectShipInSight(const drive::Target& ship) {
        expectWholeInWindow(ship);
        const engine::Rect box = expect(ship).node->worldBox();
        const engine::Rect board = expect(picture("quest_duikuangkuang.png")).node->worldBox();
        EXPECT_LE(box.intersection(board).size.height, 0.1f * box.size.height) << "under the story's board";
    }

    ShipyardForm& openYard() {
        tap(picture("main_chuanwu.png"));
        ShipyardForm& yard = form<ShipyardForm>();
        settle();
        return yard;
    }

    template <class Card>
    std::vector<Card*> cardsOf() {
        std::vector<Card*> cards;
        for (gui::Widget* widget : form<ShipyardForm>().cards()) {
            if (auto* card = dynamic_cast<Card*>(widget)) cards.push_back(card);
        }
        return cards;
    }
    std::vector<ShipItem*> shipCards() { return cardsOf<ShipItem>(); }
    std::vector<ShipBuildItem*> buildSlots() { return cardsOf<ShipBuildItem>(); }

    void tapOnCard(const std::string& pictureName, const std::string& shipName) {
        tap(picture(pictureName).within(ofClass<ShipItem>().showing(text(shipName))));
    }

    /// From the deployment, the bag of a position.
    ShipBagForm& openBagAt(int pos) {
        tap(form<ShipdeployForm>().partAt(pos));
        ShipBagForm& bag = form<ShipBagForm>();
        settle();
        return bag;
    }

    /// The upgrade of the ship in use, by way of its equipment bag.
    EquipUpgradeForm& openFromBag() {
        deploy();
        openBagAt(7);
        tap(picture("shipyard_shipqianghua.png"));
        EquipUpgradeForm& upgrade = form<EquipUpgradeForm>();
        settle();
        return upgrade;
    }

    /// The upgrade of the cannon at position 7 at the upgrade's lesson, whose hand is on the button by now.
    EquipUpgradeForm& openUpgradeLesson() {
        deploy();
        thePlayer().checkIsNewbie();
        EXPECT_TRUE(thePlayer().getIsNewbie());
        tutorial::setStep(204);
        ui().showEquipUpgradeForm(dock().m_usingShip, dock().m_usingShip->getShipEquipByPos(7));
        EquipUpgradeForm& upgrade = form<EquipUpgradeForm>();
        settle();
        EXPECT_EQ(tutorial::step(), 205);
        return upgrade;
    }

    static FontText* textOf(const EquipUpgradeForm& upgrade, const std::string& name) {
        return upgrade.uiElements().get<FontText>(name);
    }
    static gui::Button* upgradeButton(const EquipUpgradeForm& upgrade) {
        return upgrade.uiElements().get<gui::Button>("upgradebtn");
    }
    void chooseKind(const EquipUpgradeForm& upgrade, int kind) {
        for (EquipTypeItem* item : upgrade.typeItems()) {
            if (item->equipType() == kind) return tap(item);
        }
    }

    /// The pieces of an "itemID" in the ship bag.
    static int stackCount(const std::string& itemID) {
        int count = 0;
        for (const Item* item : thePlayer().m_kitbag->getItemList(KITBAGITEM_TYPE_SHIP_EQUIP)) {
            if (item->queryStr("itemID") == itemID) count += item->queryInt("count");
        }
        return count;
    }
};
