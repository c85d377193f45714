/*
 * Runs a voyage on the server's replies: starting, stepping and returning each send a command, and
 * the success handler then updates the sea areas, the loot or the bag before it fires an event, so
 * listeners find the new state in place. An area record restores a voyage in one go, while a
 * step's reply adds to it piece by piece. Coin and money gains are not stored but worked out from
 * the player's purse against a starting amount.
 */
#include "Classes/entity/Dock/Sail.h"

#include <algorithm>
#include <utility>

#include "Classes/GBEvent.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/GoodsItem.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Records.h"
#include "Classes/entity/ReplyValues.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

/// A step costs this much food and as much endurance, or twice as much of one when the other is gone.
constexpr int kStepCost = 5;
constexpr int kFightLost = 2;

const Json::Value& pieceConfig(const std::string& setID, const std::string& pieceID) {
    return json::at(ConfigDataCenter::instance()->treasure(), setID, "extra", pieceID);
}

}  // namespace

Sail::Sail(const Json::Value& json) : m_oceanID(json::asString(json, "lastOcean")) {
    const Json::Value& oceans = ConfigDataCenter::instance()->oceanPos();
    for (const std::string& id : records::memberNames(oceans)) {
        // The table's "yNum" is the number of rows and "xNum" the number of columns, in the order
        // that SeaArea takes them.
        m_areas[id] =
            std::make_unique<SeaArea>(json::asInt(oceans, id, "yNum"), json::asInt(oceans, id, "xNum"));
    }
    // Must follow the loop above, since addOcean ignores an id that has no area yet. The list's
    // order counts too: its last new entry becomes the best ocean.
    for (const Json::Value& id : json::at(json, "bestOcean")) addOcean(json::asString(id));
}

SeaArea* Sail::getSeaArea(const std::string& oceanID) const {
    const auto found = m_areas.find(oceanID);
    return found == m_areas.end() ? nullptr : found->second.get();
}

void Sail::addOcean(const std::string& oceanID) {
    SeaArea* area = getSeaArea(oceanID);
    // An ocean already reached keeps its place in the list, so reaching it again does not make it
    // the best one.
    if (!area || std::ranges::find(m_reachedOceans, oceanID) != m_reachedOceans.end()) return;
    m_reachedOceans.push_back(oceanID);
    area->m_opened = true;
}

std::string Sail::getBestOcean() const {
    return m_reachedOceans.empty() ? "" : m_reachedOceans.back();
}

// With 20 food and 45 endurance, 4 steps use 5 of each; the 25 endurance left over pays for 2 more
// at 10 each, which makes 6.
int Sail::getCanSailStep(const std::string& /*oceanID*/) const {
    const Dock& dock = thePlayer().currentDock();
    const int stepsOnBoth = std::min(dock.food(), dock.endurance()) / kStepCost;
    const int leftOver = dock.food() + dock.endurance() - 2 * kStepCost * stepsOnBoth;
    return stepsOnBoth + leftOver / (2 * kStepCost);
}

int Sail::getSailCoin() const {
    return thePlayer().queryInt("coin") - m_startCoin;
}

int Sail::getSailMoney() const {
    return thePlayer().queryInt("money") - m_startMoney;
}

SailItem* Sail::addLoot(const Json::Value& config, int count, bool isTreasure) {
    // Entries are held by pointer, so one handed out earlier, such as m_lastFightReward, stays
    // valid while the list grows.
    return m_sailItems.emplace_back(std::make_unique<SailItem>(SailItem{config, count, isTreasure})).get();
}

// Items are looked up by "resID" and treasure pieces by "name".
SailItem* Sail::findLoot(const char* key, const std::string& value) const {
    return records::find(m_sailItems, [&](const auto& loot) { return json::at(loot->config, key) == value; });
}

// The reward's count goes into the loot once, however many stacks it fills in the bag. For a new
// item of count 30 in two stacks, the first stack makes an entry of 30 and the second only goes
// into the bag.
SailItem* Sail::addGoods(const Json::Value& reward) {
    const std::string resID = json::asString(reward, "resID");
    const int count = json::asInt(reward, "count");
    SailItem* loot = findLoot("resID", resID);
    if (loot) loot->count += count;

    for (const Json::Value& stack : json::at(reward, "reward")) {
        const GoodsItem* goods = thePlayer().m_kitbag->addGoodsItem(stack);
        if (!loot && goods) loot = addLoot(*goods->m_config, count, false);
    }
    // Without an entry from before or from a stack, the item table supplies the config, so the
    // caller still gets an entry to show.
    return loot ? loot : addLoot(json::at(ConfigDataCenter::instance()->item(), resID), count, false);
}

void Sail::addTreasurePiece(const Json::Value& reply) {
    const Json::Value& set = json::at(reply, "tsBean");
    thePlayer().currentTreasureList().updateTreasure(set);

    // The set's "resID" and the reply's "trID" together name the piece; each reply counts as one
    // piece.
    const Json::Value& piece = pieceConfig(json::asString(set, "resID"), json::asString(reply, "trID"));
    if (SailItem* loot = findLoot("name", json::asString(piece, "name"))) {
        ++loot->count;
    } else {
        addLoot(piece, 1, true);
    }
}

void Sail::clearSailItems() {
    // Points into the list cleared next, so it must not outlive the entries.
    m_lastFightReward = nullptr;
    m_sailItems.clear();
}

