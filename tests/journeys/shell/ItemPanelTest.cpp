/*
 * Fills item panels and equipment slots from what the logged-in veteran owns and checks both their
 * looks and their buttons. The helpers find an item by its id, put it in a panel and write down
 * what can be seen of the panel, so that two states can be compared as strings. The button tests
 * go on through the server and check the wallet, the bag and the messages afterwards. Ids passed
 * to the helpers must be among the veteran's belongings.
 */
#include "Classes/entity/Dock/ShipEquip.h"
#include "Classes/entity/Item.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/widget/EquipBar.h"
#include "Classes/gui/widget/PanelItem.h"
#include "server/model/Crew.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

class ItemsJourney : public BlankScreenJourney {
protected:
    // The order matters: the hats come off on the server before the base class logs in, so the
    // client receives the crew without them, and the panel can be added only once the base class
    // has made m_ground.
    void SetUp() override {
        editRole(As::Veteran, [](server::Command& command) {
            for (server::Teammate& teammate : server::Crew(command).all())
                teammate.takeOff(server::ItemType::Hat);
        });
        BlankScreenJourney::SetUp();
        m_panel = add<PanelItem>(m_ground, at(480, 320));
    }

    static bool isForShips(const std::string& resId) { return resId.starts_with("shipeq"); }

    // Ship equipment and other goods are kept in separate lists of the bag, so the id decides
    // which one is searched.
    static const Item* owned(const std::string& resId) {
        const Kitbag& bag = *thePlayer().m_kitbag;
        if (isForShips(resId)) return bag.getShipEquip(resId, "resID");
        return bag.getKitbagItem(resId, "resID");
    }

    static void show(PanelItem* panel, const std::string& resId) {
        // A failed assertion leaves only this helper, not the test that called it; it keeps a null
        // item away from the panel.
        ASSERT_NE(owned(resId), nullptr) << resId;
        panel->setItemInfo(owned(resId), isForShips(resId) ? SPACE_SHIP_BAG : SPACE_BAG);
        panel->setVisible(true);
    }

    /// All that the player can see of a panel.
    static std::string looks(PanelItem* panel) {
        std::string seen;
        for (const drive::Sight& sight : ofClass<gui::Widget>().within(panel).find()) {
            auto* widget = static_cast<gui::Widget*>(sight.node);
            if (auto* words = dynamic_cast<FontText*>(widget)) {
                if (words->shownText().empty()) continue;
                seen += words->shownText() + ":" + words->getKey();
            }
            seen += widget->pictureName() + "@" + std::to_string(widget->getPositionY()) + "\n";
        }
        return seen;
    }

    static Teammate* sailor() { return thePlayer().currentTeam().teammates().front(); }

    PanelItem* m_panel = nullptr;
};

const std::vector<std::string> kEveryKind{"qswq_05",    "yffj_02",     "cl_iron",          "RW_bell",
                                          "jn_js_1",    "sy_gj",       "hc_js_2",          "BX_1",
                                          "tz_jswq_05", "YQH_B",       "BJ_power",         "LB_40",
                                          "JJ",         "hun_sword_1", "shipeq_cannon_04", "shipeq_head_04"};

// Every way of filling a panel follows every other, itself included, in the one shared panel: 2
// crew fillers and 16 items make 18 * 18 = 324 pairs. The result must look the same as in a panel
// never used before.
TEST_F(ItemsJourney, APanelKeepsNothingOfTheItemBefore) {
    using Filler = std::function<void(PanelItem*)>;
    std::vector<Filler> fillers{[](PanelItem* panel) { panel->setEquipItem(1, sailor()); },
                                [](PanelItem* panel) { panel->setTeammateInfo(sailor(), SPACE_EQUIPPED); }};
    for (const std::string& resId : kEveryKind)
        fillers.push_back([resId](PanelItem* panel) { show(panel, resId); });

    for (size_t i = 0; i < fillers.size(); ++i) {
        auto* fresh = add<PanelItem>(m_ground, at(480, 320));
        fillers[i](fresh);
        const std::string expected = looks(fresh);
        // The fresh panel sits in the same place as the shared one, so it goes once its looks are
        // written down.
        fresh->removeFromParent();
        for (const Filler& before : fillers) {
            before(m_panel);
            fillers[i](m_panel);
            ASSERT_EQ(looks(m_panel), expected);
        }
        shot("panel-" + std::to_string(i));
    }
}

