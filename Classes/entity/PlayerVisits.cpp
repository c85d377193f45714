// Visiting friends, and what can be done in a home: praying, the flying box, gifts and the sea raiders.
#include <algorithm>

#include "Classes/GBEvent.h"
#include "Classes/GlobalData.h"
#include "Classes/MessageBox.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Friend.h"
#include "Classes/entity/FriendList.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/RewardText.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "Classes/res_mgr/Text.h"

namespace {

/// The "findFail" of a visit to somebody who is no longer a friend.
constexpr int kNotAFriend = 9;
/// The "fail" of a prayer at a pool whose marks are all lit.
constexpr int kPrayerPoolFull = 2;

// Returns a reference, which the loops below rely on: their `begin()` and `end()` come from
// separate calls and must belong to the same table.
const Json::Value& friendLevels() {
    return ConfigDataCenter::instance()->friendLevel();
}

bool inBand(const Json::Value& level, int intimacy) {
    // Both ends belong to the band, so an intimacy equal to "min" or "max" counts as inside.
    return json::asInt(level, "min") <= intimacy && intimacy <= json::asInt(level, "max");
}

Json::Value::const_iterator findLevel(int intimacy) {
    return std::find_if(friendLevels().begin(), friendLevels().end(),
                        [intimacy](const Json::Value& level) { return inBand(level, intimacy); });
}

std::string levelOfIntimacy(int intimacy) {
    const auto level = findLevel(intimacy);
    // The name of a level is its key in the table. An intimacy outside all bands has no level and
    // gives an empty text.
    return level == friendLevels().end() ? "" : level.name();
}

std::string levelOfRelation(int relation) {
    std::string key;
    for (auto level = friendLevels().begin(); level != friendLevels().end(); ++level) {
        // The loop does not stop at a match, so if several levels share a relation, the last one
        // counts. No match leaves the key empty.
        if (json::asInt(*level, "relation") == relation) key = level.name();
    }
    return key;
}

std::string levelReachedText(const std::string& key) {
    return Text::getText("item437") + key;
}

/// Empty unless the friendship has grown into the next level.
std::string levelUpText(int oldIntimacy, int newIntimacy) {
    // Finds the band of the old value and moves on to the first one that does not hold it. With
    // bands 0 to 99 and 100 to 299, going from 90 to 110 ends in the second band and gives the
    // text. From 90 to 95 the second band does not hold the new value, so the text stays empty. An
    // old value without a band also gives an empty text.
    auto next = findLevel(oldIntimacy);
    while (next != friendLevels().end() && inBand(*next, oldIntimacy)) ++next;
    return next != friendLevels().end() && inBand(*next, newIntimacy) ? levelReachedText(next.name()) : "";
}

FriendDate readFriendDate(const Json::Value& reply) {
    return {.rName = json::asString(reply, "rName"),
            .rid = json::asString(reply, "rid"),
            .level = json::asInt(reply, "level"),
            .exp = json::asInt(reply, "exp"),
            .maxExp = json::asInt(reply, "maxExp"),
            .imgID = json::asInt(reply, "imgID"),
            .fKeltraLCount = json::asInt(reply, "fKeltraLCount"),
            .fHaveKeltra = json::asBool(reply, "fHaveKeltra"),
            .haveBox = json::asBool(reply, "haveBox"),
            .canPrayer = json::asBool(reply, "canPrayer"),
            .vipLevel = json::asInt(reply, "vipLevel"),
            .roleFightValue = json::asInt(reply, "roleFightValue"),
            .rank = json::asInt(reply, "rank"),
            .prayer = json::asInt(reply, "prayer"),
            .intimacyLevel = levelOfIntimacy(json::asInt(reply, "intimacy"))};
}

}  // namespace

std::string Player::homeOwnerRid() const {
    // During a visit the owner is the friend, otherwise the player. Prayers, the flying box and
    // driving off the raiders all use this to name the home they act on.
    return m_friendState ? m_visitRid : queryStr("rid");
}

