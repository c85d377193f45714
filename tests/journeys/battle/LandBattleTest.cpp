/*
 * Plays land battles from the server's reply to the way back off the screen, and checks what the
 * player sees between the two. A reply is fought by the simulator or written by hand, then fields
 * are merged over it, and the fixture pushes the battle scene that replays it. From there a test
 * waits for cards, forms or messages, taps, and compares the sight with the reply. Player state
 * and table edits must be in place before the scene opens. A test that plays several battles
 * leaves each one, by its end or by popping the root, and steps a frame before the next.
 */
#include "Classes/entity/Arena.h"
#include "Classes/entity/MissionZone.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/battle/DropIcon.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/form/ReadyForm.h"
#include "Classes/gui/scene/Dock/sea_battle/KeltraLoseForm.h"
#include "Classes/gui/scene/Dock/sea_battle/KeltraWinForm.h"
#include "Classes/gui/scene/Dock/sea_battle/RobLoseForm.h"
#include "Classes/gui/scene/Dock/sea_battle/RobWinForm.h"
#include "Classes/gui/scene/MissionZone/battle/GotoItem.h"
#include "Classes/gui/scene/MissionZone/battle/LoseForm.h"
#include "Classes/gui/scene/MissionZone/battle/RewardForm.h"
#include "Classes/gui/scene/MissionZone/battle/RewardItem.h"
#include "Classes/gui/scene/MissionZone/battle/SupportForm.h"
#include "Classes/gui/scene/MissionZone/battle/WinForm.h"
#include "Classes/gui/scene/MissionZone/battle/WinItem.h"
#include "Classes/gui/widget/Dialog.h"
#include "server/battle/Boarding.h"
#include "server/model/Formation.h"
#include "tarsex/tarsex_gui/controls/ImageFont.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
#include "tests/journeys/battle/LandBattleJourney.h"

