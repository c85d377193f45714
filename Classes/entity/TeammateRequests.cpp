/*
 * Sends a teammate's requests and applies the replies. Each sending method pairs a command with a
 * handler that updates the teammate's record, then where needed the bag, the ship and the team's
 * training slots, and fires its event at the end so that screens find everything in place.
 * Equipment changes hands by moving a unique_ptr between the teammate and the bag, so a piece has
 * one owner at a time. Washing takes two steps: one request offers new values, and a second one
 * confirms them.
 */
#include "Classes/entity/Teammate.h"

#include <algorithm>

#include "Classes/GBEvent.h"
#include "Classes/GlobalData.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/ReplyValues.h"
#include "Classes/entity/Team.h"
#include "Classes/res_mgr/Text.h"
#include "engine/base/Clock.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

// The "type" that the equipPut command carries.
constexpr int kTakeOff = 0;
constexpr int kPutOn = 1;

// The "type" that setSkillAdvanced sends. The stunt is 0 although the `stunt` flag is true for it,
// so the flag can't be sent as a number.
constexpr int kAdvanceStunt = 0;
constexpr int kAdvanceSubSkill = 1;

}  // namespace

// The piece moves in the reply of its own request, on the teammate who sent it: the screen may show another
// one by then, or none.

void Teammate::onEquipPuton(const EquipItem* item) {
    if (!item) return;
    // The id is copied because the item may be gone from memory when the reply arrives; the
    // handler finds the piece in the bag again by this id.
    const std::string pieceID = item->queryStr("itemID");
    sendCommand(this, SuccessHandler([this, pieceID](const Json::Value& reply) {
                    onEquipPutonCallBack(reply, pieceID);
                }),
                "equipPut", {{"pID", queryStr("pID")}, {"pos", item->queryStr("pos")}, {"type", kPutOn}});
}

void Teammate::onEquipPutonCallBack(const Json::Value& reply, const std::string& pieceID) {
    takeEquipReply(reply);
    Kitbag& bag = *thePlayer().m_kitbag;
    // The bag gives up ownership here. If it no longer holds the piece, nothing moves, but the new
    // attribute values stand and the event still fires.
    if (std::unique_ptr<EquipItem> piece = bag.takeEquipItem(pieceID, "itemID")) {
        // The type is read before the piece is moved away, since the slot is worked out from it:
        // head armour, one above ITEM_TYPE_WEAPON, goes to slot 1.
        const ITEM_TYPE type = piece->type();
        if (!GlobalData::isEquip(type)) {
            // A piece that fits no slot goes back to the bag; without this it would be destroyed
            // at the end of the block.
            bag.addEquipItem(std::move(piece));
        } else if (std::unique_ptr<EquipItem> displaced =
                       putonEquip(static_cast<EquipTye>(type - ITEM_TYPE_WEAPON), std::move(piece))) {
            // The displaced piece takes the reply's values before it enters the bag, since what it
            // held while worn no longer describes it.
            displaced->updateValue(json::at(reply, "unloadEquip"));
            bag.addEquipItem(std::move(displaced));
        }
    }
    GBEvent::instance()->fire(GBE_EQUIP_PUT_ON, json::at(reply, "unloadEquip"));
}

void Teammate::onEquipTakeoff(const EquipItem* item) {
    if (!item) return;
    // A worn piece has no bag cell, so its type names the slot.
    const int type = item->queryInt("type");
    sendCommand(
        this, SuccessHandler([this, type](const Json::Value& reply) { onEquipTakeoffCallBack(reply, type); }),
        "equipPut", {{"pID", queryStr("pID")}, {"pos", type}, {"type", kTakeOff}});
}

void Teammate::onEquipTakeoffCallBack(const Json::Value& reply, int type) {
    // On a refusal the piece stays on, and neither the attributes nor the bag change; no
    // GBE_EQUIP_TAKEN_OFF follows.
    if (refused(reply, "kitbagFull", "team12")) return;
    takeEquipReply(reply);
    if (GlobalData::isEquip(static_cast<ITEM_TYPE>(type))) {
        // An empty slot gives null, and then the bag receives nothing.
        if (std::unique_ptr<EquipItem> piece = takeoffEquip(static_cast<EquipTye>(type - ITEM_TYPE_WEAPON))) {
            piece->updateValue(json::at(reply, "unloadEquip"));
            thePlayer().m_kitbag->addEquipItem(std::move(piece));
        }
    }
    GBEvent::instance()->fire(GBE_EQUIP_TAKEN_OFF, json::at(reply, "unloadEquip"));
}

