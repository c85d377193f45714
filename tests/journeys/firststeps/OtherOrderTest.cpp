// Lessons that the player has run ahead of, and lessons whose object has gone: the guide goes on from where
// the role stands.
#include "Classes/entity/BattleArray.h"
#include "Classes/gui/scene/MissionZone/MissionForm.h"
#include "Classes/gui/scene/MissionZone/MissionItem.h"
#include "Classes/gui/scene/MissionZone/WorldForm.h"
#include "Classes/gui/scene/Pub/PubForm.h"
#include "Classes/gui/scene/smithy/StrengthForm.h"
#include "Classes/gui/scene/task/TaskListForm.h"
#include "Classes/gui/scene/teamlist/TeamForm.h"
#include "Classes/gui/scene/teamlist/TeamItem.h"
#include "Classes/gui/scene/treasure/PreyItem.h"
#include "Classes/gui/scene/treasure/RobForm.h"
#include "Classes/gui/scene/treasure/ShowRoomForm.h"
#include "Classes/gui/widget/CheckPoint.h"
#include "protocol/BattleCodes.h"
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Fleet.h"
#include "server/model/Formation.h"
#include "server/model/Teammate.h"
#include "server/model/Wallet.h"
#include "tests/journeys/firststeps/FirstStepsJourney.h"

namespace {

/// Takes every piece of this kind out of both bags, as a sale or a melt would.
void dropAll(server::Command& command, const std::string& resId) {
    for (const server::BagKind kind : {server::ITEM_BAG, server::SHIP_BAG}) {
        server::Bag bag(command, kind);
        for (const server::Item& item : bag.items()) {
            if (item.resId() == resId) bag.remove(item.toJson()["pos"].asInt());
        }
    }
}

/// Takes the strengthening lesson up where it points at the forge, the team as dressed as a story point after
/// the bag's lesson leaves it.
void atTheForge(server::Command& command) {
    server::Ledger::lasting(command)["clientSet"]["newbieStep"] = "77";
}

/// Raises every piece that the crew wears to the captain's level, the highest that the forge allows.
void strengthenedToTheCaptainsLevel(server::Command& command) {
    const int level = server::Captain(command).level();
    for (server::Teammate mate : server::Crew(command).all()) {
        for (const server::ItemType slot : server::Teammate::kSlots) {
            if (auto piece = mate.takeOff(slot)) {
                piece->upLevel = level;
                mate.wear(*piece);
            }
        }
    }
}

class OtherOrderJourney : public FirstStepsJourney {
protected:
    using FirstStepsJourney::FirstStepsJourney;

    /// Taps through the story, the battle and its results, until its screen has gone.
    void fightThrough() {
        constexpr int kMostTaps = 200;
        waitUntil("the battle", [] { return sees(ofClass("BattleForm")); });
        for (int i = 0; i < kMostTaps && sees(ofClass("BattleForm")); ++i) {
            wait(1);
            if (sees(picture("all_queding.png"))) {
                confirm();
            } else {
                tap(engine::Vec2{20, 320});
            }
        }
        settle();
    }

    /// From the harbour by Explore and the world map's arrow, wins the first mission without the lesson's
    /// hand.
    void winWashedAshoreAlone() {
        tap(picture("main_guanqia.png"));
        form<WorldForm>();
        settle();
        tap(ofClass<CheckPoint>().showing(picture("quest_zhizhen.png")));
        form<MissionForm>();
        settle();
        tap(ofClass<MissionItem>().showing(text("Washed Ashore")));
        fightThrough();
        ASSERT_TRUE(tasks().getIsTaskCompelte("quest_yd_03"));
    }

