/*
 * Plays the client against the game server's data, from the world map through stages, fights,
 * sweeps and elite missions, and compares what the screen shows with the requests sent and the
 * player's values. Roles are edited before the login that loads them, and replies are replaced or
 * altered before the tap that asks for them. Most journeys then go through openWorld and
 * openStage, and those that fight through winBattle. MarkedIslandJourney works on the map alone
 * and repeats its check in several window sizes.
 */
#include <algorithm>
#include <set>
#include <string>

#include "Classes/Keltra.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/FightEventForm.h"
#include "Classes/gui/scene/MissionZone/MissionForm.h"
#include "Classes/gui/scene/MissionZone/MissionItem.h"
#include "Classes/gui/scene/MissionZone/PassStageForm.h"
#include "Classes/gui/scene/MissionZone/Stages.h"
#include "Classes/gui/scene/MissionZone/SweepForm.h"
#include "Classes/gui/scene/MissionZone/WorldForm.h"
#include "Classes/gui/widget/CheckPoint.h"
#include "Classes/gui/widget/SpinBox.h"
#include "server/model/Bag.h"
#include "server/model/Formation.h"
#include "server/model/Ledger.h"
#include "tests/journeys/NoticesClear.h"
#include "tests/journeys/missions/WorldJourney.h"

namespace {

using drive::Target;

class MissionsJourney : public WorldJourney {
protected:
    // Narrows a search to one mission's row, for pictures such as stars and sweep buttons that
    // several rows may carry.
    static Target row(const std::string& name) { return ofClass<MissionItem>().showing(text(name)); }
    // Counts the star pictures drawn in the mission's row, so it tells what the player sees and
    // not what the player's data hold. The stage's list must be open.
    static int starsOf(const std::string& name) {
        return static_cast<int>(picture("all_xingxing.png").within(row(name)).find().size());
    }
    // Needs the world map on the screen, because the stage is found by the name on its checkpoint.
    // A locked stage answers with a message and no list, so journeys tap its checkpoint directly.
    void openStage(const std::string& name) {
        tap(ofClass<CheckPoint>().showing(text(name)));
        form<MissionForm>();
        settle();
    }
    /// The veteran's sweep form of the Frozen Fleet.
    void openFrozenFleetSweep() {
        openWorld(As::Veteran);
        openStage("Frostfang");
        tap(picture("quest_saodang.png").within(row("The Frozen Fleet")));
    }
};

// Climbs from the node itself through its parents, so a checkpoint and whatever hangs below it at
// any depth count alike. A null node gives false.
bool isOnCheckPoint(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (dynamic_cast<const CheckPoint*>(node)) return true;
    }
    return false;
}

// The clouds drift over the whole chart, islands and all; their bars, badges and names stay drawn over them.
TEST_F(MissionsJourney, TheCloudsDriftUnderTheCheckpoints) {
    // Twelve looks, four seconds apart, follow the drift for 48 seconds, so that clouds have time
    // to reach some islands.
    constexpr int kMoments = 12;
    constexpr double kMomentSeconds = 4;
    openWorld(As::Veteran);
    int crossings = 0;
    for (int moment = 0; moment < kMoments; ++moment) {
        wait(kMomentSeconds);
        // In the order in which they are drawn.
        const std::vector<drive::Sight> sights = drive::look();
        for (auto cloud = sights.begin(); cloud != sights.end(); ++cloud) {
            if (!cloud->picture.starts_with("ocean_baiyun")) continue;
            for (auto part = sights.begin(); part != sights.end(); ++part) {
                // Only pairs that share some area matter: the drawing order of a cloud and a badge
                // that lie apart hides nothing.
                if (!isOnCheckPoint(part->node) || part->box.intersection(cloud->box).size.empty()) continue;
                ++crossings;
                // Both iterators run over the same list, so the greater one is drawn later and
                // lies on top. A cloud at place 5 may cross a badge at place 9, but not one at
                // place 3.
                EXPECT_TRUE(part > cloud)
                    << "a cloud covers " << part->picture << " \"" << part->text << "\" of a checkpoint";
            }
        }
    }
    shot("clouds");
    // Without a single crossing the loop above would have checked nothing and still passed.
    EXPECT_GT(crossings, 0);
}