std::string Player::updateIntimacy(const std::string& friendRid, const Json::Value& reply) {
    Friend* entry = m_friendList->getFriendByID(friendRid);
    // Read before the update below overwrites it, because the level-up text needs both values.
    // Somebody who is not in the list starts from 0.
    const int oldIntimacy = entry ? entry->queryInt("intimacy", 0) : 0;
    if (entry) {
        // Only the intimacy is passed on, so that the other members of the reply do not end up in
        // the friend's record.
        Json::Value change;
        change["intimacy"] = json::at(reply, "intimacy");
        entry->updateValue(change);
    }
    return levelUpText(oldIntimacy, json::asInt(reply, "intimacy"));
}

void Player::setFriendOnLine(const std::string& friendRid, const Json::Value& reply) {
    // The reply may name somebody who is not in the list, and is then ignored.
    if (Friend* entry = m_friendList->getFriendByID(friendRid))
        entry->m_onLine = json::asInt(reply, "onLine") != 0;
}

// Visits

void Player::sendOpenInteractModel() {
    sendCommand(this, &Player::sendOpenInteractModelCB, "openInteractModel");
}

void Player::sendOpenInteractModelCB(const Json::Value& reply) {
    m_friendList->updateValue(reply);
    // Counted again from the list, which the reply has just updated.
    m_friendCount = static_cast<int>(m_friendList->m_friends.size());
    if (json::has(reply, "worldLst")) {
        // This list replaces the messages held so far, whereas pushed ones are added to them.
        // Without the clearing, each opening would show the same lines again.
        m_worldMsgs.clear();
        receiveWorldMsgs(reply["worldLst"]);
        m_newWorldMsg = true;
    }
    copyInts(reply, {"prayer", "canPrayer", "isHarvest"});
    GBEvent::instance()->fire(GBE_INTERACT_MODEL_OPENED, reply);
}

void Player::requipFrendInfo(const std::string& friendRid, int type) {
    const auto onOutcome = [this](bool ok, const Json::Value& reply) {
        if (ok) return onRequipFrendInfo(reply);
        stayInShownHome();
    };
    sendCommand(this, OutcomeHandler(onOutcome), "visitFriend", {{"type", type}, {"friendRid", friendRid}});
    // Already names the new friend while the request is under way, because `onRequipFrendInfo`
    // updates the intimacy of `m_visitRid`. If the visit fails, `stayInShownHome` turns it back.
    m_visitRid = friendRid;
}

// After a visit that failed or was refused, what the player does goes to the home that is shown.
void Player::stayInShownHome() {
    // Without a loaded home there is nothing to turn back to, and the rid stays as it is.
    if (m_friendDate) m_visitRid = m_friendDate->rid;
}

void Player::onRequipFrendInfo(const Json::Value& reply) {
    // Leaves before `m_friendDate` is replaced, so the home shown so far keeps its data. The event
    // lets the friend list catch up.
    if (json::asInt(reply, "findFail") == kNotAFriend) {
        stayInShownHome();
        gui::showTipID("friend9");
        return GBEvent::instance()->fire(GBE_FRIEND_LIST_CHANGED);
    }

    m_friendDate = std::make_unique<FriendDate>(readFriendDate(reply));
    buildFriendHome(reply);
    // Called even when no intimacy was gained, because it also brings the friend's record up to
    // date. The result is used only for the tip.
    const std::string levelUp = updateIntimacy(m_visitRid, reply);
    if (json::asInt(reply, "addIntimacy") != 0) showTaggedTip("friend12", levelUp, "white_1");
    GBEvent::instance()->fire(GBE_FRIEND_VISIT);
}

void Player::requipFriendDetails(const std::string&) {
    sendCommand(this, &Player::onRequipFriendDetails, "getFriendInfo", {{"friendID", m_visitRid}});
}

