// A new player's whole tutorial, from role creation to the friends' reward: the player taps what the hand,
// the bubble or the dialogue points at, and only where a lesson leaves the way to the player does the journey
// choose.
#include <cmath>
#include <optional>

#include "Classes/entity/Teammate.h"
#include "Classes/gui/scene/MissionZone/MissionForm.h"
#include "Classes/gui/scene/MissionZone/WorldForm.h"
#include "Classes/gui/scene/Pub/PubForm.h"
#include "Classes/gui/scene/sailing/SailForm.h"
#include "Classes/gui/scene/sailing/SeaForm.h"
#include "Classes/gui/scene/shipyard/ShipBagForm.h"
#include "Classes/gui/scene/shipyard/ShipItemCell.h"
#include "Classes/gui/scene/task/TaskListForm.h"
#include "Classes/gui/scene/teamlist/Formation/FormationForm.h"
#include "Classes/gui/scene/teamlist/Formation/FormationSeatItem.h"
#include "Classes/gui/scene/treasure/RobForm.h"
#include "Classes/gui/scene/treasure/ShowRoomForm.h"
#include "tests/journeys/firststeps/FirstStepsJourney.h"

namespace {

class WholeTutorialJourney : public FirstStepsInWindowJourney {
protected:
    /// Takes the name drawn for the role and reads the story's pages into the harbour.
    void createRole() {
        login(As::Newcomer);
        tap(picture("login_queding.png"));
        constexpr int kMostPageTaps = 40;
        for (int taps = 0; taps < kMostPageTaps && !sees(ofClass<HomeForm>()); ++taps) {
            wait(1.5);
            tap(engine::Vec2{480, 320});
        }
        form<HomeForm>();
    }

    /// Only hands show the way, with no overlay: one bounces by the gate, one at the merchant's area on the
    /// world map and one at the row of his mission, and the player follows them there.
    void rescueTheMerchant() {
        followToStep(148);
        expect(picture("quest_hand.png"));
        shot("147-gate");
        followUntil([] { return sees(ofClass<WorldForm>()); }, "the world map");
        EXPECT_EQ(tutorial::step(), 149);
        followUntil([] { return sees(ofClass<MissionForm>()); }, "the merchant's missions");
        wait(1);
        shot("150-finger");
        const std::size_t fought = requests("doMission").size();
        followUntil([this, fought] { return requests("doMission").size() > fought; },
                    "the merchant's mission");
        EXPECT_EQ(lastRequest("doMission").params.at("mID"), "stage02_1");
    }

    /// A mission that the story asks for without an overlay: hands show the gate, the area and the mission's
    /// row, and the victory sends the player home, where the task list opens at `reward`.
    void winWhereTheHandsPoint(const char* task, int reward) {
        followUntil([this, task] { return tasks().getIsTaskCompelte(task); }, task);
        followToStep(reward);
        expect(ofClass<TaskListForm>());
    }

    /// The hand bounces above the skill button and then at Advance; a skill rises with the scroll that the
    /// lesson gave, and the bubble shows the way out.
    void raiseASkill() {
        followToStep(374);
        shot("374-skill-button");
        followUntil([] { return sees(ofClass("AdvancedSkillsForm")); }, "the skills");
        followUntil([this] { return tasks().getIsTaskCompelte("quest_yd_08"); }, "the raised skill");
        followUntil([] { return !sees(ofClass("AdvancedSkillsForm")); }, "the way out of the skills");
    }

