/*
 * Holds what a recruited adventurer wears and works out what its skills need next. The equipment
 * members are reached through the kSlots table, so loading, swapping, counting and clearing all
 * follow its order. The skill questions read the current level from the record, look up the row of
 * the next level, and compare it with the teammate's level and the player's bag. The methods here
 * work on local state and send no requests.
 */
#include "Classes/entity/Teammate.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "Classes/ItemType.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/RecruitableAdventurer.h"
#include "Classes/entity/ReplyValues.h"
#include "Classes/entity/Team.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

// Ties an equipment member to its key in the server's data, so that loops can visit the slots
// without naming them.
struct EquipSlot {
    std::unique_ptr<EquipItem> Teammate::*item;
    const char* key;
};

/// In the order of EquipTye.
constexpr EquipSlot kSlots[] = {
    {&Teammate::m_weapon, "weapon"},
    {&Teammate::m_armorHead, "armorHead"},
    {&Teammate::m_armorBody, "armorBody"},
    {&Teammate::m_armorFoot, "armorFoot"},
};

constexpr std::string_view kSubSkillGrades = "DCBA";
constexpr int kStonesPerWash = 5;

// Callers cast plain numbers to EquipTye, so both ends are checked before the slot indexes kSlots.
bool isSlot(int slot) {
    return slot >= 0 && slot < std::ssize(kSlots);
}

const char* skillLevelKey(bool stunt) {
    return stunt ? "stL" : "aStL";
}

const Json::Value& advanceTable(bool stunt) {
    return stunt ? ConfigDataCenter::instance()->skillAdv() : ConfigDataCenter::instance()->subSkillAdv();
}

}  // namespace

// Adventurer is the first base and is therefore built first, so the JsonRecord that Trainee gets a
// reference to already exists. Swapping the bases would hand Trainee a part that isn't built yet.
Teammate::Teammate(const Json::Value& json)
    : Adventurer(json), Trainee(static_cast<JsonRecord&>(*this)), m_astQ(json::asInt(json, "astQ")) {
    wearEquipment(json);
    mergeValue(json);
    updateSubSkillID(json);
    setLeaveTime(-1);
}

Teammate::Teammate(const RecruitableAdventurer& candidate, const Json::Value& json)
    : Adventurer(json), Trainee(static_cast<JsonRecord&>(*this)), m_astQ(json::asInt(json, "astQ")) {
    wearEquipment(json);
    // Adventurer has already taken json, but the candidate's members may overwrite it here, so
    // json is merged once more after them.
    mergeValue(candidate.m_json);
    mergeValue(json);
    setLeaveTime(-1);
}

// Defined here because the header only declares EquipItem, and the unique_ptr members need the
// complete type to destroy their pieces.
Teammate::~Teammate() = default;

void Teammate::wearEquipment(const Json::Value& json) {
    for (const EquipSlot& slot : kSlots) {
        if (json::has(json, slot.key))
            this->*slot.item = std::make_unique<EquipItem>(json::at(json, slot.key));
    }
}

void Teammate::updateSubSkillID(const Json::Value& json) {
    // A subOcc of 3 gives "fskill_03".
    m_json["askID"] = "fskill_0" + std::to_string(json::asInt(json, "subOcc"));
}

// Every key is assigned without a check that json holds it, so a member that json lacks doesn't
// keep its old value.
void Teammate::copyMembers(const Json::Value& json, std::initializer_list<const char*> keys) {
    for (const char* key : keys) m_json[key] = json::at(json, key);
}

bool Teammate::isInTeam() const {
    return queryInt("ranks") != 0;
}

void Teammate::setRanks(int ranks) {
    m_json["ranks"] = ranks;
}

void Teammate::updata(const Json::Value& json) {
    copyMembers(json, {"str", "def", "hp", "sStr", "sDef", "strN", "defN", "hpN", "fValue"});
    takeFightValue(json);
}

void Teammate::refreshTeammate(const Json::Value& json) {
    updateValue(json);
    updateSubSkillID(json);
}

EquipItem* Teammate::getEquipItem(int itemType) const {
    const bool wearable = itemType >= ITEM_TYPE_WEAPON && itemType <= ITEM_TYPE_FOOT_ARMOR;
    // Slots count from 0 and item types from ITEM_TYPE_WEAPON, so foot armour lands on index 3,
    // the last one.
    return wearable ? (this->*kSlots[itemType - ITEM_TYPE_WEAPON].item).get() : nullptr;
}

int Teammate::getEquipItemSize() const {
    return static_cast<int>(
        std::ranges::count_if(kSlots, [this](const EquipSlot& slot) { return this->*slot.item != nullptr; }));
}

std::unique_ptr<EquipItem> Teammate::putonEquip(EquipTye slot, std::unique_ptr<EquipItem> item) {
    // The swap leaves the old piece in `item`, which goes back to the caller. Without a valid slot
    // nothing is swapped, and the caller gets its own piece back.
    if (isSlot(slot)) std::swap(this->*kSlots[slot].item, item);
    return item;
}

