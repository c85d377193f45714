// The ids of the game's event bus.
#pragma once

/// An id is fired without an argument unless its comment names one. "JSON" is a Json::Value: a copy of the
/// reply, or of the member of it that the event is about.
enum GBEVENT_ID : int {
    // Start-up, accounts and game states
    GBE_GAME_INIT = 1,
    GBE_STATUS_WILL_CHANGE = 2,  ///< StatusChange
    GBE_STATUS_CHANGED = 3,      ///< StatusChange
    GBE_ROLE_DELETED = 4,        ///< JSON
    GBE_LOGIN_RESULT = 5,        ///< bool: logged in
    GBE_ROLE_CREATED = 9,
    GBE_ACCOUNT_BOUND = 11,
    GBE_REGISTER_SUCCESS = 12,
    GBE_PASSWORD_CHANGED = 15,
    GBE_PASSWORD_RECOVERY_RESULT = 16,
    GBE_ACCOUNT_SWITCHED = 17,
    GBE_RELOAD_NO_ROLE = 18,
    GBE_RELOAD_FINISHED = 19,

    // The player's counters
    GBE_COIN_CHANGED = 22,
    GBE_GOLD_CHANGED = 23,
    GBE_PRESTIGE_CHANGED = 24,
    GBE_POWER_CHANGED = 25,
    GBE_ENERGY_CHANGED = 26,
    GBE_PLAYER_LEVEL_UP = 27,
    GBE_CHARGE_SUCCESS = 28,
    GBE_HOME_COIN_CHANGED = 29,
    GBE_HOME_GOLD_CHANGED = 30,
    GBE_HOME_LEVEL_CHANGED = 31,
    GBE_HOME_PRESTIGE_CHANGED = 32,
    GBE_HOME_POWER_CHANGED = 33,
    GBE_SYNCH_DATA_DONE = 35,

    // Pub and teammates
    GBE_PUB_INFO = 36,
    GBE_PUB_REPUTE_REFRESHED = 37,  ///< JSON
    GBE_PUB_FAST_REFRESHED = 38,    ///< JSON
    GBE_ADVENTURER_RECRUITED = 39,  ///< Teammate*
    GBE_INVITATION_USED = 40,       ///< Teammate*
    GBE_WASH_QUALITY_DONE = 43,
    GBE_WASH_QUALITY_CONFIRMED = 44,
    GBE_STUNT_UPGRADED = 45,
    GBE_TEAMMATE_FIRED = 49,   ///< JSON
    GBE_EQUIP_PUT_ON = 50,     ///< JSON
    GBE_EQUIP_TAKEN_OFF = 51,  ///< JSON
    GBE_EQUIP_BOUGHT = 52,     ///< JSON
    GBE_TEAMMATE_LEFT_TEAM = 54,
    GBE_TEAMMATE_JOINED_TEAM = 55,
    GBE_SOUL_UPGRADED = 56,

    // Missions and land battles
    GBE_BATTLE_INFO_RECEIVED = 57,  ///< JSON
    GBE_FIGHTER_ATTACK_END = 58,    ///< the target's card, or a null one
    GBE_FIGHTER_UNDER_ATTACK_END = 59,
    GBE_FIGHT_TIMES_END = 60,
    GBE_FIGHT_END = 61,
    GBE_MISSION_STAGE_COMPLETE = 62,
    GBE_MISSION_ALL_COMPLETE = 63,
    GBE_NEW_MISSION_OPEN = 64,
    GBE_NEW_ELITE_MISSION_OPEN = 65,
    GBE_MISSION_STAR_CHANGED = 66,
    GBE_BATTLE_REPLAY = 67,
    GBE_BATTLE_WIN_CONFIRMED = 68,
    GBE_ELITE_MISSIONS_REFRESHED = 69,
    GBE_SWEEP_END_SHOWN = 70,
    GBE_RANK_UPDATED = 71,

    // Training
    GBE_TRAINING_STARTED = 73,
    GBE_TRAINING_SPEED_UP = 74,
    GBE_TRAINING_ACCELERATED = 75,  ///< JSON
    GBE_TRAINING_ACCEL_COMPLETE = 76,
    GBE_TRAINING_EXP_FAILED = 77,
    GBE_TRAINING_SLOT_ADDED = 79,
    GBE_TRAINING_INFO_UPDATED = 80,
    GBE_SHIP_TRAINING_STARTED = 82,
    GBE_SHIP_TRAINING_SPEED_UP = 83,
    GBE_SHIP_TRAINING_EXP_FAILED = 84,
    GBE_SHIP_TRAINING_SLOT_ADDED = 86,
    GBE_SHIP_TRAINING_INFO_UPDATED = 87,

