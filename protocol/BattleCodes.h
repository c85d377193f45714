// The numbers in the records of land and sea battles.
#pragma once

/// How an attack went: "effect" on land, "eff" at sea.
enum EFFECT : int {
    EFFECT_NONE = 0,
    EFFECT_BLOCK = 1,
    EFFECT_DODGE = 2,
    EFFECT_CRITICAL = 3,
    EFFECT_COUNTER = 4,
    EFFECT_CHASE = 5,
    EFFECT_MISS = 6,
    EFFECT_LUCKY = 7,
    EFFECT_UNLUCKY = 8,
    EFFECT_RETURN_FIRE = 9,  ///< At sea only: a hit that is shown after the others.
};

/// What hits a fighter: "uEffect". Any other number is the attacker's stunt too.
enum HitKind : int {
    HIT_NONE = 0,
    HIT_SWORD = 1,
    HIT_STUNT = 2,
    HIT_GUN = 3,
    HIT_ROGUE = 5,
    HIT_SCHOLAR = 7,
    HIT_CURE = 9,
    HIT_CRITICAL_CURE = 10,
    HIT_DRAIN = 12,
    HIT_LATE_STUNT = 13,
    HIT_THREAT = 14,
    HIT_IMMUNE = 15,
    HIT_BLOCKED_STUNT = 16,
    HIT_DISPEL = 17,
    HIT_BRIBE = 19,
    HIT_BRIBED = 20,
    HIT_DEATH = 21,
};

/// "shipWin"
enum ShipWin : int {
    SHIP_WON = 1,
    SHIP_LOST = 2,
    SHIP_UNOPPOSED = 3,  ///< Won without a fight.
};

/// What the fight at sea does to those who board: "retState".
enum DeckAction : int {
    DECK_NONE = 0,
    DECK_RAGE = 1,      ///< The winners start with full anger.
    DECK_WOUNDS = 2,    ///< The losers start wounded.
    DECK_STRENGTH = 3,  ///< The winners strike harder.
};

/// Whether the deck action falls on the player's crew rather than on the foes.
constexpr bool fallsOnCrew(DeckAction action, bool wonAtSea) {
    return wonAtSea != (action == DECK_WOUNDS);
}