void Sail::reSetSeaArea() {
    for (const auto& [id, area] : m_areas) area->reset();
}

void Sail::setSeaArea(const std::string& oceanID, const Json::Value& areaRec) {
    // Taking the recorded gains off the purse lets a resumed voyage count on: with 500 coins of
    // which 80 were earned, the start is 420, and 30 more coins bring getSailCoin to 110.
    m_startCoin = thePlayer().queryInt("coin") - json::asInt(areaRec, "earnCoin");
    m_startMoney = thePlayer().queryInt("money") - json::asInt(areaRec, "earnMoney");
    m_earnExp = json::asInt(areaRec, "earnExp");
    m_loseCoin = json::asInt(areaRec, "loseCoin");
    if (SeaArea* area = getSeaArea(oceanID)) area->load(areaRec);

    const Json::Value& items = json::at(areaRec, "itemMap");
    for (const std::string& itemID : records::memberNames(items)) {
        // Appends without looking for an equal entry, which is why startNavigationSuccess empties
        // the list first.
        addLoot(json::at(ConfigDataCenter::instance()->item(), itemID), json::asInt(items, itemID), false);
    }
    for (const Json::Value& piece : json::at(areaRec, "treasureMap")) {
        addLoot(pieceConfig(json::asString(piece, "setID"), json::asString(piece, "resID")),
                json::asInt(piece, "count"), true);
    }
}

void Sail::startNavigation(const std::string& oceanID, int compass) {
    // A voyage that does not start leaves the player where they were: in port, or on the voyage before. The
    // harbour resumes a voyage with `m_oceanID` itself, so the one before is a copy.
    const std::string before = m_oceanID;
    // Set before the reply arrives, because startNavigationSuccess reads it to choose the area to
    // load.
    m_oceanID = oceanID;
    const auto onOutcome = [this, before](bool ok, const Json::Value& reply) {
        if (ok) return startNavigationSuccess(reply);
        m_oceanID = before;
    };
    sendCommand(this, OutcomeHandler(onOutcome), kStartCommand,
                {{"oceanID", m_oceanID}, {"compass", compass}});
}

void Sail::startNavigationSuccess(const Json::Value& reply) {
    // The old loot and map go first: setSeaArea adds to both and would otherwise mix two voyages.
    clearSailItems();
    reSetSeaArea();
    setSeaArea(m_oceanID, json::at(reply, "areaRec"));
    m_isBack = m_foodWarned = m_enduWarned = false;
    thePlayer().m_kitbag->consumeGoodsList(json::at(reply, "useList"));
    // Comes after the reset, which would wipe the treasure picture; an empty key marks no cell.
    if (SeaArea* area = getSeaArea(m_oceanID))
        area->showTreasure(json::asString(reply, "hiddenEvent", "key"));
    GBEvent::instance()->fire(GBE_NAVIGATION_STARTED);
}

void Sail::nextPoint(const std::string& oceanID) {
    const SeaArea* area = getSeaArea(oceanID);
    // The first cell of the path is the ship's own, so a route needs at least two and the next
    // cell is at index 1.
    if (!area || area->m_path.size() < 2) return;
    sendCommand(this, &Sail::onNexPointSuccess, kStepCommand,
                {{"oceanID", oceanID}, {"point", area->m_path[1]->m_id}});
}

void Sail::onNexPointSuccess(const Json::Value& reply) {
    m_isBack = json::asBool(reply, "back");
    // The buffs of the step before move to m_lastBuffs as the new ones take their place, so the
    // two can be compared.
    if (SeaArea* area = getSeaArea(m_oceanID))
        area->m_lastBuffs = std::exchange(area->m_buffs, json::at(reply, "buffLst"));
    m_earnExp += json::asInt(reply, "earnExp");
    takeLevel(reply);

    // A crate that a full bag left at sea names its item all the same, for the picture, but is no loot.
    if (json::has(reply, "reward") && !json::asBool(reply, "abandon")) addGoods(json::at(reply, "reward"));
    if (json::has(reply, "tsBean")) addTreasurePiece(reply);
    if (json::asInt(reply, "win") == kFightLost) m_loseCoin += json::asInt(reply, "fightCoin");
    // Stands after the sums above, because the record's own totals for experience and lost coins
    // replace them.
    if (json::has(reply, "areaRec"))
        setSeaArea(json::asString(reply, "gateOcean"), json::at(reply, "areaRec"));

    const Json::Value& fightReward = json::at(reply, "fightRewardLst", 0);
    // Only the first fight reward is taken. A step without one sets null, so that an earlier
    // fight's loot is not shown again.
    m_lastFightReward = fightReward.isNull() ? nullptr : addGoods(fightReward);
    GBEvent::instance()->fire(GBE_NAVIGATION_NEXT_POINT, reply);
}

void Sail::back() {
    sendCommand(this, &Sail::onBackSuccess, "navigationBack");
}

// Only now: a voyage whose way home failed goes on over the sea as it was.
void Sail::onBackSuccess(const Json::Value& reply) {
    reSetSeaArea();
    for (const Json::Value& goods : json::at(reply, "rewardLst")) {
        thePlayer().m_kitbag->addGoodsItem(std::make_unique<GoodsItem>(goods));
    }
    GBEvent::instance()->fire(GBE_NAVIGATION_BACK);
}