    /// Plays the upgrade lesson on a ship that carries hull planks, and `atTheLessonsMount` where the
    /// lesson's cannon stood, which is then at `lessonsCannonAt`.
    void expectTheCannonUpgradedBesideOthers(const char* atTheLessonsMount, int lessonsCannonAt) {
        constexpr int kHullMount = 10;
        takeUpAt({.savedStep = 0, .held = {"quest_yd_11", "quest_yd_12"}}, [&](server::Command& command) {
            server::Ship ship = *server::Fleet(command).inUse();
            ship.mount(kHullMount, server::Item::create(command, "shipeq_armor_01"));
            if (!atTheLessonsMount) return;
            server::Ledger::lasting(command)["openCabins"].append(lessonsCannonAt);
            ship.mount(lessonsCannonAt, *ship.unmount(server::kLessonGunMount));
            ship.mount(server::kLessonGunMount, server::Item::create(command, atTheLessonsMount));
        });
        followUntil([this] { return !requests("upShipEquip").empty(); }, "the cannon's upgrade");
        EXPECT_EQ(requests("upShipEquip").front().params.at("shipEquipPos"), std::to_string(lessonsCannonAt));
        shot("upgrade-beside-others-" + std::to_string(lessonsCannonAt));
    }

    int sentCount(const std::string& command) { return static_cast<int>(requests(command).size()); }

    /// Back on a screen of the harbour, whatever it shows there, once the battle has gone.
    static bool isBackFromTheBattle() {
        return desktop().roots().size() == 1 && !sees(ofClass("SeaBattleForm")) &&
               !sees(ofClass("BattleForm"));
    }
};

constexpr char kTreasureLesson[] = "quest_lv_03";

// While the harbour's hand bounces at the gate for the merchant's rescue, the player takes the task list's Go
// instead, to the mission list, where the bubble names the merchant's mission. The win passes the lesson's
// own steps by, and the lesson picks up from there all the same: the list sends the player home, where the
// task list opens with the reward, instead of leaving the player on the list with nothing to show the way on.
TEST_F(OtherOrderJourney, TheMerchantsRescueWonByTheTaskListsGoGoesOnToItsReward) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_09"}});
    followToStep(148);
    expect(picture("quest_hand.png"));
    tap(picture("main_renwu.png"));
    form<TaskListForm>();
    settle();
    tap(text("Shoulder to Shoulder"));
    tap(picture("quest_qianwang.png"));
    form<MissionForm>();
    settle();
    shot("merchant-by-go");
    const drive::Target bubble = picture("battle_duihuakuang.png").within(ofClass<MissionForm>());
    tap(aimOf(*expect(bubble).node).tip);
    fightThrough();
    ASSERT_TRUE(tasks().getIsTaskCompelte("quest_yd_09"));
    followToStep(166);
    expect(ofClass<TaskListForm>());
    shot("merchant-reward-after-go");
    EXPECT_TRUE(tasks().getIsTaskCompelte("quest_yd_09") || isFinishedOnServer("quest_yd_09"));
}

// Explore tapped while its light plays leads to the world map before the lesson's hand: the player wins the
// lesson's mission there alone, and back in the harbour the lesson goes on to its reward. The hand that the
// light was to bring stays out of sight below the map instead of holding the harbour's guide for good.
TEST_F(OtherOrderJourney, AMissionWonBeforeItsHandCameGoesOnToTheReward) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_03"}});
    followUntil([] { return tutorial::step() == 49 && sees(ofClass<DialogForm>()); }, "the lesson's words");
    // The words end, Explore lights up, and the player taps it before the hand comes.
    for (int line = 0; line < 10 && sees(ofClass<DialogForm>()); ++line) tap(engine::Vec2{480, 320});
    expectGone(ofClass<DialogForm>());
    ASSERT_EQ(tutorial::step(), 50);
    // Near the light's end, so that it ends while the map fades in.
    wait(1.5);
    ASSERT_EQ(tutorial::step(), 50);
    ASSERT_NO_FATAL_FAILURE(winWashedAshoreAlone());
    shot("won-alone");
    wait(2);
    tap(picture("all_guanbianniu.png").within(ofClass<MissionForm>()));
    expectGone(ofClass<MissionForm>());
    tap(picture("quest_huicheng.png"));
    form<TaskListForm>();
    shot("reward-after-won-alone");
    followToStep(100);
    EXPECT_TRUE(isFinishedOnServer("quest_yd_03"));
    EXPECT_TRUE(holds("quest_yd_04"));
}

