// The numbers by which the reply to a step of a voyage says what has happened.
#pragma once

/// "type" in the sea event table. The types that are not named here only tell their text.
enum SAIL_EVENT_TYPE : int {
    SAIL_EVENT_RATS = 2,
    SAIL_EVENT_ROCK = 3,
    SAIL_EVENT_SILVER = 4,
    SAIL_EVENT_BOSS = 6,
    SAIL_EVENT_MONSTER = 7,
    SAIL_EVENT_KELTRA = 8,  ///< Sea raiders.
    SAIL_EVENT_CURRENT = 9,
    SAIL_EVENT_REINFORCE = 10,
    SAIL_EVENT_TREASURE = 11,
    SAIL_EVENT_ISLAND = 12,
    SAIL_EVENT_STORM = 13,
    SAIL_EVENT_BOX = 15,
    SAIL_EVENT_TELEPORT = 16,
    SAIL_EVENT_MERMAID = 17,
    SAIL_EVENT_REINFORCE_VALUE = 18,
    SAIL_EVENT_MIST = 19,
    SAIL_EVENT_TREASURE_FIGHT = 20,
    SAIL_EVENT_MEETING = 22,
    SAIL_EVENT_MEETING_REPAIR = 23,
};

/// "type" in "buffLst".
enum SAIL_BUFF_TYPE : int { SAIL_BUFF_ATTACK = 1, SAIL_BUFF_DEFENCE = 2 };

/// "subOccSupply": what a sailor has saved or gained.
enum SAILOR_AID : int {
    SAILOR_AID_HULL = 4,
    SAILOR_AID_FOOD = 5,
    SAILOR_AID_SILVER = 6,
    SAILOR_AID_COURSE = 8,
};