namespace {

using server::merge;
using server::object;

// Tapped to dismiss or hurry whatever is open without aiming at one of its controls.
constexpr Vec2 kEmptySpot{480, 20};
// Five foes, which with the crew make the ten cards that the replayed mission counts; the level
// given with them decides whether the crew wins.
const std::vector<std::string> kPack{"monster_bear", "monster_wolf", "monster_owl", "monster_penguin",
                                     "monster_winter"};

// A text that does not parse fails the test without stopping it, and the caller goes on with
// whatever value was left.
Json::Value parse(const char* text) {
    Json::Value value;
    EXPECT_TRUE(json::parse(text, value));
    return value;
}

// Edits the shared table in place, so the change must be made before the scene that reads it
// opens. The cast is defined only while the table object itself was not created const.
Json::Value& editableTable(const Json::Value& table) {
    return const_cast<Json::Value&>(table);
}

TEST_F(LandBattleJourney, AWonMissionShowsSupportStuntsScoreAndRewards) {
    Json::Value reply = simulate([](server::Command& command) {
        fightOnLand(command, crewLineUp(command), monsterLineUp(command.tables(), kPack, 36));
        // One entry for each member of the formation, gathered while the command is at hand; the
        // count of items on the win form rests on it.
        for (const auto& place : server::Formation(command).members()) {
            command.reply()["partnerRewardList"].append(place.teammate.toJson());
        }
    });
    // Merged after the fight, so the support and rewards change what is shown and not how the
    // battle went: 12% comes back as +12% on a card, 300 coins as X300 on the first reward.
    merge(reply, parse(R"({"friendImg": 3, "friendName": "Marisol", "relation": 4, "supportValue": "12%",
        "earnCoin": 300, "earnPrestige": 5,
        "itemRewardList": [{"resID": "jswq_02", "count": 1, "type": 1}, {"resID": "RW_chart", "count": 2, "type": 6}]})"));
    int confirmed = 0;
    listen(GBE_BATTLE_WIN_CONFIRMED, [&] { ++confirmed; });
    playMission("stage10_1", reply);

    form<SupportForm>();
    wait(2);
    expect(text("Shipmate Marisol"));
    // A name of several words stands apart from the next.
    expect(text(tr("battle18") + "Sand Glass, Storm Blade Plan"));
    shot("support");
    expect(text("+12%").within(ofClass<Fighter>()));
    wait(0.4);
    shot("first-blow");
    // The dialog marks the start of the stunt. The waits after it add up to 0.4, 1.1 and 1.6
    // seconds, one for each picture, so changing one of them shifts those that follow.
    expect<gui::Dialog>(kWholeBattle);
    wait(0.4);
    shot("stunt");
    wait(0.7);
    shot("stunt-flying");
    wait(0.5);
    shot("stunt-hit");

    expect<WinForm>(kWholeBattle);
    expect(text(reply["score"].asString() + "/100"));
    wait(2);
    EXPECT_EQ(picture("battle_wujiaoxing.png").find().size(), reply["star"].asUInt());
    EXPECT_EQ(picture("battle_lvtiao.png").find().size(), reply["defScore"].asUInt());
    // The captain's item stands first, followed by one for each partner.
    EXPECT_EQ(all<WinItem>().size(), 1 + reply["partnerRewardList"].size());
    shot("won");
    tap(kEmptySpot);
    EXPECT_FALSE(sees(ofClass<WinForm>()));
    // The coins, the prestige and the two items make four rewards.
    EXPECT_EQ(expect<gui::ScrollView>().itemNum(), 4);
    expect(text("X300").within(ofClass<RewardItem>().nth(0)));
    shot("rewards");
    // A tap on a reward closes the form just as one beside it would, and the win must be confirmed
    // once, not again on the way out.
    tap(ofClass<RewardItem>());
    EXPECT_TRUE(isBack());
    EXPECT_EQ(confirmed, 1);
}

// The result's "Tap to continue" shares the window's foot with the battle's list of drops, and its hand the
// window's corner with the board.
TEST_F(LandBattleJourney, TheResultsTapRowKeepsClearOfTheDropsAndTheBoard) {
    playMission("stage09_2", against(kPack, 42));
    expect<WinForm>(kWholeBattle);
    wait(2);
    shot("won-many-drops");
    const engine::Rect drops = expect(text(tr("battle18"))).box;
    const engine::Rect tapText = expect(textKey("battle19")).box;
    const engine::Rect common = drops.intersection(tapText);
    // Rows that merely touch share a width or height of zero and pass; both must be positive for a
    // real overlap.
    EXPECT_TRUE(common.size.width <= 0 || common.size.height <= 0) << "the drops run into the tap text";
    // The board is drawn from several pictures, so its right edge is the furthest edge among them.
    float boardRight = 0;
    for (const drive::Sight& piece :
         drive::where("the board's pieces",
                      [](const drive::Sight& sight) { return sight.picture.starts_with("all_di6_"); })
             .within(ofClass<WinForm>())
             .find()) {
        boardRight = std::max(boardRight, piece.box.maxX());
    }
    // Without this, a board whose pieces were not found would leave the edge at 0 and let the next
    // check pass for nothing.
    ASSERT_GT(boardRight, 0);
    // The gap is measured in the scaled window: at a fit scale of 1.5 the hand must stay 15 away.
    EXPECT_GE(expect(picture("quest_dianji.png")).box.minX() - boardRight, 10 * windowFitScale())
        << "the hand lies on the board's corner";
}

// The total counts up beside the attack and defence bars in the same time as they fill, however much time a
// frame holds: at each moment of a count played in slow frames, each bar shows the share of its segments that
// the total has reached of the score, and once the bars are full the total stands at the score too.
TEST_F(LandBattleJourney, TheTotalKeepsPaceWithItsBars) {
    // These numbers are written out again in the merged reply below and must change together with
    // it.
    constexpr int kScore = 96;
    constexpr int kAttack = 5;
    constexpr int kDefence = 3;
    constexpr float kSlowFrame = 0.3f;
    Json::Value reply = against(kPack, 36);
    merge(reply, parse(R"({"score": 96, "strScore": 5, "defScore": 3})"));
    playMission("stage10_1", reply);
    expect<WinForm>(kWholeBattle);
    // Gives -1 until the text is there. The conversion stops at the slash, so "57/100" reads as
    // 57.
    const auto total = [] {
        const std::vector<drive::Sight> totals =
            drive::where("the total", [](const drive::Sight& sight) { return sight.text.ends_with("/100"); })
                .within(ofClass<WinForm>())
                .find();
        return totals.empty() ? -1 : std::stoi(totals.front().text);
    };
    const auto segments = [](const char* name) { return static_cast<int>(picture(name).find().size()); };
    int moments = 0;
    // The cap of 40 frames, 12 seconds at 0.3 each, ends the loop even if the total never reaches
    // the score.
    for (int frame = 0; frame < 40 && total() < kScore; ++frame) {
        engine::Director::instance().update(kSlowFrame);
        const int counted = total();
        if (counted < 0) continue;
        ++moments;
        SCOPED_TRACE(std::to_string(counted) + "/100");
        ASSERT_LE(counted, kScore);
        // The share is counted in segments of the attack bar, and the shorter defence bar stops at
        // its own end. At 48 of 96 it is 48 * 5 / 96 = 2.5, so either bar may show 2 or 3; at 72
        // it is 3.75, and the defence bar is held to 3.
        const double reached = static_cast<double>(counted) * kAttack / kScore;
        EXPECT_NEAR(segments("battle_hongtiao.png"), std::min<double>(kAttack, reached), 1.0);
        EXPECT_NEAR(segments("battle_lvtiao.png"), std::min<double>(kDefence, reached), 1.0);
    }
    // Guards against a count that jumps to its end and leaves next to nothing compared.
    EXPECT_GE(moments, 3) << "the count took too few frames to compare";
    // One more frame, after which the tolerance of one segment is gone and the numbers must match
    // exactly.
    step();
    EXPECT_EQ(total(), kScore);
    EXPECT_EQ(segments("battle_hongtiao.png"), kAttack);
    EXPECT_EQ(segments("battle_lvtiao.png"), kDefence);
    shot("won-full-bars");
}

TEST_F(LandBattleJourney, SkippingNeedsThreeStarsAndATapEndsTheCount) {
    const Json::Value reply = against(kPack, 36);
    // Two stars are one too few: the tap brings a message and the cards fight on.
    thePlayer().m_missionZone->setMissionStar("stage04_1", 2);
    playMission("stage04_1", reply);
    tap(picture("battle_lijijieshu.png"));
    expectMessage("checkpoint18");
    EXPECT_FALSE(all<Fighter>().empty());
    // The refused battle is still running, so it is taken off the stack before the same reply is
    // played again.
    desktop().popRoot();
    step();

    thePlayer().m_missionZone->setMissionStar("stage04_1", 3);
    playMission("stage04_1", reply);
    expect<gui::ImageFont>();
    tap(picture("battle_lijijieshu.png"));
    form<WinForm>();
    // Skipping clears the cards at once instead of leaving them behind the form.
    EXPECT_TRUE(all<Fighter>().empty());
    // This tap comes as soon as the form opens, while the total is still counting. It must end the
    // count at the full score rather than close the form.
    tap(kEmptySpot);
    wait(1);
    EXPECT_TRUE(sees(text(reply["score"].asString() + "/100")));
    form<RewardForm>();
    // The battle was skipped with such a number on the screen, and it must not linger over the
    // rewards.
    EXPECT_FALSE(sees(ofClass<gui::ImageFont>()));
}

// The player takes the battle's level and experience once the rewards are confirmed, but the board already
// shows the captain as the battle left them, as it shows the crew.
TEST_F(LandBattleJourney, TheVictoryBoardShowsTheCaptainsExperienceAfterTheFight) {
    const int level = thePlayer().level();
    Json::Value reply = against(kPack, 36);
    // The values differ from the player's own, so a board that read the player instead of the
    // reply would be caught.
    merge(reply, object({{"level", level + 1}, {"exp", 37}, {"maxExp", 900}}));
    playMission("stage04_1", reply);
    expect<WinForm>(kWholeBattle);
    wait(2);
    expect(text(std::to_string(level + 1)).within(ofClass<WinItem>().nth(0)));
    auto* bar = dynamic_cast<gui::ProgressBar*>(
        expect(ofClass<gui::ProgressBar>().within(ofClass<WinItem>().nth(0))).node);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getValue(), 37);
    EXPECT_EQ(bar->getMaxValue(), 900);
    EXPECT_EQ(thePlayer().level(), level) << "the level comes with the rewards";
    shot("won-captain-after");
}