// A player's own way: with Washed Ashore won and its task not yet claimed, the player
// wins Crab Hollow too, which the lessons mean to be lost only once its own task is held, and claims both
// tasks from the world map's list. Neither the strengthening that the defeat would bring nor the rematch is
// left to teach: the guide goes on to the pub's hero, instead of holding the player on Explore.
TEST_F(OtherOrderJourney, CrabHollowWonBeforeTheFirstRewardAndBothClaimedOnTheMapGoOnToThePub) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_03"}});
    followUntil([] { return tutorial::step() == 49 && sees(ofClass<DialogForm>()); }, "the lesson's words");
    for (int line = 0; line < 10 && sees(ofClass<DialogForm>()); ++line) tap(engine::Vec2{480, 320});
    expectGone(ofClass<DialogForm>());
    // The player goes to the missions while Explore lights up, and wins the lesson's one there alone.
    ASSERT_NO_FATAL_FAILURE(winWashedAshoreAlone());
    wait(2);
    tap(ofClass<MissionItem>().showing(text("Crab Hollow")));
    fightThrough();
    ASSERT_FALSE(holds("quest_yd_05")) << "Crab Hollow was lost";
    tap(picture("all_guanbianniu.png").within(ofClass<MissionForm>()));
    expectGone(ofClass<MissionForm>());
    tap(picture("main_renwu.png").within(ofClass<WorldForm>()));
    form<TaskListForm>();
    // The first mission's reward, and then the second's, whose task comes won already.
    for (const char* task : {"quest_yd_03", "quest_yd_04"}) {
        waitUntil(task, [this, task] { return tasks().getIsTaskCompelte(task); });
        tap(picture("quest_lingjiang.png").within(ofClass<TaskListForm>()));
        waitUntil("the reward", [this, task] { return isFinishedOnServer(task); });
        // The reward's level-up takes the touches until it has gone.
        expectGone(ofClass("UpLevelForm"));
    }
    EXPECT_TRUE(holds("quest_yd_06"));
    EXPECT_FALSE(holds("quest_yd_05"));
    shot("both-claimed-on-the-map");
    tap(picture("all_guanbianniu.png").within(ofClass<TaskListForm>()));
    expectGone(ofClass<TaskListForm>());
    tap(picture("quest_huicheng.png"));
    followUntil([] { return sees(ofClass<PubForm>()); }, "the pub's lesson");
}

// The strengthening lesson finds its teammate without the gear that the bag's lesson put on: another who
// wears a piece is chosen.
TEST_F(OtherOrderJourney, TheStrengtheningLessonGoesOnWithATeammateWhoWearsAPiece) {
    // The dressed teammate is no longer the first of the strip: one who wears nothing stands before.
    takeUpAt({.savedStep = server::kStepDressed, .held = {"quest_yd_04", "quest_yd_05"}},
             [](server::Command& command) {
                 server::Ledger::lasting(command)["clientSet"]["newbieStep"] = "77";
                 Json::Value& crew = command.state()["crew"];
                 for (const server::Teammate& mate : server::Crew(command).all()) {
                     const bool dressed = std::ranges::any_of(server::Teammate::kSlots, [&mate](auto slot) {
                         return mate.equipment(slot).has_value();
                     });
                     crew[mate.id()]["level"] = dressed ? 1 : 5;
                     crew[mate.id()]["exp"] = 0;
                 }
             });
    followUntil([] { return sees(ofClass<StrengthForm>()); }, "the forge");
    followUntil([this] { return tasks().getIsTaskCompelte("quest_yd_05"); }, "a strengthened piece");
    EXPECT_EQ(sentCount("upEquip"), 1);
    shot("strengthened-another");
}