void Player::onRequipFriendDetails(const Json::Value& reply) {
    setFriendOnLine(m_visitRid, reply);
    GBEvent::instance()->fire(GBE_FRIEND_DETAILS, reply);
}

// The prayer pool

void Player::sendPrayer() {
    sendCommand(this, &Player::sendPrayerCB, "prayer", {{"friendRid", homeOwnerRid()}});
}

void Player::sendPrayerCB(const Json::Value& reply) {
    if (refused(reply, "fail", "jiaohu13")) return;
    // A full pool is more than a refusal: it shows that the local count is behind. The count is
    // raised to the maximum, and GBE_PRAYER_DONE still fires so that listeners see it.
    if (json::asInt(reply, "fail") == kPrayerPoolFull) {
        const int allMarks = GlobalData::instance()->prayerMaxCount;
        // The player's own count is in `m_json`, a friend's in `m_friendDate`, which may be null.
        if (!m_friendState) {
            m_json["prayer"] = allMarks;
        } else if (m_friendDate) {
            m_friendDate->prayer = allMarks;
        }
        gui::showTipID("jiaohu18");
    } else if (json::asString(reply, "rid") == queryStr("rid")) {
        // The rid in the reply, and not the home shown at the moment, tells that the prayer was at
        // the player's own pool.
        gui::showTipID("jiaohu11");
        copyInts(reply, {"prayer", "canPrayer"});
    } else {
        applyPrayerAtFriend(reply);
    }
    GBEvent::instance()->fire(GBE_PRAYER_DONE);
}

void Player::applyPrayerAtFriend(const Json::Value& reply) {
    std::string levelUp;
    if (m_friendDate) {
        m_friendDate->prayer = json::asInt(reply, "prayer");
        m_friendDate->canPrayer = json::asBool(reply, "canPrayer");
        const std::string key = levelOfRelation(json::asInt(reply, "relation"));
        // An unknown relation gives an empty key and keeps the level as it is. The same level
        // again gives no text, so the tip mentions a level only when it has changed.
        if (!key.empty() && key != m_friendDate->intimacyLevel) {
            levelUp = levelReachedText(key);
            m_friendDate->intimacyLevel = key;
        }
    }
    showTaggedTip("jiaohu12", levelUp, "white_1");
    // The friend's record is updated even when no home data is loaded.
    if (Friend* host = m_friendList->getFriendByID(m_visitRid)) host->updateValue(reply);
}

void Player::sendPrayerHarvest() {
    sendCommand(this, &Player::sendPrayerHarvestCB, "prayerHarvest");
}

void Player::sendPrayerHarvestCB(const Json::Value& reply) {
    if (refused(reply, "kitbagFull", "jiaohu17")) return;
    // Set only once the kitbag has had room, so a refused harvest remains open.
    m_json["isHarvest"] = 1;
    m_kitbag->addRewards(json::at(reply, "rewardList"));

    std::string harvest;
    // A harvest without coins leaves the coin part out instead of showing a zero.
    if (const int coin = json::asInt(reply, "earnCoin")) harvest = coinText(coin);
    for (const Json::Value& reward : json::at(reply, "rewardList")) harvest += " " + rewardText(reward);
    showTaggedTip("jiaohu14", harvest, "white_1");
    GBEvent::instance()->fire(GBE_PRAYER_HARVESTED);
}

// The flying box and the sea raiders

void Player::sendFlyBox() {
    sendCommand(this, &Player::sendFlyBoxCB, kFlyBoxCommand, {{"friendRid", homeOwnerRid()}});
}

void Player::sendFlyBoxCB(const Json::Value& reply) {
    if (!refused(reply, "fail", "jiaohu15"))
        showTaggedTip("jiaohu16", coinText(json::asInt(reply, "earnCoin")));
    // Fires after a refusal too. The refusal only suppresses the tip with the earnings.
    GBEvent::instance()->fire(GBE_FLY_BOX_OPENED);
}