TEST_F(LandBattleJourney, AMissionNotYetPassedIsFramedByItsStory) {
    Json::Value& story = editableTable(tables().dialog());
    // The story is found by the mission's ID with "begin" or "over" behind it.
    story["stage15_1begin"] = parse(R"({"content": [[{"resId": "0", "dialogue": "Here we go."}]]})");
    story["stage15_1over"] = parse(R"({"content": [[{"resId": "0", "dialogue": "That went well."}]]})");
    // A single crab of level 1 keeps the fight short enough for the closing dialogue to come
    // within the default wait.
    playMission("stage15_1", against({"monster_crab"}, 1));
    wait(3);
    EXPECT_TRUE(sees(text("Here we go.")));
    // Three seconds on there are still no cards, as the battle waits for the opening dialogue to
    // be tapped away.
    EXPECT_FALSE(sees(ofClass<Fighter>()));
    tap(kEmptySpot);
    expect(text("That went well."));
    tap(kEmptySpot);
    form<WinForm>();
}

TEST_F(LandBattleJourney, ALostMissionOffersAdviceAndAReplay) {
    // Foes of level 150 make sure of the defeat.
    playMission("stage07_1", against(kPack, 150));
    expect<LoseForm>(kWholeBattle);
    EXPECT_EQ(all<GotoItem>().size(), 3u);
    wait(0.3);
    shot("lost");
    tap(picture("battle_huifang.png"));
    expect<Fighter>();
    EXPECT_EQ(all<Fighter>().size(), 10u);
    // The replay plays the record already held, so the server is asked no second time.
    EXPECT_EQ(requests("doMission").size(), 1u);

    expect<LoseForm>(kWholeBattle);
    confirm();
    EXPECT_TRUE(isBack());
}