// Nobody wears anything: the gear lies in the bag, and the bag's lesson puts it on first.
TEST_F(OtherOrderJourney, AStrengtheningLessonOfAnUndressedCrewTakesTheBagsLessonFirst) {
    takeUpAt({.savedStep = 77, .held = {"quest_yd_04", "quest_yd_05"}});
    followUntil([] { return sees(ofClass("TeammateInfoForm")); }, "the bag");
    followUntil([this] { return tasks().getIsTaskCompelte("quest_yd_05"); }, "a strengthened piece");
    EXPECT_GE(sentCount("equipPut"), 1);
    EXPECT_EQ(sentCount("upEquip"), 1);
    shot("dressed-then-strengthened");
}

// The weapon that the bag's lesson put on has been strengthened to the captain's level already, the coat not:
// the forge's lesson strengthens the coat instead of showing its way out over a weapon that can go no higher.
TEST_F(OtherOrderJourney, TheStrengtheningLessonStrengthensAPieceThatCanGoHigher) {
    std::string coat;
    takeUpAt({.savedStep = server::kStepDressed, .held = {"quest_yd_04", "quest_yd_05"}},
             [&coat](server::Command& command) {
                 atTheForge(command);
                 const int level = server::Captain(command).level();
                 server::Teammate first = server::Formation(command).members().front().teammate;
                 auto weapon = first.takeOff(server::ItemType::Weapon);
                 ASSERT_TRUE(weapon.has_value());
                 weapon->upLevel = level;
                 first.wear(*weapon);
                 if (!first.equipment(server::ItemType::Coat))
                     first.wear(server::Item::create(command, "yffj_01"));
                 coat = first.equipment(server::ItemType::Coat)->id();
             });
    followUntil([this] { return tasks().getIsTaskCompelte("quest_yd_05"); }, "a strengthened piece");
    EXPECT_EQ(lastRequest("upEquip").params.at("eID"), coat);
    EXPECT_FALSE(sees(textKey("newbieLater")));
    shot("strengthened-the-coat");
}

// A player's way round the forge: while the forge lights up for the strengthening lesson, the
// player dismisses the fencer whom the bag's lesson dressed, and his cutlass goes back into the bag. The
// gunner who stays wears nothing and cannot take a fencer's weapon: neither the forge nor the bag's lesson
// has anything left to do, and the guide goes on to the second mission, with the saved step beyond the
// forge's, instead of pointing her at a cutlass that she is refused or at a forge with nothing to strengthen.
TEST_F(OtherOrderJourney, TheDressedTeammateDismissedWhileTheForgeLightsUp) {
    constexpr int kLevelThatDismisses = 9;
    takeUpAt({.savedStep = server::kStepDressed,
              .held = {"quest_yd_04", "quest_yd_05"},
              .level = kLevelThatDismisses});
    followUntil(
        [] { return tutorial::step() == 77 && !sees(ofClass<NewbieForm>()) && !sees(ofClass<DialogForm>()); },
        "the forge's light");
    tap(picture("main_team.png"));
    form<TeamForm>();
    tap(picture("team_jiegu.png").within(ofClass<TeamItem>().showing(text("Jonas"))));
    confirm();
    expectMessage("team17");
    tap(picture("all_guanbianniu.png").within(ofClass<TeamForm>()));
    expectGone(ofClass<TeamForm>());
    bool forge = false;
    bool bag = false;
    followUntil(
        [&] {
            forge = forge || (sees(ofClass<StrengthForm>()) && sees(ofClass<NewbieForm>()));
            bag = bag || sees(ofClass("TeammateInfoForm"));
            return sees(ofClass("BattleForm"));
        },
        "the second mission's battle");
    EXPECT_EQ(lastRequest("doMission").params.at("mID"), "stage01_2");
    EXPECT_FALSE(forge) << "the forge's lesson with nothing worn to strengthen";
    EXPECT_FALSE(bag) << "the bag's lesson with only a weapon of another job";
    EXPECT_GT(std::stoi(storedSetting("newbieStep")), 77);
}

