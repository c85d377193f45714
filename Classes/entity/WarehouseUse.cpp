// Using bag items: one command, and a reply handler for each kind of item.
#include "Classes/GBEvent.h"
#include "Classes/MessageBox.h"
#include "Classes/entity/Arena.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/RewardText.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/UIFactory.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "Classes/res_mgr/Text.h"

namespace {

// Takes the spent amount from the reply's own "useItem" record, so the bag follows the server's
// account of the use and not the cell that was sent.
void spendUsedItem(const Json::Value& reply) {
    thePlayer().m_kitbag->consumeGoodsItems(json::at(reply, "useItem"));
}

/// An open bag must hear of every use: its cell still points to a stack that is deleted when used up.
void announceUse(const Json::Value& reply, GBEVENT_ID event = GBE_BAG_ITEM_USED) {
    // "count" is what is left of the stack after the use: 2 left fires false, 0 left fires true.
    const bool usedUp = json::asInt(reply, "useItem", "count") == 0;
    GBEvent::instance()->fire(event, usedUp);
}

/// Files the items of the first reward, which is the only one that boxes and invitations give.
const Json::Value& takeFirstReward(const Json::Value& reply) {
    // The result is a reference, not a copy, so it may be used only while the reply is alive.
    const Json::Value& reward = json::at(reply, "rewardList", 0);
    thePlayer().m_kitbag->addItems(json::at(reward, "reward"));
    return reward;
}

/// Returns the wording of the piece.
std::string takeTreasurePiece(const Json::Value& reply) {
    // Read before the form is opened, because the form and the wording below both need the ID of
    // the set.
    const std::string setID = json::asString(reply, "tsBean", "resID");
    if (json::has(reply, "tsBean")) thePlayer().currentTreasureList().updateTreasure(reply["tsBean"]);
    // "trReward" is independent of "tsBean"; its presence alone opens the completion form.
    if (json::has(reply, "trReward"))
        UIFactory::instance()->showTreasureCompleteForm(setID, reply["trReward"]);

    // A piece's name lies under its set: the set's ID picks the entry, and "trID" picks the piece
    // in that entry's "extra".
    const Json::Value& pieces = json::at(ConfigDataCenter::instance()->treasure(), setID, "extra");
    return countedText(json::asString(pieces, json::asString(reply, "trID"), "name"),
                       json::asInt(reply, "trCount"));
}

/// Returns the wording of what was in the box; empty when there was nothing.
std::string takeBoxContents(const Json::Value& reply) {
    // The first kind found wins: coins, then items, then a treasure piece. A reply with 500 coins
    // yields the coin wording, and its other fields are not looked at. Coins are only put into
    // words here, while the other two branches also update what the player holds.
    if (const int coin = json::asInt(reply, "rewardCoin"); coin > 0) return coinText(coin);
    if (json::size(reply, "rewardList") > 0) return rewardText(takeFirstReward(reply));
    if (json::has(reply, "trID")) return takeTreasurePiece(reply);
    return {};
}

// Handles an invitation that brought a person and not items. The newcomer joins the team before
// the tip and the event, so listeners of GBE_INVITATION_USED find the team already updated.
void welcomeInvitedAdventurer(const Json::Value& reply) {
    const Json::Value& partner = json::at(reply, "partner");
    // The flag is only ever set here; an ordinary partner leaves an earlier true as it is.
    if (flagSet(partner, "isSuper")) thePlayer().m_superRecruited = true;
    Team& team = thePlayer().currentTeam();
    // Ownership passes to the team. The plain pointer kept here is used again after refreshTeam,
    // as the event's argument, so the teammate has to outlive that call.
    Teammate* teammate = team.makeTeammate(std::make_unique<Teammate>(partner));
    team.refreshTeam(json::at(reply, "pList"));

    const ConfigDataCenter& tables = *ConfigDataCenter::instance();
    // The partner's quality decides the colour in which the name is shown, while the greeting
    // below has a fixed one.
    const std::string colour = json::asString(tables.quality(), json::asInt(partner, "quality"), "color");
    const std::string greeting =
        json::asString(tables.playerNormal(), json::asString(partner, "resID"), "mess");
    gui::showTipID("recruit10", {{"*tag1*", {json::asString(partner, "name"), colour}},
                                 {"*tag2*", {greeting, "green_1"}}});
    GBEvent::instance()->fire(GBE_INVITATION_USED, teammate);
}

}  // namespace

// Sends one command for every kind; the kind itself is not sent and only chooses which handler
// reads the reply. A new kind therefore needs an entry in this table.
void Warehouse::useProperty(int pos, UsePropertyType kind) {
    static const std::map<UsePropertyType, void (Warehouse::*)(const Json::Value&)> kHandlers{
        {USE_PROPERTY_INVITATION, &Warehouse::onUseInvitationCallBack},
        {USE_PROPERTY_BOX, &Warehouse::onUseBox},
        {USE_PROPERTY_GIFT_BAG, &Warehouse::onUseGiftBag},
        {USE_PROPERTY_BREAD, &Warehouse::onUseBreadCallBack},
        {USE_PROPERTY_VIP, &Warehouse::onUseVIPCallBack},
        {USE_PROPERTY_ROB_FLAG, &Warehouse::onUseRobFlagCallBack},
        {USE_PROPERTY_ARENA_WANTED, &Warehouse::onUseArenaWantedCallBack},
    };
    // A kind without an entry sends nothing, and at() cannot throw after this check.
    if (kHandlers.contains(kind)) sendCommand(this, kHandlers.at(kind), "useProperty", {{"pos", pos}});
}