TEST_F(MissionsJourney, AVictoryEarnsStarsAndOpensTheNextMissionForGood) {
    openWorld(As::Beginner);
    shot("world-beginner");
    // The checkpoint is tapped directly, as openStage would wait for a list that a locked island
    // does not open.
    tap(ofClass<CheckPoint>().showing(text("Ember Isle")));
    expectMessage("checkpoint22");
    tap(picture("quest_jingying.png"));
    expectMessageText("level 15");

    openStage("Gull Cay");
    shot("list-beginner");
    // Crab Hollow must be missing before the win, or finding it afterwards would not show that the
    // victory opened it.
    EXPECT_FALSE(sees(text("Crab Hollow")));
    tap(text("Washed Ashore"));
    expect(text("The smugglers landed on this beach"));
    shot("story");
    winBattle();
    EXPECT_EQ(lastRequest("doMission").params, (ParamMap{{"mID", "stage01_1"}}));
    EXPECT_EQ(starsOf("Washed Ashore"), 3);
    expect(text("Crab Hollow"));
    tap(picture("quest_saodang.png"));
    expectMessage("checkpoint16");

    // A second login reads the role anew, so stars that lived only in the running client would be
    // lost here.
    quit();
    openWorld(As::Beginner);
    openStage("Gull Cay");
    EXPECT_EQ(starsOf("Washed Ashore"), 3);
}

TEST_F(MissionsJourney, ABossStandsWithinItsCard) {
    openWorld(As::Veteran);
    for (const char* stage : {"Frostfang", "Gull Cay"}) {
        openStage(stage);
        for (const MissionItem* item : all<MissionItem>()) {
            const engine::Rect card = item->backBtn()->worldBox();
            for (const engine::Node* part : item->backBtn()->getChildren()) {
                const engine::Rect box = part->worldBox();
                // Hidden parts and parts without width draw nothing, so their boxes may lie
                // anywhere.
                if (!part->isVisible() || box.size.width == 0) continue;
                EXPECT_TRUE(box.minX() >= card.minX() && box.maxX() <= card.maxX() &&
                            box.minY() >= card.minY() && box.maxY() <= card.maxY())
                    << stage << ": " << drive::className(*part) << " sticks out of its card";
            }
        }
        // Closing the list brings the map back, where the next turn of the loop looks for its
        // checkpoint.
        tap(picture("all_guanbianniu.png"));
        form<WorldForm>();
    }
}

TEST_F(MissionsJourney, EachGateRefusesInItsTurn) {
    editRole(As::Veteran, [](server::Command& command) {
        server::Bag bag(command);
        // The client does not count the primer in the bag, and so sees one free cell.
        bag.add("jswq_01", bag.freeCells());
    });
    openWorld(As::Veteran);
    openStage("Frostfang");
    // Only the client's copy of the player changes here. Level 30 and power 4 both fall short, and
    // the level answers first; level 40 then lets the power refuse, and power 5 lets the bag speak
    // up.
    thePlayer().m_json["level"] = 30;
    thePlayer().setPowerA(4);
    tap(text("Drift Ice"));
    expectMessage("checkpoint15");
    thePlayer().m_json["level"] = 40;
    tap(text("Drift Ice"));
    expectMessage("checkpoint01");
    thePlayer().setPowerA(5);
    tap(text("Drift Ice"));
    expectMessage("checkpoint02");
    // None of the three taps may have reached the server. The bag's message is a question, and
    // confirming it sends the one request.
    EXPECT_TRUE(requests("doMission").empty());
    confirm();
    EXPECT_EQ(requests("doMission").size(), 1u);
}

// The formation is emptied on the server before the login, so the client starts without fighters
// and must answer the tap with a message.
TEST_F(MissionsJourney, NobodyFightsWithAnEmptyFormation) {
    editRole(As::Beginner, [](server::Command& command) {
        server::Formation formation(command);
        for (const auto& place : formation.members()) formation.unseat(place.teammate.id());
    });
    openWorld(As::Beginner);
    openStage("Gull Cay");
    tap(text("Washed Ashore"));
    expectMessageText("no formation !");
}