// The strengthening claimed, and the fencer who wears the lesson's cutlass dismissed before the bag's lesson
// came, his cutlass back in the bag: the bag's lesson has nothing that the gunner who stays can put on, and
// the guide goes on to the second mission, the saved step beyond the forge's.
TEST_F(OtherOrderJourney, AStrengtheningClaimedAndItsWearerDismissedGoOnToTheSecondMission) {
    takeUpAt({.savedStep = server::kStepDressed, .held = {"quest_yd_04"}}, [](server::Command& command) {
        server::Teammate fencer = server::Formation(command).members().front().teammate;
        if (auto cutlass = fencer.takeOff(server::ItemType::Weapon)) server::Bag(command).put(*cutlass);
        server::Crew(command).dismiss(fencer.id());
        server::Tasks(command).finish("quest_yd_05");
        atTheForge(command);
    });
    bool bag = false;
    followUntil(
        [&] {
            bag = bag || sees(ofClass("TeammateInfoForm"));
            return sees(ofClass("BattleForm"));
        },
        "the second mission's battle");
    EXPECT_EQ(lastRequest("doMission").params.at("mID"), "stage01_2");
    EXPECT_FALSE(bag) << "the bag's lesson with only a weapon of another job";
    EXPECT_GT(std::stoi(storedSetting("newbieStep")), 77);
}

// The second mission won and claimed while its rematch's strengthening was still open, and the gear taken off
// again: the bag's lesson is over, and the forge has nothing worn to strengthen. The guide goes on to the pub
// instead of sending the player round the forge's way out for good.
TEST_F(OtherOrderJourney, WithNothingWornAfterTheBagsLessonTheGuideGoesOnToThePub) {
    takeUpAt({.savedStep = 77, .held = {"quest_yd_05", "quest_yd_06"}}, [](server::Command& command) {
        server::Bag bag(command);
        for (server::Teammate mate : server::Crew(command).all()) {
            for (const server::ItemType slot : server::Teammate::kSlots) {
                if (auto piece = mate.takeOff(slot)) bag.put(*piece);
            }
        }
    });
    bool forge = false;
    followUntil(
        [&] {
            forge = forge || sees(ofClass<StrengthForm>());
            return sees(ofClass<PubForm>());
        },
        "the pub");
    EXPECT_FALSE(forge) << "the forge has nothing worn to strengthen";
    EXPECT_TRUE(holds("quest_yd_05"));
}

// A strengthening lesson that stepped aside while nothing was worn finds the role dressed again only once it
// has gone on to the merchant's rescue: that lesson's guide goes on, instead of a harbour that guides
// nothing.
TEST_F(OtherOrderJourney, AStrengtheningLessonLeftBehindLetsTheLaterLessonGuide) {
    takeUpAt({.savedStep = 146, .held = {"quest_yd_09", "quest_yd_05"}});
    ASSERT_TRUE(holds("quest_yd_05"));
    followToStep(148);
    EXPECT_EQ(tutorial::step(), 148);
}

// The harbour's hand on the bag stands while the player goes to the world map by another way and opens the
// bag there, as the mission list's team button leads to it: the bag's own lesson dresses the crew. Back in
// the harbour, a tap on the bag that the old hand still lifts takes it away, and the lessons go on from
// there.
TEST_F(OtherOrderJourney, AHarbourHandWhoseLessonWasDoneElsewhereGoesWithItsTap) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_04"}});
    followUntil([] { return sees(picture("main_cangku.png").within(ofClass<NewbieForm>())); },
                "the bag's hand");
    ASSERT_EQ(tutorial::step(), 100);
    UIFactory::showWorldScene();
    form<WorldForm>();
    settle();
    ui().showTeammateInfoForm();
    followToStep(105);
    EXPECT_EQ(storedSetting("newbieStep"), "105");
    expectGone(ofClass("TeammateInfoForm"));
    tap(picture("quest_huicheng.png"));
    form<HomeForm>();
    followToStep(107);
    shot("bag-done-elsewhere");
}