    /// The arrow points from the bench at the seat that the lesson fills, which is open, though the seats in
    /// the bench's row may still be locked; the hand sweeps to that seat, and then starts again from the
    /// bench: each sweep, followed through three seconds, ends on it. `start` is where a sweep starts.
    void expectTheHandToReachTheSeat(const FormationForm& formation, Vec2& start) {
        const engine::Rect target = formation.lessonSeat()->worldBox();
        EXPECT_FALSE(formation.lessonSeat()->isLocked());
        const std::vector<drive::Sight> arrows = picture("quest_jiantou.png").find();
        ASSERT_EQ(arrows.size(), 1u);
        const engine::Node* arrow = arrows.front().node;
        const Vec2 head = arrow->convertToWorldSpace(arrow->getContentSize().at(1, 0.5f));
        EXPECT_TRUE(target.contains(head)) << head.x << ", " << head.y;
        // On its way it hides no seated mate's face or name.
        constexpr float kOverlap = 2;
        // Its own ends aside: the seat and the bench's card that it starts from.
        const auto seenOnTheWay = [&formation](const drive::Sight& each) {
            for (const engine::Node* node = each.node; node; node = node->getParent()) {
                if (node == formation.lessonSeat() || drive::className(*node) == "FormationItem")
                    return false;
            }
            return !each.text.empty() || each.picture.starts_with("npc");
        };
        for (const drive::Sight& seen :
             drive::where("a text or a portrait", seenOnTheWay).within(ofClass<FormationForm>()).find()) {
            EXPECT_FALSE(drawsWithin(*arrow, drawnPartOf(seen), kOverlap))
                << "the arrow lies on " << seen.picture << " \"" << seen.text << "\"";
        }
        constexpr int kSamples = 30;
        // Far more than a sweep moves in a tenth of a second.
        const float jumpBack = 100 * windowFitScale();
        std::optional<Vec2> last;
        int ends = 0;
        for (int sample = 0; sample < kSamples; ++sample) {
            wait(0.1);
            const std::vector<drive::Sight> hands = picture("quest_hand.png").find();
            ASSERT_EQ(hands.size(), 1u);
            const Vec2 tip = aimOf(dynamic_cast<const gui::Widget&>(*hands.front().node)).tip;
            if (last && std::hypot(tip.x - last->x, tip.y - last->y) > jumpBack) {
                ++ends;
                EXPECT_TRUE(target.contains(*last)) << last->x << ", " << last->y;
                start = tip;
            }
            last = tip;
        }
        EXPECT_GT(ends, 0);
    }

    /// The formation's mark pulses; the hand sweeps a card to the first free seat of the front column.
    void seatTheThirdMate() {
        followToStep(397);
        expect(picture("main_tishi.png").within(picture("main_zhenxing.png")));
        shot("397-formation-mark");
        tap(picture("main_zhenxing.png"));
        FormationForm& formation = form<FormationForm>();
        EXPECT_EQ(tutorial::step(), 403);
        settle();
        shot("403-formation");
        // The player drags the card where the hand starts its sweep.
        Vec2 card;
        expectTheHandToReachTheSeat(formation, card);
        drag({card, formation.lessonSeat()->worldBox().centre()});
    }

    /// As followToStep, with a shot of each step that the screens show on the way.
    void followShootingEachStep(int last) {
        int shown = -1;
        followUntil(
            [this, &shown, last] {
                if (tutorial::step() != shown) {
                    shown = tutorial::step();
                    shot(std::to_string(shown) + "-on-the-way");
                }
                return tutorial::step() >= last && tutorial::step() <= last + 10;
            },
            "step " + std::to_string(last));
    }

    /// From the first recruit on, as the story leaves a role that has sailed its first voyage.
    void playFromThePub() {
        followUntil([] { return sees(ofClass<PubForm>()); }, "the pub");
        shot("27-pub");
        followToStep(44);
        expect(ofClass<TaskListForm>());
        shot("44-task-list");

        followUntil([] { return sees(ofClass<WorldForm>()); }, "the world map");
        wait(1);
        shot("52-world-map");
        followUntil([] { return sees(ofClass<MissionForm>()); }, "the first mission");
        shot("53-missions");
        followToStep(69);
        followToStep(100);
        shot("100-bag");
        followUntil([this] { return holds("quest_yd_05"); }, "the planned defeat");
        shot("110-lost");
        followToStep(78);
        shot("78-strengthen");
        followUntil([this] { return tasks().getIsTaskCompelte("quest_yd_04"); }, "the rematch");
        followToStep(118);
        expect(ofClass<TaskListForm>());

        followUntil([] { return sees(ofClass<PubForm>()); }, "the senior pub");
        shot("126-senior-pub");
        followToStep(142);
        rescueTheMerchant();
        followToStep(166);
        expect(ofClass<TaskListForm>());
        followToStep(172);
        EXPECT_TRUE(holds("quest_yd_10"));
        shot("172-cannon");
    }