TEST_F(MissionsJourney, TheLastMissionOfAStageOpensTheNextIsland) {
    openWorld(As::Veteran);
    shot("world");
    openStage("Frostfang");
    // The event arrives while the list is already showing the boss. Exactly one picture afterwards
    // means that the list did not add the row a second time.
    fireEvent(GBE_NEW_MISSION_OPEN);
    EXPECT_EQ(picture("monsterh_winter.png").find().size(), 1u);
    shot("list");
    tap(text("The Winter King"));
    winBattle();
    expect(text("Frostfang is cleared"));
    wait(1);
    shot("stage-cleared");
    EXPECT_FALSE(sees(ofClass<MissionForm>()));
    // Counts the checkpoints whose getIsLocked returns true; zero means that this last win has
    // left no island closed.
    EXPECT_EQ(std::ranges::count(all<CheckPoint>(), true, &CheckPoint::getIsLocked), 0);
}

TEST_F(MissionsJourney, SweepsAndComesBackFromARefusal) {
    openFrozenFleetSweep();
    // The refusal stands in for the server's reply to the next sweep only. The form must stay
    // usable after it, as the same start button is tapped again below.
    answerNext("sweep", R"({"fail": 1})");
    tap(picture("quest_kaishisaodang.png"));
    expectMessage("checkpoint16");

    // The box starts at 1, so three taps on the plus make the 4 that the request must carry.
    for (int i = 0; i < 3; ++i) tap(picture("quest_jia.png"));
    shot("sweep-start");
    tap(picture("quest_kaishisaodang.png"));
    EXPECT_EQ(lastRequest("sweep").params, (ParamMap{{"mID", "stage11_1"}, {"totalTimes", "4"}}));
    expect(text("Sweep 3"));
    shot("sweeping");
    expect(text("+7600"));
    shot("sweep-end");

    tap(picture("quest_jixusaodang.png"));
    // A sweep costs 5 power, so 4 / 5 allows none, and the event tells the form of the change.
    // After the button for the most sweeps, the power rises to 5 without another event, and the
    // request must ask for 1, not 0.
    thePlayer().setPowerA(4);
    fireEvent(GBE_SUPPLY_ADDED);
    tap(picture("quest_max.png"));
    thePlayer().setPowerA(5);
    tap(picture("quest_kaishisaodang.png"));
    EXPECT_EQ(lastRequest("sweep").params.at("totalTimes"), "1");
}

// Between two lines of loot side by side, in points: twice the space between two words, so that two names do
// not read as one.
constexpr float kLeastLootGap = 16;
// The number of loot entries that the altered reply holds at least, so that names come to stand
// side by side.
constexpr Json::ArrayIndex kLootRow = 3;

TEST_F(MissionsJourney, TheLootOfASweepReadsAsOneNameToALine) {
    openFrozenFleetSweep();
    // The loot of the sweep, as a row of the items of its kind with the longest names.
    std::vector<std::string> names;
    // The edit runs when the reply comes in, after the tap below, and fills names through a
    // reference; the list therefore has to outlive this call and is empty until then.
    tamper({.command = "sweep", .edit = [&names](Json::Value& reply) {
                Json::Value& loot = reply["itemRewardList"];
                // The kind comes from the first entry, so the sweep must have brought some loot.
                // Copies of that entry fill a shorter list up to three.
                const auto type = static_cast<ITEM_TYPE>(loot[0]["type"].asInt());
                while (loot.size() < kLootRow) loot.append(loot[0]);
                const Json::Value& items = tables().item(type);
                std::vector<std::string> ids = items.getMemberNames();
                // Sorts by the length of the name, longest first. The length is in bytes, which
                // only approximates the width on the screen.
                std::ranges::sort(ids, std::greater{}, [&items](const std::string& id) {
                    return items[id]["name"].asString().size();
                });
                for (Json::ArrayIndex i = 0; i < loot.size(); ++i) {
                    loot[i]["type"] = static_cast<int>(type);
                    // Each entry gets a different item, the longest name first; at throws if the
                    // table holds fewer items than the loot has entries.
                    loot[i]["resID"] = ids.at(i);
                    names.push_back(items[ids.at(i)]["name"].asString());
                }
            }});
    tap(picture("quest_kaishisaodang.png"));
    expect(picture("quest_jixusaodang.png"));
    shot("sweep-long-names");
    std::vector<drive::Sight> lines;
    for (const drive::Sight& line : ofClass<FontText>().within(ofClass<SweepForm>()).find()) {
        // The start of the text is compared, since a line may go on after the item's name.
        if (std::ranges::any_of(names, [&](const std::string& name) { return line.text.starts_with(name); }))
            lines.push_back(line);
    }
    // With fewer than two lines there is no pair to measure, and the loop below would pass
    // unchecked.
    ASSERT_GE(lines.size(), 2u);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Neighbours at different heights cannot run together. On the same height, a line that
        // ends at 100 requires the next to begin at 116 or further right.
        if (lines[i].box.centre().y != lines[i - 1].box.centre().y) continue;
        EXPECT_GE(lines[i].box.minX(), lines[i - 1].box.maxX() + kLeastLootGap)
            << lines[i - 1].text << ", " << lines[i].text;
    }
}