// A hero recruited at the pub by the player's own refresh before the senior pub's lesson came: the lesson
// goes on with the formation's hint on the hero who waits on the bench, and the reward, instead of sending
// the player through another senior refresh and recruit.
TEST_F(OtherOrderJourney, AHeroRecruitedBeforeThePubsLessonGoesOnToItsReward) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_06"}, .process = 1}, [](server::Command& command) {
        server::Crew(command).recruit(server::Teammate::roll(command, server::kBenchedHero));
    });
    bool pub = false;
    followUntil(
        [&] {
            pub = pub || sees(ofClass<PubForm>());
            return isFinishedOnServer("quest_yd_06");
        },
        "the hero's reward");
    EXPECT_FALSE(pub) << "the pub's lesson came round for a hero who is recruited";
    EXPECT_TRUE(requests("recruit").empty());
    EXPECT_TRUE(holds("quest_yd_09"));
}

// The formation's lesson seats a teammate from the bench. One dismissed from it leaves nobody to seat: the
// hand carries a seated teammate to the free seat instead, and the lesson ends with the changed formation.
TEST_F(OtherOrderJourney, TheFormationLessonWithNobodyOnTheBenchMovesASeatedTeammate) {
    takeUpAt({.savedStep = 397, .held = {"quest_lv_04"}}, [](server::Command& command) {
        server::Crew crew(command);
        const std::vector<server::Formation::Place> seated = server::Formation(command).members();
        for (const server::Teammate& mate : crew.all()) {
            if (std::ranges::none_of(seated,
                                     [&mate](const auto& place) { return place.teammate.id() == mate.id(); }))
                crew.dismiss(mate.id());
        }
    });
    followUntil([] { return sees(ofClass("FormationForm")); }, "the formation");
    shot("formation-empty-bench");
    followUntil([this] { return isFinishedOnServer("quest_lv_04"); }, "the formation's reward");
    EXPECT_EQ(requests("setFormation").size(), 1u);
}

// Teammates taken off the deck before the lesson leave it more than one to seat. Each one seated may take the
// seat that the sweep ran to, and the next sweep runs from the bench to a seat still free, till the third is
// seated and the lesson ends.
TEST_F(OtherOrderJourney, TheFormationLessonWithOneSeatedSweepsToAFreeSeatEachTime) {
    takeUpAt({.savedStep = 397, .held = {"quest_lv_04"}}, [](server::Command& command) {
        server::Formation formation(command);
        const std::vector<server::Formation::Place> seated = formation.members();
        for (std::size_t place = 1; place < seated.size(); ++place)
            formation.unseat(seated[place].teammate.id());
    });
    followUntil([] { return sees(ofClass("FormationForm")); }, "the formation");
    ASSERT_EQ(thePlayer().m_battleArray->getAdvCount(), 1);
    shot("formation-one-seated");
    followUntil([this] { return isFinishedOnServer("quest_lv_04"); }, "the formation's reward");
    EXPECT_EQ(requests("setFormation").size(), 1u);
}

// The cannon's upgrade takes the copy that the fitting-out's lesson gave. Sold before the lesson, it leaves
// an upgrade that cannot be paid: the lesson shows the way out, posts its sailor, and steps aside for the
// payback voyage instead of coming round to the fitting-out again.
TEST_F(OtherOrderJourney, AnUpgradeLessonWhoseCopyWasSoldShowsTheWayOut) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_11", "quest_yd_12"}},
             [](server::Command& command) { dropAll(command, server::kLessonCannon); });
    followUntil([] { return sees(textKey("newbieLater").within(ofClass<NewbieForm>())); }, "the way out");
    EXPECT_TRUE(sees(ofClass("EquipUpgradeForm")));
    shot("upgrade-without-copy");
    followUntil([] { return sees(ofClass<SailForm>()); }, "the payback voyage");
    EXPECT_EQ(requests("partnerToCabin").size(), 1u) << "the fitting-out came round again for another sailor";
    EXPECT_EQ(storedTask("quest_yd_12"), 1) << "the sailor is posted, the upgrade waits for a copy";
    EXPECT_TRUE(requests("upShipEquip").empty());
}