void Warehouse::onUseInvitationCallBack(const Json::Value& reply) {
    // Either refusal ends the handling before the item is spent, and no event is fired. The second
    // is not examined when the first applies.
    if (refused(reply, "kitbagFull", "recruit20") || refused(reply, "recruitAll", "recruit22")) return;
    spendUsedItem(reply);
    // An invitation gives either items or a person. With a non-empty "rewardList" the partner is
    // not read and GBE_INVITATION_USED is not fired.
    if (json::size(reply, "rewardList") > 0) {
        showTaggedTip("recruit19", rewardName(takeFirstReward(reply)));
    } else {
        welcomeInvitedAdventurer(reply);
    }
    // Fired last and in both cases, so a bag that hears it finds the stack and the reward already
    // booked.
    announceUse(reply, GBE_INVITATION_USED_IN_BAG);
}

void Warehouse::onUseBox(const Json::Value& reply) {
    // The wording for a box that needed no key; a key replaces it below.
    std::string tipID = "inventory16";
    // A box that took a key names the spent keys in "useKey", and these leave the bag separately
    // from the box itself.
    if (json::size(reply, "useKey") > 0) {
        thePlayer().m_kitbag->consumeGoodsList(reply["useKey"]);
        // The key table is looked up by the ID of the box that was opened, not by that of the key.
        const std::string boxID = json::asString(reply, "useItem", "resID");
        tipID = json::asString(ConfigDataCenter::instance()->key(), boxID, "openText");
    }
    spendUsedItem(reply);

    // The contents are filed while their wording is made, so this call has to come before the
    // event even though it looks like a mere query. An empty box shows the same tip without
    // filling in a tag.
    if (const std::string contents = takeBoxContents(reply); contents.empty()) {
        gui::showTipID(tipID);
    } else {
        showTaggedTip(tipID, contents);
    }
    announceUse(reply);
}

void Warehouse::onUseGiftBag(const Json::Value& reply) {
    // With a full bag nothing is spent or filed, and no event is fired.
    if (refused(reply, "kitbagFull", "inventory25")) return;
    spendUsedItem(reply);
    // Unlike a box, a gift bag may give several rewards, so the whole list is filed in one call
    // and the loop below only words it.
    thePlayer().m_kitbag->addRewards(json::at(reply, "rewardList"));

    std::string contents;
    // Each amount that is not zero adds its wording and a space. With 500 coins, 0 gold and 20
    // prestige the tip names the coins and then the prestige, followed by the rewards.
    if (const int coin = json::asInt(reply, "rewardCoin")) contents += coinText(coin) + " ";
    if (const int gold = json::asInt(reply, "rewardMoney")) contents += goldText(gold) + " ";
    if (const int prestige = json::asInt(reply, "rewardPrestige")) contents += prestigeText(prestige) + " ";
    for (const Json::Value& reward : json::at(reply, "rewardList")) contents += rewardText(reward) + " ";
    showTaggedTip("inventory26", contents);
    announceUse(reply);
}

void Warehouse::onUseBreadCallBack(const Json::Value& reply) {
    // Food and endurance share a tip that goes before the one for power: a reply with foodGet 5
    // and powerGet 10 shows only "ship43". If all three are zero no tip appears, yet the item is
    // still spent and announced.
    if (json::asInt(reply, "foodGet") != 0 || json::asInt(reply, "enduGet") != 0) {
        gui::showTipID("ship43");
    } else if (json::asInt(reply, "powerGet") != 0) {
        gui::showTipID("main05");
    }
    spendUsedItem(reply);
    announceUse(reply);
}

void Warehouse::onUseVIPCallBack(const Json::Value& reply) {
    spendUsedItem(reply);
    const std::string level = std::to_string(json::asInt(reply, "vipLevel"));
    // A limited term is shown with its length: 7 days give "7" followed by the text "item381".
    // With 0 days the tip names the level alone.
    if (const int days = json::asInt(reply, "effectDay"); days > 0) {
        const std::string duration = std::to_string(days) + Text::getText("item381");
        gui::showTipID("inventory35", {{"*tag1*", {level, "green_1"}}, {"*tag2*", {duration, "green_1"}}});
    } else {
        showTaggedTip("inventory33", level);
    }
    // Done before the event, so that whoever answers it reads the new VIP values.
    thePlayer().m_vipInfo->updateValue(reply);
    announceUse(reply);
}

void Warehouse::onUseRobFlagCallBack(const Json::Value& reply) {
    gui::showTipID("inventory38");
    // The server sends the resulting number, not an increase: a reply of 3 stores 3, whatever
    // stood there before.
    thePlayer().m_json["robTimes"] = json::asInt(reply, "robTimes");
    spendUsedItem(reply);
    announceUse(reply);
}

void Warehouse::onUseArenaWantedCallBack(const Json::Value& reply) {
    gui::showTipID("inventory39");
    // Replaces the stored number with the one in the reply and adds nothing to it.
    thePlayer().m_arena->m_restArTimes = json::asInt(reply, "restArTimes");
    spendUsedItem(reply);
    announceUse(reply);
}
