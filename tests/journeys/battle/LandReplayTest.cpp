// Replays many seeded records of every kind, and compares what the cards showed with what the server fought.
#include "Classes/gui/form/DialogForm.h"
#include "tests/journeys/battle/LandBattleJourney.h"

namespace {

using namespace server;

/// Only the outcome matters here, so frames are long.
constexpr float kLongFrame = 0.25f;
// At 0.25 seconds a frame this is 1000 seconds of play, beyond the longest battle; a replay that
// hangs fails its test instead of running on.
constexpr int kMostFrames = 4000;
constexpr int kRecordsPerKind = 26;

/// Any number of any adventurers on any seats, so that every stunt gets its turn.
LineUp randomCrew(Command& command) {
    const Json::Value& kinds = command.tables().table("player");
    std::vector<int> seats{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Shuffling all nine seats and cutting the list gives distinct seats without drawing again.
    // Kinds are picked freely and may repeat.
    command.random().shuffle(seats);
    seats.resize(command.random().between(1, 5));
    LineUp crew;
    for (const int seat : seats) {
        const std::string resId = command.random().pick(kinds.getMemberNames());
        const Json::Value& kind = kinds[resId];
        crew.push_back({resId, seat, kind["occ"].asInt(), command.random().between(1, 5),
                        kind["stunt"].asString(), Attributes::from(kind)});
    }
    return crew;
}

// Robbers, arena rivals and sea bosses field a crew like the player's; the other kinds send copies
// of one monster at level 2.
LineUp randomFoes(Command& command, BATTLE_TYPE type) {
    const auto pack = [&](const std::string& resId, int most) {
        return monsterLineUp(command.tables(), std::vector(command.random().between(1, most), resId), 2);
    };
    switch (type) {
        case BATTLE_TYPE_ROB:
        case BATTLE_TYPE_ARENA:
        case BATTLE_TYPE_SEA_BOSS: return randomCrew(command);
        case BATTLE_TYPE_BANDIT: return pack("monster_bandit", 9);
        case BATTLE_TYPE_DEMON_LORD: {
            LineUp lord = pack("a_monster_01", 1);
            // The lord enters with no more than 2000 hit points left, so he can fall within his
            // few rounds. With 50000 in full and a draw of 1500, his wounds are 48500.
            lord[0].wounds = lord[0].attributes.hp - command.random().between(1, 2000);
            return lord;
        }
        default: return pack(command.random().pick(command.tables().table("monster").getMemberNames()), 4);
    }
}

class LandReplayJourney : public LandBattleJourney, public testing::WithParamInterface<BATTLE_TYPE> {
protected:
    // The kind is the seed, so each kind has its own fights and repeats them on every run.
    LandReplayJourney() : LandBattleJourney({.seed = static_cast<std::uint32_t>(GetParam())}) {}

    Json::Value fight() {
        return simulate([type = GetParam()](Command& command) {
            const bool boarding =
                type != BATTLE_TYPE_MISSION && type != BATTLE_TYPE_DEMON_LORD && type != BATTLE_TYPE_BANDIT;
            const LandRules rules{
                .rounds = type == BATTLE_TYPE_DEMON_LORD ? 5 : 20,
                .foesFlee = type == BATTLE_TYPE_BANDIT,
                .deckAction = boarding ? DeckAction(command.random().between(0, 3)) : DECK_NONE,
                .wonAtSea = command.random().percent(50)};
            // The crew is drawn in a statement of its own, because the order in which arguments
            // are evaluated is unspecified and would change what a seed yields.
            const LineUp crew = randomCrew(command);
            const LandOutcome outcome = fightOnLand(command, crew, randomFoes(command, type), rules);
            // The screen learns of the deck action and the sea fight from the reply, so both must
            // match the rules just fought by.
            command.reply()["retState"] = rules.deckAction;
            command.reply()["shipWin"] = rules.wonAtSea ? SHIP_WON : SHIP_LOST;
            for (std::size_t i = 0; i < outcome.slain.size(); ++i)
                command.reply()["dropList"].append("cl_iron");
        });
    }

    /// Each step's states overwrite the cards' hit points, so they are read as each hit ends.
    void noteHitPoints() {
        // Cards that have left the root are not visited and keep the last value noted for them.
        for (engine::Node* node : desktop().getCurrentRoot()->getChildren()) {
            if (const auto* card = dynamic_cast<Fighter*>(node)) m_shown[card->m_fID] = card->hp();
        }
    }

    void replay(const Json::Value& reply) {
        m_shown.clear();
        m_ended = false;
        if (GetParam() == BATTLE_TYPE_MISSION) {
            playMission("stage01_1", reply);
        } else {
            play(reply, GetParam());
        }
        step();
        while (sees(ofClass<DialogForm>())) tap(Vec2{480, 20});
        // Drives the director by hand with long frames and stops at the fight's end, before any
        // result needs an answer.
        for (int frame = 0; frame < kMostFrames && !m_ended; ++frame)
            engine::Director::instance().update(kLongFrame);
        desktop().popRoot();
        step();
    }

    std::map<std::string, int> m_shown;
    bool m_ended = false;
};

TEST_P(LandReplayJourney, EndsWithTheHitPointsAndTheWinnerOfItsRecord) {
    listen(GBE_FIGHTER_UNDER_ATTACK_END, [this] { noteHitPoints(); });
    listen(GBE_FIGHT_END, [this] { m_ended = true; });
    int victories = 0;
    for (int record = 0; record < kRecordsPerKind; ++record) {
        SCOPED_TRACE(record);
        const Json::Value reply = fight();
        replay(reply);
        ASSERT_TRUE(m_ended);

        const Json::Value& steps = reply["round"]["round_0"];
        std::map<std::string, bool> stands;
        // The last step's states are the server's final word on both sides.
        for (const char* side : {"sList", "oList"}) {
            for (const Json::Value& state : steps[steps.size() - 1][side]) {
                if (state["pHp"].asInt() < 0) continue;  // ran away
                const int shown = m_shown.at(state["pID"].asString());
                EXPECT_EQ(shown, state["pHp"].asInt()) << state["pID"];
                // One card left standing is enough for its side; those that ran away were passed
                // over and do not count.
                stands[side] |= shown > 0;
            }
        }
        // A fight that runs out of rounds with both sides standing is not a win.
        EXPECT_EQ(reply["win"] == 1, stands["sList"] && !stands["oList"]);
        victories += reply["win"].asInt();
    }
    // Each kind must show wins and losses across its records, or the check above would have tried
    // one outcome alone. Bandits may lose every time, since those that flee leave nobody standing.
    EXPECT_GT(victories, 0);
    EXPECT_TRUE(victories < kRecordsPerKind || GetParam() == BATTLE_TYPE_BANDIT);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LandReplayJourney,
                         testing::Values(BATTLE_TYPE_KELTRA, BATTLE_TYPE_SEA_TREASURE, BATTLE_TYPE_ROB,
                                         BATTLE_TYPE_MISSION, BATTLE_TYPE_ARENA, BATTLE_TYPE_DEMON_LORD,
                                         BATTLE_TYPE_BANDIT, BATTLE_TYPE_SEA_BOSS));

}  // namespace