// Hull planks of a quick fitting come first on the upgrade board, and another gun may stand at the lesson's
// mount with the lesson's cannon fitted at the next: the lesson has no copy to pay for either. The board
// opens on the cannon whose copy the lesson gave, and the lesson upgrades it instead of showing the way out
// and coming round to the shipyard again.
TEST_F(OtherOrderJourney, AnUpgradeLessonUpgradesItsCannonBesideHullPlanks) {
    expectTheCannonUpgradedBesideOthers(nullptr, server::kLessonGunMount);
}

TEST_F(OtherOrderJourney, AnUpgradeLessonUpgradesItsCannonFittedAtAnotherMount) {
    constexpr int kNextGunMount = 8;
    expectTheCannonUpgradedBesideOthers("shipeq_cannon_01", kNextGunMount);
}

// The lesson's cannon taken off the ship leaves the upgrade nothing to work on: the ship bag's way out leads
// on to the sailors' part, whose two fittings finish the task, and from there to the payback voyage, instead
// of to a harbour that has lost the lesson.
TEST_F(OtherOrderJourney, AnUpgradeLessonWhoseCannonWasTakenOffGoesOnToTheSailors) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_11", "quest_yd_12"}}, [](server::Command& command) {
        server::Ship ship = *server::Fleet(command).inUse();
        server::Bag(command, server::SHIP_BAG).put(*ship.unmount(server::kLessonGunMount));
    });
    followUntil([] { return sees(ofClass<SailForm>()); }, "the payback voyage");
    EXPECT_FALSE(requests("partnerToCabin").empty());
    EXPECT_TRUE(isFinishedOnServer("quest_yd_12"));
    EXPECT_TRUE(requests("upShipEquip").empty());
}

// A fight that its lesson means to win, lost at sea as a ship changed or disarmed since might lose it on a
// server that matches the sloop otherwise; the crew still drives the boarders off. The ship turns home, and
// the harbour takes the lesson up from there, out to sea again, instead of leaving the ship on the course
// that it has sailed with its buttons locked.
TEST_F(OtherOrderJourney, ALessonsFightLostAtSeaTurnsTheShipHomeAndTheLessonGoesOn) {
    constexpr int kStepsToTheSloop = 20;
    takeUpAt({.savedStep = 0, .held = {"quest_yd_11"}},
             [](server::Command& command) { server::Tasks(command).finish("quest_yd_12"); });
    bool lost = false;
    for (int step = 0; step < kStepsToTheSloop; ++step) {
        tamper({.command = "navigation", .edit = [&lost](Json::Value& reply) {
                    if (lost || !reply.isMember("shipWin")) return;
                    reply["shipWin"] = SHIP_LOST;
                    lost = true;
                }});
    }
    followUntil([&] { return lost && isHomeOnTop(); }, "the harbour after the fight");
    EXPECT_FALSE(sees(ofClass<SailForm>()));
    shot("home-after-the-lost-fight");
    followUntil([this] { return isFinishedOnServer("quest_yd_11"); }, "the payback's reward");
}

/// What the player has done to the role before the strengthening lesson, so that the forge has nothing to
/// strengthen.
struct NothingToStrengthen {
    const char* what;
    server::StoryPoint point;
    void (*edit)(server::Command&);
};

void PrintTo(const NothingToStrengthen& lack, std::ostream* out) {
    *out << lack.what;
}

