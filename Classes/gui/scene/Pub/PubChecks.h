// The checks and lookups that the pub, its candidate cards, the adventurer card and the heroes list share.
#pragma once

#include <string>

class RecruitableAdventurer;
class Team;

namespace pub {

/// A candidate's price: silver when it has one, prestige otherwise, with the icon of that currency.
struct Price {
    int amount;
    const char* icon;
    bool inPrestige;
};
Price priceOf(const RecruitableAdventurer& candidate);

/// Whether the player has the candidate's price.
bool canAfford(const RecruitableAdventurer& candidate);

/// As `canAfford`; if not, the player is told which is missing.
bool canPayFor(const RecruitableAdventurer& candidate);

/// Whether as many teammates are in the team as it holds.
bool isTeamFull(const Team& team);

/// Whether a card's recruit takes the candidate on: a full team takes only a hero above the second quality
/// whom it already has.
bool hasRoomFor(const Team& team, const RecruitableAdventurer& candidate);

/// The key of quality.json whose letter "name1" is the hero's "quality" in player.json; "1" for none.
std::string heroQualityKey(const std::string& resID);

}  // namespace pub