TEST_F(MissionsJourney, ASweepRepeatedAfterTheFormGaveUpLeavesNoMoreSweepsThanPower) {
    openFrozenFleetSweep();
    answerNext("sweep", R"({"ackMsgFlag": 13})");
    tap(picture("quest_kaishisaodang.png"));
    expectMessage("internet01");
    expect(picture("quest_kaishisaodang.png"));  // the form gives up and offers a new start
    tap(picture("all_queding.png"));             // the repeated request spends power after all

    tap(picture("quest_max.png"));
    // The box must reckon with the power left after the repeated request. With 23 left, 23 / 5
    // gives 4; a box that still counted the earlier power could offer more and be refused.
    const int most = expect<gui::SpinBox>().m_value;
    EXPECT_EQ(most, thePlayer().getPower() / 5);
    tap(picture("quest_kaishisaodang.png"));  // a refusal would fail the journey
    EXPECT_EQ(lastRequest("sweep").params.at("totalTimes"), std::to_string(most));
}

TEST_F(MissionsJourney, ASweepWaitsForALateReplyButNotForAnUnreadableOne) {
    openWorld(As::Veteran);
    openStage("Frostfang");
    tap(picture("quest_saodang.png"));
    // This reply is whole and merely three seconds late, so the sweep must finish as usual and the
    // loading form must go.
    tamper({.command = "sweep", .delay = 3});
    tap(picture("quest_kaishisaodang.png"));
    expect(picture("quest_jixusaodang.png"));
    expectGone(ofClass("ScreenLoadingForm"));
    tap(picture("quest_jixusaodang.png"));

    // The same delay, but now the reply is cut short: the form must report it and offer the start
    // button again instead of waiting on.
    tamper({.command = "sweep", .fault = Fault::CutShort, .delay = 3});
    tap(picture("quest_kaishisaodang.png"));
    expectMessageText("Server returns error datas!");
    expect(picture("quest_kaishisaodang.png"));
    // The server may have swept all the same, so the box leads back to the start screen.
    confirm();
    waitUntil("the start screen", [] { return Keltra::instance()->getCurrentStatus() == GBS_LOGO; });
}

TEST_F(MissionsJourney, EveryEliteLootListEndsAboveItsButton) {
    openWorld(As::Veteran);
    tap(picture("quest_jingying.png"));
    expect(picture("quest_diaoluoanniu.png"));
    const std::size_t missions = picture("quest_diaoluoanniu.png").find().size();
    // Guards the loop, which would pass without looking at any list if no loot button were found.
    ASSERT_GT(missions, 0u);
    for (std::size_t i = 0; i < missions; ++i) {
        tap(picture("quest_diaoluoanniu.png").nth(static_cast<int>(i)));
        expect(textKey("battle09"));
        const engine::Rect button = expect(picture("all_queding.png")).box;
        // Heights grow upwards, so a line's lower edge must not lie below the button's upper edge.
        // With the button's top at 80, a line that reaches down to 80 passes and one that reaches
        // 79 fails.
        for (const drive::Sight& line : ofClass<FontText>().within(ofClass<FightEventForm>()).find())
            EXPECT_GE(line.box.minY(), button.maxY()) << line.text << " runs under the button";
        // The loot form has to close before the next turn, which looks for the loot buttons of the
        // list behind it.
        confirm();
    }
}

TEST_F(MissionsJourney, AnEliteMissionIsWonOnceUntilItIsRefreshed) {
    openWorld(As::Veteran);
    tap(picture("quest_jingying.png"));
    // Nothing has been won yet, so the refresh is answered with a message before any gold is at
    // stake.
    tap(picture("quest_shuaxin.png"));
    expectMessage("checkpoint17");
    tap(picture("quest_diaoluoanniu.png"));
    expect(textKey("battle09"));
    wait(1);
    shot("elite-loot");
    confirm();

    tap(text("Dread Barnacle"));
    winBattle();
    shot("elite");
    tap(text("Dread Barnacle"));
    expectMessage("checkpoint14");
    // Read after the fight and right before the refresh, so that the difference of 50 is the price
    // of the refresh alone.
    const int gold = thePlayer().queryInt("money");
    tap(picture("quest_shuaxin.png"));
    confirm();
    expectMessage("checkpoint21");
    EXPECT_EQ(thePlayer().queryInt("money"), gold - 50);
    EXPECT_FALSE(sees(picture("quest_yiwancheng.png")));
}