TEST_F(ItemsJourney, UnmetRequirementsAreRed) {
    const Json::Value& config = *owned("qswq_05")->m_config;
    const int level = config["level"].asInt();
    // Fills the panel anew on each call, so that the level set just before is taken into account.
    const auto levelKey = [&] {
        show(m_panel, "qswq_05");
        return dynamic_cast<FontText&>(*expect(text(std::to_string(level))).node).getKey();
    };
    m_panel->m_ownerLevel = level - 1;
    EXPECT_EQ(levelKey(), "red_1");
    // Reaching the required level exactly is enough.
    m_panel->m_ownerLevel = level;
    EXPECT_EQ(levelKey(), "white_1");
}

TEST_F(ItemsJourney, SellingAndBuyingChangeTheWallet) {
    const int silver = thePlayer().queryInt("coin");
    // The whole pile is sold at once, so the price is multiplied by the count, and this is worked
    // out while the item is still there.
    const int worth =
        (*owned("cl_iron")->m_config)["sellPrice"].asInt() * owned("cl_iron")->queryInt("count");
    show(m_panel, "cl_iron");
    tap(picture("inventory_bianmai.png"));
    expectMessage("inventory08");
    EXPECT_EQ(thePlayer().queryInt("coin"), silver + worth);

    const int strength = sailor()->queryInt("fValue");
    m_panel->setEquipItem(1, sailor());
    tap(picture("all_goumai.png"));
    EXPECT_EQ(lastRequest("shoppingEquip").params.at("goodsID"), "mzfj_01");
    EXPECT_EQ(thePlayer().queryInt("coin"), silver + worth - 200);
    // The piece bought for 200 goes straight onto the sailor, which shows in the higher strength.
    EXPECT_GT(sailor()->queryInt("fValue"), strength);
}

TEST_F(ItemsJourney, AChestTakesItsKey) {
    show(m_panel, "BX_1");
    tap(picture("team_kaisuo.png"));
    expectMessage("openBox1");
    // The first opening leaves one chest but no key for it, so the second tap is turned down
    // without a request.
    EXPECT_EQ(owned("BX_1")->queryInt("count"), 1);
    tap(picture("team_kaisuo.png"));
    expectMessage("noKey1");
    EXPECT_EQ(requests("useProperty").size(), 1u);
}

TEST_F(ItemsJourney, TheServerAnswersEveryUsableItem) {
    // A null tip means that no message is looked for; the count must still fall by one.
    const std::tuple<const char*, UsePropertyType, const char*> uses[]{
        {"LB_40", USE_PROPERTY_GIFT_BAG, "inventory26"}, {"tryvip_6", USE_PROPERTY_VIP, "inventory35"},
        {"ZQ", USE_PROPERTY_ROB_FLAG, "inventory38"},    {"TJ", USE_PROPERTY_ARENA_WANTED, "inventory39"},
        {"YQH_B", USE_PROPERTY_INVITATION, nullptr},     {"BJ_supply", USE_PROPERTY_BREAD, nullptr}};
    for (const auto& [resId, kind, tip] : uses) {
        const int count = thePlayer().m_kitbag->getGoodsItemCount(resId);
        thePlayer().m_warehouse->useProperty(owned(resId)->queryInt("pos"), kind);
        // The count in the bag drops only when the reply has been handled, so it is read after
        // everything has come to rest.
        settle();
        if (tip) expectMessage(tip);
        EXPECT_EQ(thePlayer().m_kitbag->getGoodsItemCount(resId), count - 1) << resId;
    }
}

TEST_F(ItemsJourney, AnUnlockedSlotCanBeSelectedAgain) {
    m_panel->setVisible(false);
    int cell = 0;
    const auto addSlot = [&] {
        // The cell number goes up first, then gives the place: six to a row, 120 apart. Cell 1
        // stands at (180, 540), cell 7 at (180, 420) and the last, cell 18, at (780, 300).
        return ++cell, add<EquipBar>(m_ground, at(180 + (cell - 1) % 6 * 120, 540 - (cell - 1) / 6 * 120));
    };
    for (const std::string& resId : kEveryKind) addSlot()->setEquipItem(owned(resId));
    addSlot()->CreateLockImg(true);

    EquipBar* slot = addSlot();
    slot->CreateLockImg(true);
    slot->UnlockAction();
    // Selecting has to wait until the unlocking is over, as the slot counts as locked until then.
    waitUntil("the slot opens", [&] { return !slot->isLocked(); });
    slot->setSelect(true);
    // Nothing in the slot may be left half faded by the unlocking once it is selected.
    for (const drive::Sight& part : ofClass<gui::Image>().within(slot).find())
        EXPECT_EQ(part.node->getOpacity(), 255);
    shot("slots");
}

}  // namespace