const NothingToStrengthen kNothingToStrengthen[] = {
    // Every piece of gear sold, worn or in the bag: the bag's lesson has nothing to put on either.
    {"no_gear",
     {.savedStep = 77, .held = {"quest_yd_04", "quest_yd_05"}},
     [](server::Command& command) {
         server::Bag bag(command);
         for (const server::Item& item : bag.items()) {
             if (item.isEquipment()) bag.remove(item.toJson()["pos"].asInt());
         }
         for (server::Teammate mate : server::Crew(command).all()) {
             for (const server::ItemType slot : server::Teammate::kSlots) mate.takeOff(slot);
         }
     }},
    // The silver spent before the forge's lesson: no level can be paid for until a reward brings more.
    {"no_silver",
     {.savedStep = server::kStepDressed, .held = {"quest_yd_04", "quest_yd_05"}},
     [](server::Command& command) {
         atTheForge(command);
         server::Wallet(command).set(server::Currency::Silver, 0);
     }},
    // What is worn has been strengthened as far as the captain's level allows.
    {"all_at_the_captains_level",
     {.savedStep = server::kStepDressed, .held = {"quest_yd_04", "quest_yd_05"}},
     [](server::Command& command) {
         atTheForge(command);
         strengthenedToTheCaptainsLevel(command);
     }},
};

class NothingToStrengthenJourney : public OtherOrderJourney,
                                   public testing::WithParamInterface<NothingToStrengthen> {};

// The guide goes on to the second mission instead of handing the player round the forge's way out or between
// the forge and the bag.
TEST_P(NothingToStrengthenJourney, TheLessonsGoOnToTheSecondMission) {
    takeUpAt(GetParam().point, GetParam().edit);
    bool forge = false;
    bool bag = false;
    followUntil(
        [&] {
            forge = forge || sees(ofClass<StrengthForm>());
            bag = bag || sees(ofClass("TeammateInfoForm"));
            return sees(ofClass("BattleForm"));
        },
        "the second mission's battle");
    EXPECT_EQ(lastRequest("doMission").params.at("mID"), "stage01_2");
    EXPECT_FALSE(forge) << "the forge has nothing to strengthen";
    EXPECT_FALSE(bag) << "the bag has nothing to put on";
    EXPECT_TRUE(requests("upEquip").empty());
}

INSTANTIATE_TEST_SUITE_P(, NothingToStrengthenJourney, testing::ValuesIn(kNothingToStrengthen),
                         testing::PrintToStringParamName());

// The fencer dismissed leaves the gunner alone in the formation, who loses the lesson's rob of even the
// weakest holder. The lesson then leaves the harbour free, after a login too, instead of leading the player
// through the show room to the same rob at every start; once a rob is won, the task list gives the reward.
TEST_F(OtherOrderJourney, ALostRobOfTheLessonLeavesTheHarbourFreeUntilARobIsWon) {
    Json::Value crew;
    Json::Value seats;
    takeUpAt({.savedStep = 351, .held = {kTreasureLesson}}, [&](server::Command& command) {
        crew = command.state()["crew"];
        seats = command.state()["formation"];
        server::Crew(command).dismiss(server::Crew(command).findKind("adv_sword_1")->id());
    });
    followUntil([this] { return !requests("robTreasure").empty() && isBackFromTheBattle(); }, "the lost rob");
    ASSERT_FALSE(tasks().getIsTaskCompelte(kTreasureLesson)) << "the gunner alone won the rob";
    shot("rob-lost");
    EXPECT_EQ(storedSetting("newbieStep"), "360");
    quit();

    login(As::Beginner);
    wait(3);
    EXPECT_FALSE(sees(ofClass<NewbieForm>())) << "the lesson leads back to the rob that was lost";
    EXPECT_TRUE(requests("findTreasure").empty());
    quit();

    // The fencer back, the player robs the piece by the show room's own way.
    editRole(As::Beginner, [&](server::Command& command) {
        command.state()["crew"] = crew;
        command.state()["formation"] = seats;
    });
    login(As::Beginner);
    tap(picture("main_chenlie.png"));
    form<ShowRoomForm>();
    tap(picture("all_mukuang.png").nth(2));
    tap(picture("showroom_duobao.png"));
    expect(ofClass<PreyItem>());
    tap(picture("showroom_duobao.png").within(ofClass<PreyItem>()));
    followUntil([this] { return tasks().getIsTaskCompelte(kTreasureLesson); }, "a won rob");
    followToStep(366);
    expect(ofClass<TaskListForm>());
    followToStep(370);
    EXPECT_TRUE(isFinishedOnServer(kTreasureLesson));
}

}  // namespace