TEST_F(MissionsJourney, TheTutorialLeadsThroughAMissionAndHomeAgain) {
    editRole(As::Beginner, [](server::Command& command) { command.state()["tasks"]["quest_yd_03"] = 0; });
    login(As::Beginner);
    settle();
    // The newbie flag and the step are set before the map is pushed, so that the map and the list
    // already come up under the tutorial.
    thePlayer().m_isNewbie = true;
    tutorial::setStep(51);
    WorldScene::push();
    openStage("Gull Cay");
    expect(picture("quest_hand.png"));
    shot("tutorial");
    EXPECT_EQ(tutorial::step(), 54);
    tap(text("Washed Ashore"));
    winBattle();
    // A single root means that the map pushed above has gone again and the player is back where
    // the login led.
    EXPECT_EQ(desktop().roots().size(), 1u);
    EXPECT_GE(tutorial::step(), 55);
}

TEST_F(MissionsJourney, ThePlainNoticeNamesTheStage) {
    openWorld(As::Beginner);
    // The form is made directly on the current root, without a battle, to see the notice by
    // itself.
    createInst<PassStageForm>(gui::Desktop::currentRoot())->setStageName("Gull Cay");
    expect(text("Gull Cay is cleared"));
    shot("plain-notice");
    confirm();
    expectGone(ofClass<PassStageForm>());
}

// Once an island's missions are won, the map marks the next island with a bobbing arrow: the tips of the
// last win keep clear of it all along its bob, of the islands' names and of the buttons at the window's right
// edge, whose tasks' count the player looks at next, in every window.
class MarkedIslandJourney : public WorldJourney, public testing::WithParamInterface<engine::Size> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so the window's size is
    // already known here.
    MarkedIslandJourney() : WorldJourney(inWindow(GetParam())) {}
};

TEST_P(MarkedIslandJourney, TheTipsOfAWinKeepClearOfTheNextIslandsMarkerTheNamesAndTheButtons) {
    constexpr int kBobFrames = 60;  // a whole bob, there and back
    editRole(As::Beginner, [](server::Command& command) {
        Json::Value& passed = server::Ledger::lasting(command)["mission"];
        // The six missions of the first three stages count as won with three stars, which moves
        // the marker on to Mangrove Maze.
        for (const char* id : {"stage01_1", "stage01_2", "stage02_1", "stage02_2", "stage03_1", "stage03_2"})
            passed[id] = server::object({{"mID", id}, {"star", 3}});
    });
    openWorld(As::Beginner);
    const Target marker =
        picture("quest_zhizhen.png").within(ofClass<CheckPoint>().showing(text("Mangrove Maze")));
    expect(marker);
    TipManager::destroyInstance();  // with whatever the login brought
    gui::showNews("Battle won: Captain Barnacle");
    gui::showNews("Task complete: Captain Barnacle");
    wait(1.5);
    ASSERT_EQ(notices::shownTips().size(), 2u);
    // A set, because a tip that lies badly does so for many of the 60 frames; each fault is then
    // reported once.
    std::set<std::string> faults;
    for (int frame = 0; frame < kBobFrames; ++frame) {
        step();
        for (const notices::Shown& tip : notices::shownTips()) {
            // The marker is looked up anew in each frame, since it moves between them; a box taken
            // once would miss the ends of the bob.
            if (notices::overlap(tip.box, expect(marker).box))
                faults.insert(tip.what + " lies on the marker");
            for (const char* button : {"quest_huicheng.png", "main_renwu.png", "quest_jingying.png"}) {
                if (notices::overlap(tip.box, expect(picture(button)).box))
                    faults.insert(tip.what + " lies on " + button);
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_THAT(notices::faults(), testing::IsEmpty());
    shot("tips-beside-the-marker-" + std::to_string(static_cast<int>(GetParam().width)));
}

INSTANTIATE_TEST_SUITE_P(, MarkedIslandJourney, testing::ValuesIn(kWindowSizes), windowSizeName);

}  // namespace