std::unique_ptr<EquipItem> Teammate::takeoffEquip(EquipTye slot) {
    // Swapping in null empties the slot. The caller owns the result, and dropping it destroys the
    // piece.
    return putonEquip(slot, nullptr);
}

void Teammate::updateEquip(std::unique_ptr<EquipItem> item, EquipTye slot) {
    // Without the null check, putonEquip would empty the slot. The piece it returns is dropped
    // here, which destroys it.
    if (item) putonEquip(slot, std::move(item));
}

void Teammate::updateEquip(const Json::Value& json, EquipTye slot) {
    updateEquip(std::make_unique<EquipItem>(json), slot);
}

void Teammate::removeAllEquip() {
    for (const EquipSlot& slot : kSlots) (this->*slot.item).reset();
}

bool Teammate::isNeedStrength() const {
    const int playerLevel = thePlayer().level();
    // Empty slots don't count, and a piece at the player's level needs nothing: at player level
    // 20, an upLevel of 19 gives true and 20 gives false.
    return std::ranges::any_of(kSlots, [&](const EquipSlot& slot) {
        const auto& item = this->*slot.item;
        return item && item->queryInt("upLevel") < playerLevel;
    });
}

const char* Teammate::refusalToWear(const Item& piece) const {
    // Only weapons are tied to a job. The job is tested first, so a weapon that fails both tests
    // is refused with "team11".
    if (piece.queryInt("type") == ITEM_TYPE_WEAPON && json::asInt(*piece.m_config, "occ") != queryInt("occ"))
        return "team11";
    if (queryInt("level") < json::asInt(*piece.m_config, "level")) return "team10";
    return nullptr;
}

std::string Teammate::getSkillBuffStr() const {
    return json::asString(ConfigDataCenter::instance()->skillBuff(), queryStr("stunt"), "name");
}

std::string Teammate::getSubSkillStr() const {
    return json::asString(ConfigDataCenter::instance()->subOcc(), queryInt("subOcc"), "skillName");
}

std::string Teammate::getAStQStr() const {
    // Grade 1 gives "D" and grade 4 gives "A"; anything outside that range gives a single space,
    // not an empty text.
    const bool graded = m_astQ >= 1 && m_astQ <= std::ssize(kSubSkillGrades);
    return std::string(1, graded ? kSubSkillGrades[m_astQ - 1] : ' ');
}

const Json::Value& Teammate::nextSkillLevel(bool stunt) const {
    // The sum is made in 64 bits, so even the largest int level can't overflow. Level 4 looks up
    // row 5.
    return json::at(advanceTable(stunt), json::asInt64(m_json, skillLevelKey(stunt)) + 1);
}

std::string Teammate::getSkillReel(bool stunt) const {
    const Json::Value& next = json::at(advanceTable(stunt), queryInt(skillLevelKey(stunt)) + 1LL);
    // The scroll's id stands in the next level's row, under occ for the stunt and under subOcc for
    // the sub-skill.
    return json::asString(next, queryInt(stunt ? "occ" : "subOcc"));
}

int Teammate::getSkillReelNum(bool stunt) const {
    return json::asInt(nextSkillLevel(stunt), "num");
}

int Teammate::getAdvLevelNeed(bool stunt) const {
    return json::asInt(nextSkillLevel(stunt), "level");
}

int Teammate::getSkillLevelMax(bool /*stunt*/) const {
    // The cap depends on the quality alone, so both skills share it.
    return json::asInt(ConfigDataCenter::instance()->quality(), queryInt("quality"), "sLMax");
}

int Teammate::getAdvancedSkillReelCount(bool stunt) const {
    const int held = thePlayer().m_kitbag->getGoodsItemCount(getSkillReel(stunt));
    // With 5 scrolls needed and 3 held, 2 are missing; with 8 held the difference is -3, which max
    // turns into 0.
    return std::max(getSkillReelNum(stunt) - held, 0);
}

int Teammate::getAdvancedSkillReelSpend(bool stunt) const {
    return getAdvancedSkillReelCount(stunt) *
           json::asInt(ConfigDataCenter::instance()->item(), getSkillReel(stunt), "money");
}

bool Teammate::isLevelSatisfied(bool stunt) const {
    return json::asInt(m_json, "level") >= getAdvLevelNeed(stunt);
}

bool Teammate::isReelCountSatisfied(bool stunt) const {
    return getAdvancedSkillReelCount(stunt) == 0;
}

bool Teammate::isSkillLevelMax(bool stunt) const {
    return json::asInt(m_json, skillLevelKey(stunt)) >= getSkillLevelMax(stunt);
}

bool Teammate::getIsAdvanced(bool stunt) const {
    // The cap comes from the quality table and the other two needs from the advance table, so a
    // next row alone doesn't prove that this teammate may reach it.
    return isLevelSatisfied(stunt) && isReelCountSatisfied(stunt) && !isSkillLevelMax(stunt);
}

int Teammate::getNeedStone() const {
    return kStonesPerWash;
}

bool Teammate::isTrainAble() const {
    // Passing false asks for the price of training people, not ships. Holding exactly that much
    // coin is enough, and free training slots aren't looked at.
    return !m_inTraining && thePlayer().queryInt("coin") >= Team::getTrainingCoin(false);
}