TEST_F(LandBattleJourney, AnAdviceLinkLeadsHome) {
    playMission("stage07_1", against(kPack, 150));
    expect<LoseForm>(kWholeBattle);
    tap(picture("battle_shibailiebiao1.png"));
    EXPECT_EQ(desktop().getCurrentRoot(), desktop().roots().front());
    // The link must strip the stack down to its first root, not put a home screen on top of the
    // battle.
    EXPECT_EQ(desktop().roots().size(), 1u);
}

TEST_F(LandBattleJourney, TheDemonLordSpeaksOnlyTheFirstTime) {
    // Two rounds cap the fight, so it ends soon whether or not the lord falls.
    Json::Value reply = against({"a_monster_01"}, 40, {.rounds = 2});
    reply["addStr"] = "20%";
    play(reply, BATTLE_TYPE_DEMON_LORD);
    form<DialogForm>();
    wait(0.3);
    shot("demon-lord-speaks");
    while (sees(ofClass<DialogForm>())) tap(kEmptySpot);
    expect<gui::ImageFont>();
    wait(3.7);
    expect(text("Attack +20%"));
    shot("demon-lord");
    expectBack();
    expectMessage("demonlord6");

    step();
    // The second fight changes two things at once: the dialogue has already been seen, and a bonus
    // of 0% must not show its picture.
    reply["addStr"] = "0%";
    play(reply, BATTLE_TYPE_DEMON_LORD);
    EXPECT_FALSE(sees(ofClass<DialogForm>()));
    expect<Fighter>();
    EXPECT_FALSE(sees(picture("activity_guwudi.png")));
}

TEST_F(LandBattleJourney, BanditsDropLootOrRunAway) {
    Json::Value reply = against(std::vector<std::string>(9, "monster_bandit"), 40, {.foesFlee = true});
    merge(reply,
          parse(R"({"killCount": 1, "addStr": "0%", "itemRewardList": [{"resID": "cl_iron", "count": 1}]})"));
    // Nine entries, as many as there are bandits, so the list cannot run short whoever falls.
    for (int i = 0; i < 9; ++i) reply["dropList"].append("cl_iron");
    play(reply, BATTLE_TYPE_BANDIT);

    const engine::Watch<DropIcon> loot = &expect<DropIcon>(kWholeBattle);
    wait(0.5);
    shot("bandits");
    tap(loot->getPosition());
    // The drop gives up its click target once it has been picked up, so a second tap finds nothing
    // to take.
    EXPECT_FALSE(loot->clickTarget);
    expect(textKey("action21"), kWholeBattle);
    expect<RewardForm>(kWholeBattle);
}

TEST_F(LandBattleJourney, AnArenaFightTellsTheNewRank) {
    // The role must exist in the realm, as the lookup's result is dereferenced at once.
    Json::Value reply = simulate(
        [](server::Command& command) { fightRole(command, *command.realm().findRoleByName("Jorund")); });
    reply["earnPrestige"] = 30;
    // The closing message joins two sources: rank 7 comes from the player's arena, the 30 earned
    // from the reply.
    thePlayer().m_arena->m_rankChanged = true;
    thePlayer().m_arena->m_rank = 7;
    play(reply, BATTLE_TYPE_ARENA);
    expect(text("Lv.30  Jorund"));
    expect<gui::ImageFont>();
    wait(0.2);
    shot("arena");
    expectBack();
    EXPECT_THAT(expectMessage("pk1").text, testing::HasSubstr("rank 7 and earn 30"));
}