void Teammate::buyEquipItem(const std::string& pID, const std::string& goodsID) {
    sendCommand(this, &Teammate::onBuyEquipItem, "shoppingEquip", {{"pID", pID}, {"goodsID", goodsID}});
}

void Teammate::onBuyEquipItem(const Json::Value& reply) {
    takeEquipReply(reply);
    // A bought piece goes straight into its slot without passing through the bag, and updateEquip
    // destroys the one worn before. A reply without an "equip" object changes only the attributes.
    if (const Json::Value& bought = json::at(reply, "equip"); bought.isObject()) {
        auto piece = std::make_unique<EquipItem>(bought);
        if (const ITEM_TYPE type = piece->type(); GlobalData::isEquip(type))
            updateEquip(std::move(piece), static_cast<EquipTye>(type - ITEM_TYPE_WEAPON));
    }
    GBEvent::instance()->fire(GBE_EQUIP_BOUGHT, json::at(reply, "equip"));
}

void Teammate::takeEquipReply(const Json::Value& reply) {
    updata(reply);
    // updata has copied fValue just as the reply holds it; this stores it again as an integer.
    m_json["fValue"] = json::asInt(reply, "fValue");
}

void Teammate::setSkillAdvanced(bool stunt) {
    sendCommand(this, &Teammate::onSetSkillAdvancedCB, kAdvanceCommand,
                {{"pID", queryStr("pID")}, {"type", stunt ? kAdvanceStunt : kAdvanceSubSkill}});
}

void Teammate::onSetSkillAdvancedCB(const Json::Value& reply) {
    // Only these members are taken from the reply, so its item list and ship don't end up in the
    // teammate's record.
    copyMembers(reply, {"stL", "aStL", "upsStr", "nUpsStr", "aStV", "aStNV", "sStr", "fValue"});
    takeFightValue(reply);
    Player& player = thePlayer();
    // The scrolls spent are those that the reply lists, not a number worked out here, so the bag
    // follows the server's count.
    for (const Json::Value& stack : json::at(reply, "spendItemList"))
        player.m_kitbag->consumeStuntReel(stack);
    if (json::has(reply, "ship")) player.currentDock().updateShip(json::at(reply, "ship"));
    GBEvent::instance()->fire(GBE_SKILL_ADVANCED);
}

void Teammate::stuntUpgrade(const std::string& pID, const std::string& type) {
    // Sends the same command as setSkillAdvanced, but the handler merges the whole reply and fires
    // a different event.
    sendCommand(this, &Teammate::onStuntUpgradeCallBack, "stuntUpgrade", {{"pID", pID}, {"type", type}});
}

void Teammate::onStuntUpgradeCallBack(const Json::Value& reply) {
    // m_astQ is a copy kept outside the record, so merging the reply wouldn't update it.
    m_astQ = json::asInt(reply, "astQ");
    mergeValue(reply);
    GBEvent::instance()->fire(GBE_STUNT_UPGRADED);
}

void Teammate::sendTrain(const std::string& type) {
    sendCommand(this, &Teammate::sendTrainCB, "washQuality", {{"pID", queryStr("pID")}, {"type", type}});
}

// The stones are used up at once, while the gains are only passed on with the event. The
// teammate's own values stay as they are until sendTrainSure.
void Teammate::sendTrainCB(const Json::Value& reply) {
    thePlayer().m_kitbag->consumeGoodsList(json::at(reply, "stoneLst"));
    GBEvent::instance()->fire(GBE_CULTIVATION_DONE,
                              CultivationGains{json::asInt(reply, "hpAdd"), json::asInt(reply, "strAdd"),
                                               json::asInt(reply, "defAdd")});
}

void Teammate::washQuality(const std::string& pID, const std::string& type) {
    sendCommand(this, &Teammate::onWashQCallBack, "washQuality", {{"pID", pID}, {"type", type}});
}

