// The static data tables: the one place that knows their files.
#pragma once

#include <memory>
#include <string>

#include "Classes/ItemType.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_utils/Singleton.h"

// Only declared here; a caller that uses what getShopItemInfo() returns must include
// ShopItemInfo.h itself.
class ShopItemInfo;

/// A table is read on first use and stays valid until it is purged. Look records up with json::at; walking
/// a table visits its keys in byte order ("10" before "2").
class ConfigDataCenter : public vek::Singleton<ConfigDataCenter> {
public:
    // Defined in the .cpp, as the destructor is, because a unique_ptr member needs the complete
    // ShopItemInfo wherever code may destroy it.
    ConfigDataCenter();
    /// Empties the JSON reader's whole cache.
    ~ConfigDataCenter() override;

    /// The last loading step: builds the shop's goods.
    void loadConfig();
    /// Offers the ship appearances of the player's dock in the shop.
    void loadShopAvatar();
    // Not null, as the constructor creates the object. The pointer is borrowed and ends with this
    // data center. loadConfig() fills in the goods and loadShopAvatar() the appearances.
    ShopItemInfo* getShopItemInfo() { return m_shopItemInfo.get(); }

    /// The network settings.
    const Json::Value& initNet() const;
    /// The table that holds the records of this item type.
    const Json::Value& item(ITEM_TYPE type) const {
        // Ship appearances have a table of their own; every other type, weapons and armour
        // included, shares item_config. A record id must therefore be looked up with its type, or
        // it is sought in the wrong table.
        return type == ITEM_TYPE_SHIP_AVATAR ? shipAvatar() : item();
    }
    /// The shop table, to write derived values into: every later reader sees them.
    Json::Value& editableShop() { return table("shop_config"); }

    // Each accessor returns a reference into the reader's parsed table, not a copy. Keep it no
    // longer than the table: after a purge of the same name, or once this object's destructor has
    // emptied the cache, it must not be used.
    const Json::Value& activities() const { return table("activities"); }
    const Json::Value& advTrainCost() const { return table("adv_train_cost"); }
    const Json::Value& advUpgradeExp() const { return table("adv_upgrade_exp"); }
    const Json::Value& adventAtt() const { return table("adventurer_att"); }
    const Json::Value& adventHead() const { return table("adventurer_head"); }
    const Json::Value& arenaAward() const { return table("arena_award"); }
    // The shop reads hp, sDef and def from here for equipment that is not a weapon. The row is
    // named by item type and level, and a negative level counts as 0: a type numbered 4 at level
    // -1 reads eValue_4_0.
    const Json::Value& armorValue() const { return table("armor_value"); }
    const Json::Value& attackType() const { return table("attack_type"); }
    const Json::Value& battle() const { return table("battle"); }
    const Json::Value& buff() const { return table("buff"); }
    // File names follow no single style and some mix cases. The string must match the file exactly
    // wherever the file system distinguishes case.
    const Json::Value& catCountAndGold() const { return table("cat_countAndGold"); }
    const Json::Value& catLevelAndCount() const { return table("cat_levelAndCount"); }
    const Json::Value& dayActivity() const { return table("day_activity"); }
    const Json::Value& dayReward() const { return table("dayReward"); }
    const Json::Value& dialog() const { return table("dialog"); }
    const Json::Value& eliteNum() const { return table("elite_num"); }
    const Json::Value& featureOpen() const { return table("feature_open"); }
    const Json::Value& font() const { return table("font"); }
    const Json::Value& formationLevel() const { return table("formation_level"); }
    const Json::Value& friendLevel() const { return table("friend_level"); }
    const Json::Value& gather() const { return table("gather"); }
    const Json::Value& gifts() const { return table("gifts"); }
    // The overload without a type. Records are keyed by resID; the shop takes the strlevel of a
    // piece of equipment from this table, not from its own record.
    const Json::Value& item() const { return table("item_config"); }
    const Json::Value& key() const { return table("key"); }
    const Json::Value& loginTips() const { return table("logintips"); }
    const Json::Value& messageBox() const { return table("message_box"); }
    const Json::Value& midAut() const { return table("midAut"); }
    const Json::Value& mission() const { return table("mission"); }
    const Json::Value& missionWorld() const { return table("mission_worlds"); }
    const Json::Value& monster() const { return table("monster"); }
    const Json::Value& newFuncLevel() const { return table("new_func_level"); }
    const Json::Value& newFuncMess() const { return table("new_func_mess"); }
    const Json::Value& newShipMess() const { return table("new_ship_mess"); }
    const Json::Value& notice() const { return table("notice"); }
    const Json::Value& occInfo() const { return table("occ_info"); }
    // Method and file name differ here: this is ocean_picture, not sail_pos, which sailPos()
    // reads.
    const Json::Value& oceanPos() const { return table("ocean_picture"); }
    const Json::Value& openCabin() const { return table("open_cabin"); }
    const Json::Value& partnerName() const { return table("partner_name"); }
    const Json::Value& playerNormal() const { return table("player"); }
    const Json::Value& quality() const { return table("quality"); }
    const Json::Value& roleName() const { return table("role_name"); }
    const Json::Value& sailConsume() const { return table("sail_consume"); }
    const Json::Value& sailEvent() const { return table("sail_event"); }
    const Json::Value& sailMonster() const { return table("sail_monster"); }
    const Json::Value& sailPos() const { return table("sail_pos"); }
    const Json::Value& shipAvatar() const { return table("ship_avatar"); }
    const Json::Value& shipCabin() const { return table("ship_cabin"); }
    const Json::Value& shipUpgradeExp() const { return table("ship_level_up"); }
    const Json::Value& shipName() const { return table("ship_name"); }
    const Json::Value& shipTrainCost() const { return table("ship_train_cost"); }
    const Json::Value& shipType() const { return table("ship_type"); }
    const Json::Value& shipUpTip() const { return table("ship_up_mess"); }
    // The same parsed table that editableShop() hands out, so after loadConfig() the equipment
    // records here also carry their derived values. It has no purge below: a fresh read of the
    // file would lack those values.
    const Json::Value& shop() const { return table("shop_config"); }
    // The file skill, apart from skill_adv_config and sub_skill_adv_config; purgeSkillBuff() drops
    // this one only.
    const Json::Value& skillBuff() const { return table("skill"); }
    const Json::Value& skillAdv() const { return table("skill_adv_config"); }
    const Json::Value& subOcc() const { return table("sub_occ"); }
    const Json::Value& subSkillAdv() const { return table("sub_skill_adv_config"); }
    const Json::Value& tale() const { return table("tale"); }
    const Json::Value& taleText() const { return table("tale_text"); }
    const Json::Value& task() const { return table("task"); }
    // Text::getText() goes through this on each call. Text::init() does not load the table, so the
    // first lookup bears the cost of reading it.
    const Json::Value& text() const { return table("text"); }
    const Json::Value& treasure() const { return table("treasure"); }
    const Json::Value& vipMess() const { return table("vip_mess"); }
    const Json::Value& vipPower() const { return table("vip_power"); }
    // The shop copies str and sStr from here into its weapon records, out of the row named by the
    // item's type and strlevel.
    const Json::Value& weaponValue() const { return table("weapon_value"); }
    const Json::Value& wineRefresh() const { return table("wine_refresh"); }