TEST_F(LandBattleJourney, ABoardingEndsInItsOwnResultAndLetsTheVoyageGoOn) {
    const Json::Value& treasures = tables().treasure();
    // A real piece name for the reply's trID, taken from the first treasure; at(0) throws if that
    // treasure lists none.
    const std::string piece = (*treasures.begin())["extra"].getMemberNames().at(0);
    const std::tuple<BATTLE_TYPE, int, std::function<void()>> endings[] = {
        // The plates wait until they are read.
        {BATTLE_TYPE_KELTRA, 1, [&] { expect<KeltraWinForm>(), tap(kEmptySpot); }},
        {BATTLE_TYPE_KELTRA, 0, [&] { expect<KeltraLoseForm>(), tap(kEmptySpot); }},
        {BATTLE_TYPE_SEA_TREASURE, 1, [&] { expect<RobWinForm>(), tap(kEmptySpot); }},
        {BATTLE_TYPE_SEA_TREASURE, 0, [&] { expect<RobLoseForm>(), tap(kEmptySpot); }},
        {BATTLE_TYPE_SEA_BOSS, 1, [&] { expectMessage("ocean56"); }},
        {BATTLE_TYPE_SEA_BOSS, 0, [&] { expectMessage("ocean57"); }},
    };
    int closed = 0;
    listen(GBE_BATTLE_RESULT_CLOSED, [&] { ++closed; });
    for (const auto& [type, win, expectResult] : endings) {
        SCOPED_TRACE(testing::Message() << "type " << type << ", win " << win);
        // An outcome without steps is a valid record: the scene goes straight to its result.
        play(object({{"win", win}, {"oName", "Red Anne"}, {"trID", piece}}), type);
        expectResult();
        expectBack();
        // Reads the counter and sets it back to 0, so each ending is held to one closing event of
        // its own.
        EXPECT_EQ(std::exchange(closed, 0), 1);
        step();
    }
}

TEST_F(LandBattleJourney, EachKindOfFightStandsOnItsOwnGround) {
    const std::pair<BATTLE_TYPE, const char*> grounds[] = {
        {BATTLE_TYPE_ARENA, "scene_jjc.jpg"},    {BATTLE_TYPE_SEA_BOSS, "scene_jiaban.jpg"},
        {BATTLE_TYPE_ROB, "scene_jiaban.jpg"},   {BATTLE_TYPE_KELTRA, "scene_jiaban.jpg"},
        {BATTLE_TYPE_BANDIT, "scene_haian.jpg"}, {BATTLE_TYPE_DEMON_LORD, "scene_haian.jpg"},
    };
    for (const auto& [type, ground] : grounds) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        play(object({{"win", 1}, {"oName", "Red Anne"}}), type);
        expect(picture(ground));
        desktop().popRoot();
        step();
    }
}

TEST_F(LandBattleJourney, ARobbingStartsOnceWithOrWithoutItsDialogue) {
    Json::Value reply = simulate(
        [](server::Command& command) { fightRole(command, *command.realm().findRoleByName("Sunniva")); });
    for (const int retState : {DECK_WOUNDS, DECK_NONE}) {
        // Each pass overwrites the retState of the one before, so one fight serves both cases.
        merge(reply, object({{"shipWin", SHIP_WON}, {"retState", retState}}));
        play(reply, BATTLE_TYPE_ROB);
        EXPECT_EQ(sees(ofClass<DialogForm>()), retState != DECK_NONE);
        expect<Fighter>();
        wait(0.3);
        if (retState != DECK_NONE) shot("deck");
        // Looks once a second for four seconds, to catch a ready form that comes late, after the
        // fight has begun.
        for (int second = 0; second < 4; ++second) {
            EXPECT_FALSE(sees(ofClass<ReadyForm>()));
            wait(1);
        }
        desktop().popRoot();
        step();
    }
}