void Teammate::onWashQCallBack(const Json::Value& reply) {
    // Unlike sendTrainCB, this puts the reply into the record at once instead of handing out the
    // gains.
    mergeValue(reply);
    GBEvent::instance()->fire(GBE_WASH_QUALITY_DONE);
}

// The command carries no pID and the reply is applied to this object, so call it on the teammate
// that was washed last.
void Teammate::sendTrainSure() {
    sendCommand(this, &Teammate::sendTrainSureCB, "washConfir");
}

void Teammate::sendTrainSureCB(const Json::Value& reply) {
    updateValue(reply);
    takeFightValue(reply);
    GBEvent::instance()->fire(GBE_CULTIVATION_CONFIRMED);
}

void Teammate::washQConfir() {
    sendCommand(this, &Teammate::onWashQConfirCallBack, "washConfir");
}

void Teammate::onWashQConfirCallBack(const Json::Value& reply) {
    updateValue(reply);
    GBEvent::instance()->fire(GBE_WASH_QUALITY_CONFIRMED);
}

void Teammate::onSoulUp() {
    sendCommand(this, &Teammate::onSoulUpCallBack, "rankUp", {{"pID", queryStr("pID")}});
}

void Teammate::onSoulUpCallBack(const Json::Value& reply) {
    for (const Json::Value& souls : json::at(reply, "useItem")) thePlayer().m_kitbag->consumeSoulItem(souls);
    updateValue(reply);
    // The portrait is set from the record, so the new values have to be in it first.
    setAdventurerImg();
    GBEvent::instance()->fire(GBE_SOUL_UPGRADED);
}

void Teammate::sendTraining(float effect) {
    sendCommand(this, &Teammate::sendTrainingCB, "training",
                {{"pID", queryStr("pID")}, {"type", trainingType(effect)}});
}

void Teammate::sendTrainingCB(const Json::Value& reply) {
    Team& team = thePlayer().currentTeam();
    // The flag is set before the reply is examined, because the recount further down relies on it
    // to include this teammate.
    m_inTraining = true;
    if (applyTrainingReply(reply, "pID")) {
        // A training that started adds exactly one slot to the count.
        team.addTrainingUseCount();
        GBEvent::instance()->fire(GBE_TRAINING_STARTED);
        return;
    }
    team.m_trainingInfoTime = engine::Clock::wallSeconds();
    // Here the count is rebuilt from the flags instead of raised by one: with two others in
    // training, this teammate makes it 3, however often the branch runs.
    team.m_tUseCount = static_cast<int>(std::ranges::count_if(team.teammates(), &Teammate::m_inTraining));
    GBEvent::instance()->fire(GBE_TRAINING_EXP_FAILED);
}

void Teammate::sendTrainingAccel(const std::string& resID) {
    sendCommand(this, &Teammate::sendTrainingAccelCB, "trainingAccel",
                {{"pID", queryStr("pID")}, {"resID", resID}});
}

void Teammate::sendTrainingAccelCB(const Json::Value& reply) {
    // A refusal leaves the time left, the slot and the bag untouched, but still fires an event.
    if (refused(reply, "fail", "training16")) {
        GBEvent::instance()->fire(GBE_TRAINING_ACCEL_COMPLETE);
        return;
    }
    showTaggedTip("training09", std::to_string(json::asInt(reply, "decHours")) + Text::getText("item460"));
    setLeaveTime(json::asInt(reply, "lastTime"));
    // An acceleration either shortens the training or ends it. The flag is settled first because
    // the slot below is given back only when it has become false.
    m_inTraining = !json::asBool(reply, "isComplete");

    Player& player = thePlayer();
    if (!m_inTraining) player.currentTeam().reduceTrainingUseCount();
    // The item list is optional, since an acceleration can also be paid with gold, and then the
    // bag isn't touched.
    if (json::has(reply, "useItem")) player.m_kitbag->consumeGoodsItems(json::at(reply, "useItem"));
    // Both events come after the slot and the bag are up to date; the first one carries the reply,
    // the second carries nothing.
    GBEvent::instance()->fire(GBE_TRAINING_ACCELERATED, reply);
    GBEvent::instance()->fire(GBE_TRAINING_SPEED_UP);
}