    // Bag and sweeps
    GBE_ITEM_SOLD = 88,        ///< bool: succeeded
    GBE_BAG_CELLS_ADDED = 89,  ///< bool: succeeded
    GBE_BAG_ARRANGED = 92,
    GBE_SWEEP_CHECKED = 93,
    GBE_SWEEP_SUCCESS = 94,  ///< JSON
    GBE_SWEEP_CANCELLED = 95,

    // Ships
    GBE_SHIP_BUILT = 96,  ///< Ship*
    GBE_CABIN_UPDATED = 97,
    GBE_SAILOR_DISPATCHED = 98,      ///< JSON
    GBE_SHIP_EQUIP_PUT_ON = 99,      ///< JSON
    GBE_SHIP_EQUIP_TAKEN_OFF = 100,  ///< JSON
    GBE_SHIP_ABANDONED = 101,        ///< std::string: the ship's name
    GBE_SHIP_SET_SAIL = 103,
    GBE_SHIP_AVATAR_CHANGED = 104,  ///< JSON
    GBE_SHIP_AVATAR_BOUGHT = 105,   ///< int: 1
    GBE_SHIP_EQUIP_UPGRADED = 106,  ///< JSON
    GBE_SHIP_DEPLOY_REFRESH = 107,
    GBE_SHIPYARD_REFRESH = 108,
    GBE_SHIP_AVATARS_REFRESHED = 109,
    GBE_CABIN_OPENED = 110,
    GBE_QUICK_CHANGE_DONE = 111,  ///< JSON
    GBE_QUICK_EQUIP_DONE = 112,   ///< JSON
    GBE_SUPPLY_DONE = 113,
    GBE_ENDURANCE_CHANGED = 116,
    GBE_FOOD_CHANGED = 117,
    GBE_SHIP_LEVEL_UP = 118,      ///< Ship*
    GBE_SHIP_AVATAR_SYNCH = 119,  ///< JSON

    // Sailing and sea battles
    GBE_NAVIGATION_STARTED = 120,
    GBE_NAVIGATION_NEXT_POINT = 121,  ///< JSON
    GBE_NAVIGATION_BACK = 122,
    GBE_COMPASS_USED = 123,
    GBE_SEA_BATTLE_START = 124,   ///< JSON
    GBE_EXPEL_KELTRA_DONE = 125,  ///< JSON
    GBE_SEA_RESULT_CONFIRMED = 129,
    GBE_BATTLE_RESULT_CLOSED = 130,
    GBE_DECK_ACTION_DONE = 131,

    // Arena, login rewards and the smithy
    GBE_ARENA_FIGHT_LIST = 132,
    GBE_ARENA_RANK_LIST = 133,
    GBE_ARENA_FIGHT_RESULT = 134,  ///< JSON
    GBE_ARENA_TIMES_ADDED = 135,
    GBE_ARENA_REWARD = 136,  ///< JSON
    GBE_ARENA_REWARD_HOME = 137,
    GBE_LOGIN_REWARD_FLIPPED = 138,  ///< JSON
    GBE_SHIP_ATTACK_END = 139,
    GBE_STRENGTHEN_FAILED = 140,
    GBE_STRENGTHEN_SUCCESS = 141,  ///< JSON
    GBE_FORGE_SUCCESS = 142,       ///< EquipItem*
    GBE_COMPOSE_SUCCESS = 143,

    // Pop-ups and requests
    GBE_SHOW_MESSAGE_BOX = 145,         ///< gui::GBEventMessageBoxArg
    GBE_SHOW_TOAST = 147,               ///< gui::GBEventMessageBoxArg
    GBE_SHOW_TIP = 148,                 ///< gui::GBEventMessageBoxArg
    GBE_SHOW_CHARGE_MESSAGE_BOX = 149,  ///< gui::GBEventMessageBoxArg
    GBE_ALERT_QUEUE_EMPTY = 150,
    GBE_REQUEST_STARTED = 151,
    GBE_REQUEST_RETURNED = 152,
    GBE_REPLY_RECEIVED = 153,  ///< JSON
    GBE_NETWORK_FAILED = 154,

    // Skills, shops, treasure and item use
    GBE_PUB_UPDATE_END = 155,
    GBE_FORMATION_SET = 156,
    GBE_SKILL_ADVANCED = 157,
    GBE_ITEM_PURCHASED = 158,    ///< bool: succeeded
    GBE_ITEM_REPURCHASED = 159,  ///< bool: succeeded
    GBE_CULTIVATION_DONE = 160,  ///< the hit point, attack and defence gains
    GBE_CULTIVATION_CONFIRMED = 161,
    GBE_TRAP_SET = 162,
    GBE_TREASURE_FOUND = 163,
    GBE_TREASURE_ROBBED = 164,  ///< JSON
    GBE_FIGHT_REPORTS = 165,    ///< JSON
    GBE_ACTOR_INFO = 166,       ///< JSON
    GBE_ROB_TIMES_BOUGHT = 167,
    GBE_SHIP_EQUIP_SHOP_REFRESHED = 168,  ///< two flags: succeeded, and more offers than before
    GBE_SUPPLY_ADDED = 169,
    GBE_INVITATION_USED_IN_BAG = 170,  ///< bool: the stack is used up
    GBE_BAG_ITEM_USED = 171,           ///< bool: the stack is used up