void Player::expelKeltra() {
    sendCommand(this, &Player::onExpelKeltra, "expelKeltra", {{"friendRid", homeOwnerRid()}});
}

void Player::onExpelKeltra(const Json::Value& reply) {
    // A copy, because the level-up text is added to it for the listeners and the reply itself is
    // const.
    Json::Value result = reply;
    if (m_friendState) {
        if (m_friendDate) {
            // In a friend's home the members carry an "f" in front and go to the home data. In the
            // player's own home they come without it and go to `m_json`.
            m_friendDate->fKeltraLCount = json::asInt(reply, "fKeltraLCount");
            m_friendDate->fHaveKeltra = json::asBool(reply, "fHaveKeltra");
        }
        json::edit(result, "intimacyMess") = updateIntimacy(m_visitRid, reply);
    } else {
        for (const char* key : {"haveKeltra", "keltraLCount"}) m_json[key] = json::at(reply, key);
    }
    GBEvent::instance()->fire(GBE_EXPEL_KELTRA_DONE, result);
}

// Gifts

void Player::sendFriendGift(const std::string& friendRid) {
    sendCommand(this, &Player::sendFriendGiftCB, "sendFriendGift", {{"friendRid", friendRid}});
    // Kept for the reply handler, which uses it to find the friend whose intimacy has grown.
    m_giftFriendRid = friendRid;
}

void Player::sendFriendGiftCB(const Json::Value& reply) {
    if (refused(reply, "sendFail", "jiaohu7")) return;
    // The record is updated in any case, while the tip appears only if the gift added intimacy.
    const std::string levelUp = updateIntimacy(m_giftFriendRid, reply);
    if (json::asInt(reply, "addIntimacy") != 0) showTaggedTip("jiaohu6", levelUp, "white_1");
    // A gift can go to somebody other than the owner of the home shown. Only when both are the
    // same does the level on display change.
    if (m_friendDate && m_friendDate->rid == m_giftFriendRid) {
        m_friendDate->intimacyLevel = levelOfIntimacy(json::asInt(reply, "intimacy"));
    }
    GBEvent::instance()->fire(GBE_FRIEND_GIFT_SENT);
}

bool Player::isHaveGift() const {
    const Json::Value& gifts = json::at(m_json, "giftList");
    return std::any_of(gifts.begin(), gifts.end(), [](const Json::Value& gift) {
        // "overTime" holds the state of the gift here and not a time. `setGiftState` writes the
        // same member.
        return json::asInt(gift, "overTime") == FRIEND_GIFT_UNOPENED;
    });
}

void Player::sendOpenFriendGift(const std::string& giftID) {
    sendCommand(this, &Player::sendOpenFriendGiftCB, "openFriendGift", {{"giftID", giftID}});
    // Remembered so that the reply handler knows which gift to mark as opened or expired.
    m_openGiftID = giftID;
}

void Player::sendOpenFriendGiftCB(const Json::Value& reply) {
    // The gift's state does not change when the kitbag is full, so it can still be opened later.
    if (refused(reply, "kitbagFull", "jiaohu9")) return;
    // An expired gift is marked and yields nothing: the return comes before the kitbag is touched.
    if (refused(reply, "overTime", "jiaohu10")) return setGiftState(m_openGiftID, FRIEND_GIFT_EXPIRED);

    setGiftState(m_openGiftID, FRIEND_GIFT_OPENED);
    const Json::Value& reward = json::at(reply, "reward");
    m_kitbag->addItems(json::at(reward, "reward"));
    showTaggedTip("jiaohu8", rewardText(reward), "white_1");
    GBEvent::instance()->fire(GBE_FRIEND_GIFT_OPENED);
}

void Player::setGiftState(const std::string& giftID, FriendGiftState state) {
    // Goes through the whole list without stopping at a match. An ID that is not in the list
    // changes nothing.
    for (Json::Value& gift : m_json["giftList"]) {
        if (json::asString(gift, "giftID") == giftID) json::edit(gift, "overTime") = state;
    }
}