TEST_F(LandBattleJourney, AFlyingHitAnimationSkipsCardsThatHaveLeft) {
    // Turns the stunt into the flying kind before the record that uses it is played.
    editableTable(tables().battle())["skill_qs_01"]["SJtype"] = 1;
    // Card a takes all 9 hit points from b, which leaves. Then c pays 2 of its own for the stunt
    // and strikes a, so the animation runs with one card of its side already gone.
    play(parse(R"({"win": 0, "dropList": ["cl_iron"],
        "selfList": [{"fID": "a", "fPos": 1, "fResID": "adv_gun_1", "occ": 2, "hpMax": 9}],
        "enemy": {"round_0": [{"fID": "b", "fPos": 1, "fResID": "monster_rat", "occ": 4, "hpMax": 9},
                              {"fID": "c", "fPos": 2, "fResID": "monster_frog", "occ": 2, "hpMax": 9, "stunt": "skill_qs_01"}]},
        "round": {"round_0": [{"aInfo": {"pID": "a"}, "uList": [{"ID": "b", "hpLose": 9}]},
                              {"aInfo": {"pID": "c", "stunt": 1, "hpLose": 2}, "uList": [{"ID": "a", "hpLose": 9, "uEffect": 13}]}]}})"),
         BATTLE_TYPE_BANDIT);
    expect(text("-2"));
    expectBack();
    expectMessage("demonlord13");
}

TEST_F(LandBattleJourney, ABrokenRecordEndsWithAnErrorAndAWayBack) {
    const auto steps = [](Json::Value& reply) -> Json::Value& { return reply["round"]["round_0"]; };
    // Each damage is paired with a piece of the problem it must raise. Two pieces end inside the
    // quoted ID, as they fit any card of that side.
    const std::pair<const char*, std::function<void(Json::Value&)>> damages[] = {
        {"the attacker 'nobody'", [&](Json::Value& reply) { steps(reply)[1]["aInfo"]["pID"] = "nobody"; }},
        {"the attacker ''", [&](Json::Value& reply) { steps(reply)[1] = 7; }},
        {"the attacker 'own", [](Json::Value& reply) { reply.removeMember("selfList"); }},
        {"the target 'foe", [](Json::Value& reply) { reply["enemy"] = "gone"; }},
        {"an enemy standing", [&](Json::Value& reply) { steps(reply).resize(1); }},
        {"neither steps nor an outcome", [](Json::Value& reply) { reply = Json::objectValue; }},
    };
    const Json::Value sound = against(kPack, 10);
    for (const auto& [fault, damage] : damages) {
        SCOPED_TRACE(fault);
        // A fresh copy for each case keeps one damage from leaking into the next.
        Json::Value reply = sound;
        damage(reply);
        // Announced before the scene opens, because the problem may be raised as soon as the
        // record is read.
        expectProblem(fault);
        playMission("stage01_1", reply);
        expectMessage("battleBroken");
        wait(1);
        for (int taps = 0; taps < 3 && !isBack(); ++taps) tap(kEmptySpot);
        ASSERT_TRUE(isBack());
        step();
    }
}

class WideLandBattleJourney : public LandBattleJourney {
protected:
    WideLandBattleJourney() : LandBattleJourney({.width = 1280, .height = 720}) {}
};

TEST_F(WideLandBattleJourney, SwingsAndDodgesLeaveTheCardsOnTheirSlots) {
    // Keyed by the card's ID, so cards of both sides can share one map.
    std::map<std::string, Vec2> slots;
    const auto check = [&] {
        for (const Fighter* card : all<Fighter>()) {
            // The first call stores where a card stands and later ones get that same place back,
            // since try_emplace keeps an existing entry. A card stored at x 300 and later found at
            // 302 fails.
            const Vec2 slot = slots.try_emplace(card->m_fID, card->getPosition()).first->second;
            EXPECT_NEAR(card->getPositionX(), slot.x, 1) << card->m_fID;
            EXPECT_NEAR(card->getPositionY(), slot.y, 1) << card->m_fID;
        }
    };
    playMission("stage04_1", against(kPack, 42));
    expect<Fighter>();
    check();
    // Registered after the first check, so the slots are taken from cards that have not yet been
    // hit.
    listen(GBE_FIGHTER_UNDER_ATTACK_END, check);
    wait(5.4);
    shot("wide");
    waitUntil(
        "the result", [] { return !sees(ofClass<Fighter>()); }, kWholeBattle);
}

TEST_F(LandBattleJourney, AnActivitysRewardClosesAlone) {
    ui().showRewardForm(parse(R"({"earnMoney": 50, "itemRewardList": [{"resID": "YQH_A", "count": 1}]})"));
    wait(0.3);
    shot("activity-reward");
    tap(kEmptySpot);
    EXPECT_FALSE(sees(ofClass<RewardForm>()));
    // There is no battle under this form, so closing it must leave the ground as the current root.
    EXPECT_TRUE(isBack());
}

}  // namespace