    // Tasks
    GBE_TASKS_PUSHED = 172,  ///< JSON
    GBE_TASK_REWARD_RECEIVED = 173,
    GBE_TASK_GIVEN_UP = 174,
    GBE_TASKS_UPDATED = 175,
    GBE_REWARD_TASK_LIST = 176,        ///< JSON
    GBE_REWARD_TASK_ACCEPTED = 177,    ///< JSON
    GBE_REWARD_TASK_TIME_ADDED = 178,  ///< JSON
    GBE_REWARD_TASK_COMPLETED = 179,
    GBE_REWARD_TASK_TIMES_UPDATED = 180,  ///< JSON

    // Pushed by the server
    GBE_REPORTS_PUSHED = 181,
    GBE_TREASURE_PUSHED = 182,      ///< JSON
    GBE_NEW_SHIP_PUSHED = 183,      ///< JSON
    GBE_ITEMS_PUSHED = 184,         ///< JSON
    GBE_ROBS_PUSHED = 185,          ///< JSON
    GBE_TREASURE_SET_PUSHED = 186,  ///< JSON
    GBE_SHIP_LIST_PUSHED = 187,     ///< JSON
    GBE_SHIP_UPDATE_PUSHED = 188,   ///< JSON

    // VIP and activities
    GBE_FORTUNE_CAT = 189,
    GBE_VIP_FIRST_INFO = 190,
    GBE_VIP_INFO = 191,
    GBE_RECHARGE_DONE = 192,
    GBE_ACTIVITIES_RECEIVED = 193,
    GBE_DEVILS_ACTIVITY = 194,    ///< JSON
    GBE_ACTIVITY_PURCHASE = 196,  ///< JSON
    GBE_ACTIVITY_INSPIRE = 197,   ///< JSON
    GBE_ACTIVITY_FIGHT = 198,     ///< JSON
    GBE_ACTIVITY_FINISHED = 199,
    GBE_ACTIVITY_REWARD = 200,
    GBE_HERO_INFO = 201,

    // Friends and chat
    GBE_INTERACT_MODEL_OPENED = 202,  ///< JSON
    GBE_FIND_FRIENDS_OPENED = 203,
    GBE_FRIENDS_SEARCHED = 204,  ///< int: the reply's "findFail"
    GBE_FRIEND_ADDED = 205,      ///< int: the reply's "findFail"
    GBE_FRIEND_DELETED = 206,    ///< int: the reply's "findFail"
    GBE_INVITE_AGREED = 207,     ///< int: the reply's "findFail"
    GBE_INVITE_DISAGREED = 208,  ///< int: the reply's "findFail"
    GBE_INVITE_CANCELLED = 209,  ///< int: the reply's "findFail"
    GBE_FRIEND_VISIT = 210,
    GBE_FRIEND_DETAILS = 211,  ///< JSON
    GBE_FRIEND_LIST_CHANGED = 212,
    GBE_INVITE_LIST = 213,
    GBE_RECEIVE_LIST = 214,
    GBE_TEAMMATE_RECRUITED = 215,  ///< JSON
    GBE_CHAT_MESSAGES = 216,
    GBE_CHAT_SENT = 217,  ///< after the GBE_CHAT_MESSAGES of a "chat" reply: the line has gone out

    // Daily rewards, gifts and prayers
    GBE_SIGNED_IN = 218,    ///< int: the reply's "isSignTime"
    GBE_SIGN_REWARD = 219,  ///< int: the reply's "isSignTime"
    GBE_FIRST_TRAINING_OPEN = 220,
    GBE_FIRST_ARENA_OPEN = 221,
    GBE_BACK_TO_FIRST = 222,
    GBE_CODE_SENT = 223,
    GBE_PLATFORM_LOGIN = 224,
    GBE_LIVE_REWARD = 225,
    GBE_FRIEND_GIFT_SENT = 226,
    GBE_FRIEND_GIFT_OPENED = 227,
    GBE_VIP_LEVEL_UP = 228,
    GBE_PRAYER_DONE = 229,
    GBE_PRAYER_HARVESTED = 230,
    GBE_FLY_BOX_OPENED = 231,
    /// A request failed and the player is asked whether to send it again; its sender hears of the outcome
    /// later, but may stop waiting in plain sight meanwhile.
    GBE_RETRY_OFFERED = 232,
    /// std::string: the command of a request that ended in failure, after its sender heard of it. A screen
    /// that waits on an event of the command's success listens to this too, to stop waiting.
    GBE_COMMAND_FAILED = 233,
};
