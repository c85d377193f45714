/*
 * Creates adventurers and works out what the client is shown of them from a few stored numbers.
 * The constructor ties the fields to keys of the teammate's document, so setting a field changes
 * the document itself, which must outlive the object. Quality, stars, growth and attributes are
 * not stored but computed on demand from those fields, the tables and the worn equipment. `toJson`
 * brings them together and adds the values that the next rank-up or skill level would give.
 */
#include "server/model/Teammate.h"

#include <algorithm>
#include <set>
#include <vector>

namespace server {
namespace {

/// The growth rate is the share of the level 1 attributes that ten levels add.
constexpr double kBaseGrowth = 0.8;
constexpr double kGrowthPerQuality = 0.2;
constexpr double kGrowthPerRank = 0.06;
constexpr double kLevelsPerGrowth = 10;

constexpr int kSkillAttackPerStuntLevel = 15;
constexpr Attributes kCultivationPerLevel{.hp = 20, .str = 4, .def = 2};
constexpr int kCultivationGoldPrice = 10;
constexpr int kChanceOfFineCommoner = 35;
constexpr std::string_view kQualityLetters = "DCBAS";

/// In the order of `Teammate::kSlots`.
constexpr const char* kSlotKeys[] = {"weapon", "armorHead", "armorBody", "armorFoot"};

// The index is the distance from Weapon, so the item types must follow one another in the order of
// the slots: Hat is one further and gives "armorHead". The check keeps other item types from
// reading outside the array.
const char* keyOf(ItemType slot) {
    require(slot >= ItemType::Weapon && slot <= ItemType::Boots, "there is no such slot");
    return kSlotKeys[static_cast<int>(slot) - static_cast<int>(ItemType::Weapon)];
}

/// The given name is the last word: "Quiet Bess" and "Wild Bess" share it.
std::string givenNameOf(const Json::Value& name) {
    const std::string text = name.asString();
    // Without a space `rfind` returns npos, and adding 1 wraps it to 0, so a single word is
    // returned whole.
    return text.substr(text.rfind(' ') + 1);
}

/// One of the list's names that is not taken, or any of them when all are.
std::string pickName(Command& command, const char* list, const std::set<std::string>& taken = {}) {
    const Json::Value& all = command.tables().record("partner_name", list);
    std::vector<std::string> names;
    for (const Json::Value& name : all) {
        if (!taken.contains(name.asString())) names.push_back(name.asString());
    }
    if (names.empty()) {
        for (const Json::Value& name : all) names.push_back(name.asString());
    }
    return names[command.random().index(names.size())];
}

/// An epithet and a given name that no teammate and no candidate in the pub bears yet, while the list has one
/// left.
std::string rollName(Command& command, bool female) {
    // Read through a const reference, a missing crew or pub yields null, which the loops pass
    // over, and the lookup adds nothing to the document.
    const Json::Value& state = command.state();
    std::set<std::string> taken;
    for (const Json::Value& member : state["crew"]) taken.insert(givenNameOf(member["name"]));
    for (const Json::Value& offer : state["pub"]["offers"])
        taken.insert(givenNameOf(offer["adventurer"]["name"]));
    const std::string epithet = pickName(command, "FirstName");
    return epithet + " " + pickName(command, female ? "FemaleName" : "MaleName", taken);
}

}  // namespace

Json::Value Teammate::roll(Command& command, const std::string& kind) {
    // The kind has to be in the document before the teammate is used, because `config` finds the
    // table record by it. No "pID" is set here.
    Json::Value state = object({{"resID", kind}});
    Teammate teammate(command, state);
    const Json::Value& config = teammate.config();
    teammate.level = teammate.stuntLevel = teammate.sailingSkillLevel = 1;
    if (teammate.isHero()) {
        teammate.name = config["name"].asString();
        // The place in the letters gives the quality: "D" becomes 1 and "S" becomes 5.
        teammate.bornQuality = 1 + static_cast<int>(kQualityLetters.find(config["quality"].asString()));
        teammate.subOccupation = config["subOcc"].asInt();
    } else {
        teammate.name = rollName(command, config["female"].asBool());
        teammate.bornQuality = command.random().percent(kChanceOfFineCommoner) ? 2 : 1;
        teammate.subOccupation = command.random().between(HELMSMAN, CHAPLAIN);
    }
    return state;
}

// Looking up a key here adds it to the document when it is missing. The equipment slots are not
// among these keys, and `equipment` relies on an empty slot having none.
Teammate::Teammate(Command& command, Json::Value& state)
    : name(state["name"]),
      level(state["level"]),
      bornQuality(state["bornQuality"]),
      subOccupation(state["subOcc"]),
      inTeam(state["inTeam"]),
      rankUps(state["rankUps"]),
      stuntLevel(state["stL"]),
      sailingSkillLevel(state["aStL"]),
      cultivatedHp(state["upHp"]),
      cultivatedStr(state["upStr"]),
      cultivatedDef(state["upDef"]),
      trainingEnds(state["trainingEnds"]),
      m_command(command),
      m_state(state) {}

Attributes Teammate::cultivationLimit() const {
    return kCultivationPerLevel.grown(level.get());
}

Json::Value Teammate::gainExp(int amount) {
    // The gain comes before `toJson`, so that the reply shows the level and attributes reached by
    // it.
    const Json::Value progress = experience().gain(amount, m_command.role().level());
    Json::Value json = toJson();
    merge(json, progress);
    return json;
}

std::optional<Item> Teammate::equipment(ItemType slot) const {
    // A plain lookup would add a null entry for an empty slot, and the slot would count as filled
    // from then on.
    if (!m_state.isMember(keyOf(slot))) return std::nullopt;
    return Item::load(m_command.tables(), m_state[keyOf(slot)]);
}

std::optional<Item> Teammate::wear(const Item& piece) {
    const int wearer = piece.config()["occ"].asInt();
    require(wearer == 0 || wearer == occupation(), piece.resId() + " is for another occupation");
    require(level >= piece.config()["level"].asInt(), piece.resId() + " needs a higher level");
    // Both checks come before this, so a refused piece leaves the slot as it was. The previous
    // piece is then no longer in the teammate's document, and the caller must keep the returned
    // value or it is lost.
    auto previous = takeOff(piece.type());
    m_state[keyOf(piece.type())] = piece.store();
    return previous;
}

void Teammate::reforge(const Item& piece) {
    require(equipment(piece.type()).has_value(), "nothing is worn there");
    m_state[keyOf(piece.type())] = piece.store();
}

std::optional<Item> Teammate::takeOff(ItemType slot) {
    auto piece = equipment(slot);
    m_state.removeMember(keyOf(slot));
    return piece;
}

int Teammate::trainingSecondsLeft() const {
    return secondsUntil(m_command, trainingEnds);
}

// Quality and stars both follow from the rank-ups: born with quality 2, a teammate shows quality 2
// and star 4 after three of them, and quality 3 and star 1 after five.
Json::Value Teammate::toJson() const {
    Json::Value json = object({{"pID", id()},
                               {"resID", kind()},
                               {"name", name},
                               {"quality", quality()},
                               {"isSuper", isHero() ? 1 : 0},
                               {"occ", occupation()},
                               {"subOcc", subOccupation},
                               {"ranks", inTeam ? 1 : 0},
                               {"star", stars()},
                               {"rankUpTimes", rankUps}});
    merge(json, experience().toJson());
    describeAttributes(json);
    describeSkills(json);
    for (const ItemType slot : kSlots) {
        if (const auto piece = equipment(slot)) json[keyOf(slot)] = piece->toJson();
    }
    return json;
}

double Teammate::growthAt(int rank) const {
    // This takes the born quality, not `quality()`, because the rank term already pays for the
    // rank-ups. Born quality 2 at rank 3 gives 0.8 + 0.4 + 0.18 = 1.38.
    return kBaseGrowth + kGrowthPerQuality * bornQuality.get() + kGrowthPerRank * rank;
}

Attributes Teammate::attributesAt(int rank) const {
    // Level 1 leaves the table's attributes unchanged. With a growth of 1.38, level 11 multiplies
    // them by 1 + 1.38 * 10 / 10 = 2.38.
    Attributes total =
        Attributes::from(config()).grown(1 + growthAt(rank) * (level - 1.0) / kLevelsPerGrowth);
    // `total.def` is read before the sum is applied, so "sDef" receives the defence grown by
    // level, without cultivation or equipment.
    total += {.hp = cultivatedHp,
              .str = cultivatedStr,
              .def = cultivatedDef,
              .sStr = saturated(std::int64_t{kSkillAttackPerStuntLevel} * stuntLevel),
              .sDef = total.def};
    for (const ItemType slot : kSlots) {
        if (const auto piece = equipment(slot)) total += piece->attributes();
    }
    return total;
}

int Teammate::sailingSkillValueAt(int skillLevel) const {
    const Json::Value& skill = m_command.tables().record("sub_occ", subOccupation.get());
    // With a base of 10, 3 per level and quality 2, skill level 4 gives 10 * 2 + 3 * 3 = 29.
    return saturated(std::int64_t{skill["base"].asInt()} * quality() +
                     std::int64_t{skill["perLevel"].asInt()} * (std::int64_t{skillLevel} - 1));
}

void Teammate::describeAttributes(Json::Value& json) const {
    // At the last rank-up the next rank stays the same, so the "N" values equal the present ones.
    const int nextRank = saturated(std::min<std::int64_t>(rankUps + std::int64_t{1}, kMostRankUps));
    const Attributes now = attributes();
    const Attributes next = attributesAt(nextRank);
    const Attributes base = Attributes::from(config());
    const Attributes limit = cultivationLimit();
    // clang-format off
    merge(json, object({
        {"hp", now.hp},   {"hpN", next.hp},   {"baseHp", base.hp},   {"upHp", cultivatedHp},   {"upHpMax", limit.hp},
        {"str", now.str}, {"strN", next.str}, {"baseStr", base.str}, {"upStr", cultivatedStr}, {"upStrMax", limit.str},
        {"def", now.def}, {"defN", next.def}, {"baseDef", base.def}, {"upDef", cultivatedDef}, {"upDefMax", limit.def},
        {"sStr", now.sStr}, {"sDef", now.sDef}, {"fValue", now.fightValue()},
        {"totalRate", growthAt(rankUps)}, {"totalRateN", growthAt(nextRank)}, {"washMoney", kCultivationGoldPrice},
    }));
    // clang-format on
}

void Teammate::describeSkills(Json::Value& json) const {
    // Quality can exceed this: a hero born with 5 reaches 6 after five rank-ups. Only "astQ" is
    // capped; the skill's value uses the full quality.
    constexpr int kBestSailingGrade = 4;
    merge(json, object({{"stunt", stunt()},
                        {"stL", stuntLevel},
                        {"upsStr", saturated(std::int64_t{kSkillAttackPerStuntLevel} * stuntLevel)},
                        {"nUpsStr", saturated(kSkillAttackPerStuntLevel * (stuntLevel + std::int64_t{1}))},
                        {"aStL", sailingSkillLevel},
                        {"astQ", std::min(quality(), kBestSailingGrade)},
                        {"aStV", sailingSkillValue()},
                        {"aStNV", sailingSkillValueAt(saturated(sailingSkillLevel + std::int64_t{1}))}}));
}

}  // namespace server
