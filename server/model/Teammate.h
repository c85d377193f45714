// One adventurer of a role's crew: a view of the role's document, valid until the teammate is dismissed.
#pragma once

#include <optional>

#include "server/model/Experience.h"
#include "server/model/Item.h"

namespace server {

/// Each also names the cabin in which such a sailor serves.
enum SubOccupation { HELMSMAN = 1, SHIPWRIGHT = 2, OFFICER = 3, CHAPLAIN = 4 };

class Teammate {
public:
    /// After this many rank-ups a teammate has risen by one quality and can rise no further.
    static constexpr int kMostRankUps = 5;
    static constexpr ItemType kSlots[] = {ItemType::Weapon, ItemType::Hat, ItemType::Coat, ItemType::Boots};

    /// The document of a level 1 adventurer of a kind in player.json, to be shown at the pub or recruited.
    /// Common adventurers get a name, a quality and a sub-occupation by chance.
    static Json::Value roll(Command& command, const std::string& kind);

    Teammate(Command& command, Json::Value& state);

    std::string id() const { return m_state["pID"].asString(); }
    std::string kind() const { return m_state["resID"].asString(); }
    const Json::Value& config() const { return m_command.tables().record("player", kind()); }
    bool isHero() const { return config().isMember("quality"); }
    int occupation() const { return config()["occ"].asInt(); }
    std::string stunt() const { return config()["stunt"].asString(); }
    int quality() const { return bornQuality + rankUps / kMostRankUps; }
    int stars() const { return 1 + rankUps % kMostRankUps; }

    /// With level, rank, cultivation, stunt level and equipment.
    Attributes attributes() const { return attributesAt(rankUps); }

    /// "aStV": what the teammate adds to a ship from a cabin.
    int sailingSkillValue() const { return sailingSkillValueAt(sailingSkillLevel); }

    /// The most that cultivation can add at this level.
    Attributes cultivationLimit() const;

    /// Up to the player's level. Returns the teammate as `toJson` does, with "earnExp" and "lastLevel" filled
    /// in.
    Json::Value gainExp(int amount);

    std::optional<Item> equipment(ItemType slot) const;

    /// Both return what was in the slot. `wear` refuses what the teammate's level or occupation does not
    /// allow.
    std::optional<Item> wear(const Item& piece);
    std::optional<Item> takeOff(ItemType slot);
    /// Puts a forged piece where the piece that it was forged from was worn, whatever the level it needs.
    void reforge(const Item& piece);

    int trainingSecondsLeft() const;

    /// An element of "partnerList". A reply that changes a teammate can simply be merged with it.
    Json::Value toJson() const;

    Field<std::string> name;
    Field<int> level;
    Field<int> bornQuality;
    Field<int> subOccupation;
    /// "ranks": false for one who waits on the bench.
    Field<bool> inTeam;
    Field<int> rankUps;
    Field<int> stuntLevel;
    Field<int> sailingSkillLevel;
    Field<int> cultivatedHp;
    Field<int> cultivatedStr;
    Field<int> cultivatedDef;
    /// In seconds since the epoch.
    Field<std::int64_t> trainingEnds;

private:
    Experience experience() const { return {m_command.tables(), Experience::kPeople, m_state}; }
    double growthAt(int rank) const;
    Attributes attributesAt(int rank) const;
    int sailingSkillValueAt(int skillLevel) const;
    void describeAttributes(Json::Value& json) const;
    void describeSkills(Json::Value& json) const;

    Command& m_command;
    Json::Value& m_state;
};

}  // namespace server
