// What the world map and the mission list both read of the player's way through the stages.
#pragma once

#include <string>

#include "Classes/entity/MissionZone.h"
#include "tarsex/tarsex_gui/common/FontStyle.h"

MissionZone& missionZone();

std::string stageName(int stage);

/// "*tag1*" is the name of the stage before `stage`, and "*tag2*" its own.
FontStyleMap stepToStage(int stage);

/// Whether the player has the power for one mission or one sweep.
bool hasPowerForMission();

/// Whether the bag has so little room that the player is asked before going out for loot.
bool isBagNearlyFull();

/// The last mission lessons leave the world map and the mission list to the player, who is shown the way by
/// a hand alone. The lesson's task of those that the player holds, or null; the merchant's lesson is first.
const char* lessonMissionTask();