    // A purge drops the parsed table, so that the next access reads its file again. Items point into the
    // item and ship avatar tables, which therefore must stay while any item lives.
    void purgeAdvTrainCost() { purge("adv_train_cost"); }
    // The string must equal the accessor's, since both build the file path from it; a differing
    // one would leave the table in place.
    void purgeAdvUpgradeExp() { purge("adv_upgrade_exp"); }
    void purgeAdventAtt() { purge("adventurer_att"); }
    void purgeAdventHead() { purge("adventurer_head"); }
    void purgeBattle() { purge("battle"); }
    void purgeCatCountAndGold() { purge("cat_countAndGold"); }
    void purgeCatLevelAndCount() { purge("cat_levelAndCount"); }
    void purgeDayActivity() { purge("day_activity"); }
    void purgeDayReward() { purge("dayReward"); }
    void purgeFont() { purge("font"); }
    void purgeFormationLevel() { purge("formation_level"); }
    void purgeFriendLevel() { purge("friend_level"); }
    void purgeGifts() { purge("gifts"); }
    void purgeKey() { purge("key"); }
    void purgeMessageBox() { purge("message_box"); }
    void purgeMidAut() { purge("midAut"); }
    void purgeMission() { purge("mission"); }
    void purgeMonster() { purge("monster"); }
    void purgeNewFuncLevel() { purge("new_func_level"); }
    void purgeNewFuncMess() { purge("new_func_mess"); }
    void purgeNewShipMess() { purge("new_ship_mess"); }
    void purgeNotice() { purge("notice"); }
    void purgeOccInfo() { purge("occ_info"); }
    void purgePartnerName() { purge("partner_name"); }
    void purgePlayerNormal() { purge("player"); }
    void purgeQuality() { purge("quality"); }
    void purgeRoleName() { purge("role_name"); }
    // item(ITEM_TYPE_SHIP_AVATAR) reads this table too. The shop's sort reaches each appearance's
    // resID through m_config, so an appearance whose record is gone must not be left in the shop's
    // list.
    void purgeShipAvatar() { purge("ship_avatar"); }
    void purgeShipCabin() { purge("ship_cabin"); }
    void purgeShipUpgradeExp() { purge("ship_level_up"); }
    void purgeShipName() { purge("ship_name"); }
    void purgeShipTrainCost() { purge("ship_train_cost"); }
    void purgeShipType() { purge("ship_type"); }
    void purgeShipUpTip() { purge("ship_up_mess"); }
    void purgeSkillBuff() { purge("skill"); }
    void purgeSubOcc() { purge("sub_occ"); }
    void purgeTask() { purge("task"); }
    void purgeTreasure() { purge("treasure"); }
    void purgeVipMess() { purge("vip_mess"); }
    void purgeVipPower() { purge("vip_power"); }
    // Drops the file item_weapon; weapon_value, which weaponValue() reads, is untouched.
    void purgeWeapon() { purge("item_weapon"); }
    void purgeArmor() { purge("item_armor"); }
    void purgeMaterial() { purge("item_material"); }
    void purgeSkillReel() { purge("item_stuntreel"); }
    void purgeForgeReel() { purge("item_forgereel"); }
    void purgeInvitation() { purge("item_invitation"); }
    void purgeShipEquip() { purge("ship_equip"); }

private:
    // Writable because editableShop() needs it so; the other accessors narrow the result to const.
    // Being static, it uses no state of this object: the parsed tables live in JsonReader.
    static Json::Value& table(const std::string& name);
    static void purge(const std::string& name);

    std::unique_ptr<ShopItemInfo> m_shopItemInfo;
};