    /// From the fitted-out ship's payback on.
    void playFromTheArmedPayback() {
        followUntil([] { return sees(ofClass<SeaForm>()); }, "the chart of the seas");
        settle();
        shot("254-chart");
        followUntil([] { return sees(ofClass<SailForm>()); }, "the armed voyage");
        shot("255-armed");
        followToStep(265);
        shot("265-settlement");
        followToStep(272);
        followToStep(273);
        shot("273-inland");
        followUntil([] { return !sees(ofClass<DialogForm>()); }, "the end of the inland story");
        winWhereTheHandsPoint("quest_yd_13", 292);
        shot("292-task-list");
        followUntil([this] { return holds("quest_yd_14") && isHomeOnTop(); }, "the lookout");
        winWhereTheHandsPoint("quest_yd_14", 316);

        followUntil([] { return sees(ofClass<SeaForm>()); }, "the chart of the seas");
        settle();
        shot("325-chart");
        followUntil([] { return sees(ofClass<SailForm>()); }, "the second sea");
        shot("326-second-sea");
        followToStep(342);
        followUntil([] { return sees(ofClass<ShowRoomForm>()); }, "the show room");
        shot("353-show-room");
        followUntil([] { return sees(ofClass<RobForm>()); }, "the rob form");
        shot("357-rob");
        followToStep(366);
        expect(ofClass<TaskListForm>());

        raiseASkill();
        followShootingEachStep(391);
        seatTheThirdMate();
        followShootingEachStep(415);
        expect(ofClass<TaskListForm>());
        followShootingEachStep(426);
        EXPECT_EQ(storedSetting("newbieStep"), "426");
        shot("426-friend-news");
        // A friend request ends the last lesson, whose reward the task list gives.
        constexpr int kStepLessonsOver = 433;
        followShootingEachStep(kStepLessonsOver);
        EXPECT_TRUE(isFinishedOnServer("quest_lv_16"));
    }
};

TEST_P(WholeTutorialJourney, ANewPlayerIsLedFromTheShipyardToTheFriends) {
    createRole();
    EXPECT_TRUE(holds("quest_yd_01"));
    shot("0-harbour");
    followToStep(3);
    shot("3-shipyard");
    followToStep(7);
    shot("7-sail");
    followUntil([] { return sees(ofClass<SailForm>()); }, "the first voyage");
    shot("9-first-voyage");
    followUntil([] { return sees(ofClass("SeaBattleForm")); }, "the raiders");
    shot("13-raiders");
    followUntil([] { return sees(ofClass<TaskListForm>()); }, "the first reward");
    EXPECT_EQ(tutorial::step(), 21);
    shot("20-task-list");
    playFromThePub();

    followToStep(178);
    shot("178-ship-equipment-shop");
    followToStep(183);
    shot("183-deployment");
    followToStep(185);
    shot("185-ship-bag");
    followToStep(195);
    expect(ofClass<TaskListForm>());
    EXPECT_TRUE(isFinishedOnServer("quest_yd_10") || storedTask("quest_yd_10") == 1);
    followUntil([] { return sees(ofClass<SailForm>()); }, "the payback");
    followUntil([this] { return holds("quest_yd_12"); }, "the lost payback");
    followToStep(202);
    shot("202-fitting-out");
    followToStep(205);
    shot("205-upgrade");
    followToStep(206);
    shot("206-upgraded");
    followToStep(210);
    EXPECT_EQ(tutorial::step(), 210);
    {
        const std::vector<ShipItemCell*> cells = form<ShipBagForm>().sailorCells();
        const auto mira = std::ranges::find_if(cells, [](ShipItemCell* cell) {
            return cell->teammate() && cell->teammate()->queryStr("name") == tr("newbie13");
        });
        ASSERT_NE(mira, cells.end());
        EXPECT_EQ(lifted(), *mira) << "the hand shows the gunner whom the story names";
    }
    shot("210-sailor-bag");
    followToStep(220);
    expect(ofClass<TaskListForm>());
    shot("220-task-list");
    playFromTheArmedPayback();
}

TEST_P(WholeTutorialJourney, FromThePubToTheFittingOut) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_02"}});
    playFromThePub();
}

TEST_P(WholeTutorialJourney, FromTheArmedPaybackToTheFriends) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_11"}},
             [](server::Command& command) { server::Tasks(command).finish("quest_yd_12"); });
    playFromTheArmedPayback();
}

INSTANTIATE_TEST_SUITE_P(, WholeTutorialJourney, testing::ValuesIn(kFirstStepsWindows), windowSizeName);

}  // namespace
