/*
 * Builds items from parsed JSON records and checks what the constructors, the config tables and
 * the shop add to them. The type number of a record picks the class and the table that names the
 * item, and tests that need special rows call setTable before they build the item. The last test
 * follows the shop through loading its equipment, adding appearances after login and dropping them
 * with the player.
 */
#include "Classes/entity/ComposeReelItem.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/ShipEquip.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/ForgeReelItem.h"
#include "Classes/entity/SoulItem.h"
#include "Classes/res_mgr/ShopItemInfo.h"
#include "tests/Classes/entity/StockedTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using ItemTest = StockedTest;

TEST_F(ItemTest, TheTypeChoosesTheClassAndTheTable) {
    setTable("ship_avatar", "{'rum': {'name': 'Rum Runner'}}");
    // Type 0 is named from ship_avatar, so the same resID gives "Rum Runner" there and "Rum" for
    // the other types. Type 21 has no class of its own here and ends up as a plain Item that still
    // gets its name.
    const std::tuple<int, const std::type_info&, const char*> cases[] = {
        {0, typeid(Item), "Rum Runner"},      {4, typeid(EquipItem), "Rum"},  {14, typeid(GoodsItem), "Rum"},
        {8, typeid(ForgeReelItem), "Rum"},    {12, typeid(ShipEquip), "Rum"}, {19, typeid(SoulItem), "Rum"},
        {17, typeid(ComposeReelItem), "Rum"}, {21, typeid(Item), "Rum"},
    };
    for (const auto& [type, itemClass, name] : cases) {
        const auto made = Item::createItem(parsed("{'resID': 'rum', 'type': " + std::to_string(type) + "}"));
        // typeid needs the object itself, not its smart pointer, to give the class chosen at run
        // time.
        const Item& item = *made;
        EXPECT_STREQ(typeid(item).name(), itemClass.name()) << type;
        EXPECT_EQ(made->m_name, name) << type;
    }
}

TEST_F(ItemTest, ReelsListTheirMaterialsAndCompleteTheirIDs) {
    const ComposeReelItem recipe(parsed("{'type': 17, 'resID': 'recipe'}"));
    EXPECT_THAT(recipe.m_materialIDs, ElementsAre("rum", "key"));
    // Names and counts are parallel lists: two of rum, one of key.
    EXPECT_THAT(recipe.m_materialCounts, ElementsAre(2, 1));
    EXPECT_EQ(recipe.queryStr("itemID"), "recipe");

    const ForgeReelItem plan(parsed(item("plan", 0)));
    // A forge reel has four fixed places. Unused ones hold an empty name and the count "0", and
    // the counts are text here, unlike the numbers of a compose reel.
    EXPECT_THAT(plan.m_materialNames, ElementsAre("Sword", "", "", ""));
    EXPECT_THAT(plan.m_materialCounts, ElementsAre("1", "0", "0", "0"));

    const ForgeReelItem unnamed(parsed("{'type': 8, 'itemID': 'plan'}"));
    // The resID is filled in from the itemID, but the name stays empty even though that ID belongs
    // to a named item.
    EXPECT_EQ(unnamed.queryStr("resID"), "plan");
    EXPECT_EQ(unnamed.m_name, "");
}

TEST_F(ItemTest, EquipmentKeepsTheAttributesOfItsSlot) {
    // Both pieces get the same record. The sword keeps only its two attack values, while the hat
    // keeps the defence values and an HP of 0, since the record has no such member.
    const std::string values = "'str': 1, 'sStr': 2, 'def': 3, 'sDef': 4, 'upLevel': 3";
    const EquipItem sword(parsed(item("sword", 0, 1, values)));
    EXPECT_THAT(sword.m_values,
                ElementsAre(FieldsAre(EQUIPVALUE_TYPE_STR, 1), FieldsAre(EQUIPVALUE_TYPE_SSTR, 2)));
    EXPECT_THAT(EquipItem(parsed(item("hat", 0, 1, values))).m_values,
                ElementsAre(FieldsAre(EQUIPVALUE_TYPE_DEF, 3), FieldsAre(EQUIPVALUE_TYPE_SDEF, 4),
                            FieldsAre(EQUIPVALUE_TYPE_HP, 0)));
    EXPECT_EQ(sword.getNameWithUpLevel(), "Sword+3");
    EXPECT_EQ(EquipItem(parsed(item("sword", 0, 1, "'upLevel': 0"))).getNameWithUpLevel(), "Sword");
}

TEST_F(ItemTest, LabelsAreBlankOutsideTheirRange) {
    // Kinds 1 to 9 have a label; the neighbours 0 and 10 give a single space, not an empty string.
    EXPECT_EQ(EquipItem::getEquipAttrStr(1), "<item247>");
    EXPECT_EQ(EquipItem::getEquipAttrStr(9), "<item60>");
    for (const int kind : {0, 10}) EXPECT_EQ(EquipItem::getEquipAttrStr(kind), " ");
    EXPECT_EQ(EquipItem::getEquipNormalAttrStr(static_cast<EQUIPVALUE_TYPE>(6)), " ");
    EXPECT_EQ(ShipEquipBase::getEquipTypeStr(13), " ");

    setTable("quality", "{'3': {'name2': 'Fine'}}");
    EXPECT_EQ(GoodsItem(parsed(item("scroll", 0))).getItemQualityStr(), "Fine");
    EXPECT_EQ(GoodsItem(parsed("{'type': 14, 'resID': 'scroll'}")).getItemQualityStr(), "");
}

TEST_F(ItemTest, TheShopCompletesItsEquipmentAndSortsAppearancesByNumber) {
    setTable("shop_config", "{'a': {'type': 1, 'resID': 'sword'}, 'b': {'type': 2, 'resID': 'hat'}}");
    setTable("weapon_value", "{'eValue_1_3': {'str': 30, 'sStr': 3}}");
    setTable("armor_value", "{'eValue_2_0': {'hp': 80}}");
    // Compared as text, 12 would come before 3; the shop must compare the trailing numbers.
    setTable("ship_avatar", R"({'shipeq_clothes_12': {'resID': 'shipeq_clothes_12', 'price': 1},
                                'shipeq_clothes_3': {'resID': 'shipeq_clothes_3', 'price': 1}})");
    ConfigDataCenter& tables = *ConfigDataCenter::instance();
    ShopItemInfo& shop = *tables.getShopItemInfo();
    tables.loadConfig();
    ASSERT_EQ(shop.m_items.size(), 2u);
    EXPECT_EQ(shop.m_items[0]->queryInt("str"), 30);
    EXPECT_EQ(shop.m_items[1]->queryInt("hp"), 80);

    login();
    tables.loadShopAvatar();
    // The second load must not add the appearances again: two pieces of equipment and two
    // appearances make 4.
    tables.loadShopAvatar();
    EXPECT_EQ(ShopItemInfo::m_count, 4);
    EXPECT_EQ(shop.getShopShipAvatar().at(0)->queryStr("resID"), "shipeq_clothes_3");

    EntityMgr::instance()->clearPlayer();
    EXPECT_EQ(ShopItemInfo::m_count, 2);
    EXPECT_TRUE(shop.getShopShipAvatar().empty());
}

}  // namespace
