#include "Classes/entity/Dock/Sail.h"
#include "Classes/entity/Dock/SeaArea.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleScene.h"
#include "Classes/gui/scene/Home/HomeForm.h"
#include "Classes/gui/scene/sailing/SailForm.h"
#include "Classes/gui/scene/sailing/SeaPointGrid.h"
#include "Classes/gui/scene/sailing/SeaScene.h"
#include "Classes/gui/widget/CheckPoint.h"
#include "server/model/Ledger.h"
#include "server/model/Voyage.h"
#include "tests/journeys/Journey.h"

namespace {

using drive::Sight;

/// Farther than the tutorial's hand moves in a frame.
constexpr float kHandStep = 10;

bool isAtBattle() {
    return dynamic_cast<SeaBattleScene*>(desktop().getCurrentRoot()) != nullptr;
}

/// What a chart keeps when a test puts its own events on it.
void keepOnlyIslands(server::Command& command) {
    Json::Value& events = command.state()["voyage"]["events"];
    for (const std::string& point : events.getMemberNames()) {
        if (events[point] != SAIL_EVENT_ISLAND) events.removeMember(point);
    }
    command.state()["voyage"]["buried"] = "";
}

class SailTutorialJourney : public Journey {
protected:
    /// A beginner who holds the task at that progress, and whose harbour has saved that tutorial step.
    void takeUp(const char* task, int progress, int savedStep, bool armed = false,
                std::initializer_list<const char*> oceans = {"haiyu01"}) {
        editRole(As::Beginner, [&](server::Command& command) {
            command.state()["tasks"][task] = progress;
            Json::Value& lasting = server::Ledger::lasting(command)["bestOcean"];
            lasting = Json::arrayValue;
            for (const char* ocean : oceans) lasting.append(ocean);
            Json::Value& settings = server::Ledger::lasting(command)["clientSet"];
            settings["newbieStep"] = std::to_string(savedStep);
            settings["guidTask12"] = armed ? "1" : "0";
        });
        login(As::Beginner);
        form<HomeForm>();
        wait(1);
    }

    static Sail& voyage() { return *thePlayer().m_sail; }
    static SeaArea& area() { return *voyage().getSeaArea(voyage().m_oceanID); }
    Vec2 placeOf(const std::string& id) {
        return form<SailForm>().getSeaPointWgt(area().getPoint(id))->worldBox().centre();
    }
    static std::vector<std::string> route() {
        std::vector<std::string> ids;
        for (const SailPoint* point : area().m_path) ids.push_back(point->m_id);
        return ids;
    }

    /// Taps the harbour's pointed button, then the pointed sea.
    void setSailFrom(const std::string& sea, const std::string& ocean) {
        tap(picture("all_chuhai.png").within(ofClass<NewbieForm>()));
        expect(ofClass<CheckPoint>().showing(text(sea)).within(ofClass<NewbieForm>()));
        wait(0.5);
        shot(ocean + "-map");
        tap(ofClass<CheckPoint>().showing(text(sea)).within(ofClass<NewbieForm>()));
        EXPECT_EQ(lastRequest("startNavigation").params, (ParamMap{{"oceanID", ocean}, {"compass", "0"}}));
        form<SailForm>();
        // The grid comes together before a lesson begins.
        wait(1);
    }

    /// Reads a section of a dialogue to its end.
    void read(const std::string& id, int section, double patience = kPatience) {
        const DialogForm& dialogue = expect<DialogForm>(patience);
        ASSERT_EQ(std::pair(dialogue.dialogId(), dialogue.m_contentIndex), std::pair(id, section));
        shot(id + "-" + std::to_string(section));
        const int lines = json::size(json::at(tables().dialog(), id, "content", section));
        for (int line = 0; line < lines; ++line) tap(Vec2{480, 320});
        EXPECT_FALSE(sees(ofClass<DialogForm>()));
    }

    /// Only the course's cells are lifted, and the hand runs along it.
    void expectRouteLesson(const std::vector<std::string>& course, const std::string& shotName) {
        expect(picture("quest_hand.png").within(ofClass<NewbieForm>()));
        std::vector<std::string> lifted;
        for (const Sight& sight : ofClass<SeaPointGrid>().within(ofClass<NewbieForm>()).find())
            lifted.push_back(dynamic_cast<SeaPointGrid*>(sight.node)->point()->m_id);
        EXPECT_THAT(lifted, testing::UnorderedElementsAreArray(course));
        shot(shotName);
        expectHandRunsTo(course.back());
    }

    /// The hand points from the ship along the course, and comes back to do it again.
    void expectHandRunsTo(const std::string& end) {
        const auto& hand = dynamic_cast<const gui::Widget&>(
            *expect(picture("quest_hand.png").within(ofClass<NewbieForm>())).node);
        const auto fingertip = [&hand] { return hand.getParent()->convertToWorldSpace(hand.getPosition()); };
        const Vec2 rest = fingertip();
        const Vec2 goal = placeOf(end);
        bool reached = false;
        bool cameBack = false;
        for (int frame = 0; frame < 5 * 60 && !cameBack; ++frame) {
            step();
            // It goes back as it arrives, so it is seen a frame's move away.
            reached = reached || fingertip().distanceTo(goal) < kHandStep;
            cameBack = reached && fingertip().distanceTo(rest) < 1;
        }
        EXPECT_TRUE(reached) << "the hand never reached " << end;
        EXPECT_TRUE(cameBack);
    }

    /// Draws the course and turns the helm, as the hand shows.
    void sailLeg(const std::vector<std::string>& course, const std::string& shotName) {
        const int lesson = tutorial::step();
        drawRoute(course);
        EXPECT_EQ(route(), course);
        EXPECT_EQ(tutorial::step(), lesson + 1);
        expect(picture("quest_hangxinganniu.png").within(ofClass<NewbieForm>()));
        shot(shotName);
        turnHelm();
        EXPECT_EQ(tutorial::step(), lesson + 2);
        EXPECT_FALSE(sees(picture("quest_hand.png")));
    }

    /// The lesson's last words, which come in place of the settlement.
    void readFarewell(const std::string& id, int section) {
        expect<DialogForm>(30);
        EXPECT_FALSE(sees(ofClass("SailSettleForm")));
        read(id, section);
    }

    /// The voyage is left as it stands: the server has ended it, so nothing more is asked of it.
    void expectHomeWithoutSettlement() {
        expectMessage("ocean58");
        expect<HomeForm>();
        EXPECT_EQ(desktop().roots().size(), 1u);
        EXPECT_TRUE(requests("navigationBack").empty());
        EXPECT_EQ(roleState()["voyage"], Json::Value(Json::objectValue));
        shot("home-again");
    }

    void drawRoute(const std::vector<std::string>& cells) {
        std::vector<Vec2> path;
        for (const std::string& id : cells) path.push_back(placeOf(id));
        drag(path);
    }

    void turnHelm() { tap(picture("quest_hangxinganniu.png").within(ofClass<NewbieForm>())); }

    /// Watches the fight at sea, and a boarding if there is one, up to the first dialogue or the voyage
    /// again.
    void fightAtSea(const std::string& shotName) {
        waitUntil("a battle", isAtBattle, 30);
        wait(3);
        shot(shotName);
        for (int second = 0; second < 200 && isAtBattle(); ++second) {
            wait(1);
            if (sees(ofClass<DialogForm>())) return;
            const Vec2 emptyCorner{20, 320};
            sees(picture("all_queding.png")) ? tap(picture("all_queding.png")) : tap(emptyCorner);
        }
        settle();
    }
};

// A step that the helm lesson's turn sent and that the server refuses has not been sailed: the lesson asks
// for the turn again, under the box that says why.
TEST_F(SailTutorialJourney, AStepRefusedAtTheHelmLessonAsksForTheTurnAgain) {
    takeUp("quest_yd_01", 0, 6);
    setSailFrom("Gull Bay", "haiyu01");
    read("quest_yd_01", 3);
    expectRouteLesson({"401", "402", "303", "203"}, "first-route");
    drawRoute({"401", "402", "303", "203"});
    const int helmLesson = tutorial::step();
    answerNext(Sail::kStepCommand, R"({"ackMsgFlag": 7})");
    turnHelm();
    expect(messageId("internet03"));
    EXPECT_EQ(tutorial::step(), helmLesson);
    expect(picture("quest_hangxinganniu.png").within(ofClass<NewbieForm>()));
    expect(picture("quest_hand.png").within(ofClass<NewbieForm>()));
    shot("helm-again-after-a-refusal");
}

// A finger that follows the hand strays from the cells' middles, but each of its touches lies in a cell that
// the hand's fingertip crossed: the lesson takes the course, though a free course would take none of them.
TEST_F(SailTutorialJourney, ACourseDrawnOffTheMiddlesButInItsCellsIsTaken) {
    takeUp("quest_yd_01", 0, 6);
    setSailFrom("Gull Bay", "haiyu01");
    read("quest_yd_01", 3);
    const std::vector<std::string> course{"401", "402", "303", "203"};
    expectRouteLesson(course, "off-middle-route");
    const SailForm& chart = form<SailForm>();
    const auto cellOf = [&](Vec2 point) -> std::string {
        for (const std::string& id : course) {
            const Rect box = chart.getSeaPointWgt(area().getPoint(id))->worldBox();
            const Vec2 away = point - box.centre();
            if (std::abs(away.y) <= box.size.height / 2 &&
                std::abs(away.x) <= box.size.width / 2 * (1 - std::abs(away.y) / box.size.height))
                return id;
        }
        return "";
    };
    // Along each leg, two fifths of a cell's height to the left of the line between the middles, but where
    // that would leave the cell that the line is in.
    const float beside = chart.getSeaPointWgt(area().getPoint(course[0]))->worldBox().size.height * 0.4f;
    std::vector<Vec2> path;
    float farthest = 0;
    for (std::size_t leg = 1; leg < course.size(); ++leg) {
        const Vec2 from = placeOf(course[leg - 1]);
        const Vec2 to = placeOf(course[leg]);
        const Vec2 way = (to - from) / (to - from).length();
        for (float along = 0; along <= 1; along += 0.05f) {
            const Vec2 onLine = from + (to - from) * along;
            const Vec2 off = onLine + Vec2{-way.y, way.x} * beside;
            const bool staysIn = !cellOf(onLine).empty() && cellOf(off) == cellOf(onLine);
            path.push_back(staysIn ? off : onLine);
            if (staysIn) {
                const Rect box = chart.getSeaPointWgt(area().getPoint(cellOf(onLine)))->worldBox();
                farthest = std::max(farthest, off.distanceTo(box.centre()));
            }
        }
    }
    ASSERT_GT(farthest, 0.25f * chart.getSeaPointWgt(area().getPoint(course[0]))->worldBox().size.width)
        << "every touch is within a free course's reach";
    drag(path);
    EXPECT_EQ(route(), course);
    EXPECT_EQ(tutorial::step(), 11) << "the helm's lesson follows";
}

TEST_F(SailTutorialJourney, TheMaidenVoyageFightsTheRaidersAndFollowsThemHome) {
    takeUp("quest_yd_01", 0, 6);
    setSailFrom("Gull Bay", "haiyu01");
    read("quest_yd_01", 3);
    expectRouteLesson({"401", "402", "303", "203"}, "first-route");
    EXPECT_EQ(tutorial::step(), 10);
    drawRoute({"401", "402", "403"});
    EXPECT_EQ(route(), (std::vector<std::string>{"401", "402"})) << "a cell off the course is not taken";
    EXPECT_EQ(tutorial::step(), 10) << "a wrong route teaches nothing";
    sailLeg({"401", "402", "303", "203"}, "first-helm");

    read("quest_yd_01", 4, 30);
    EXPECT_EQ(area().m_path.front()->m_id, "203");
    EXPECT_EQ(tutorial::step(), 14) << "the fight has begun";
    fightAtSea("maiden-raiders");
    read("quest_yd_01", 5);
    EXPECT_EQ(roleState()["tasks"]["quest_yd_01"], 1) << "one leg of the way";
    fightAtSea("maiden-won");

    expectRouteLesson({"203", "204", "105"}, "second-route");
    EXPECT_EQ(tutorial::step(), 16);
    sailLeg({"203", "204", "105"}, "second-helm");
    fightAtSea("maiden-hideout");
    readFarewell("quest_yd_01", 6);
    EXPECT_EQ(roleState()["tasks"]["quest_yd_01"], 2);
    expectHomeWithoutSettlement();
}

TEST_F(SailTutorialJourney, APaybackIsLostAtSeaAndFoughtOnDeck) {
    takeUp("quest_yd_11", 0, 227);
    setSailFrom("Gull Bay", "haiyu01");
    expectRouteLesson({"401", "402", "303"}, "payback-route");
    EXPECT_EQ(tutorial::step(), 231);
    sailLeg({"401", "402", "303"}, "payback-helm");
    fightAtSea("payback-passing");
    EXPECT_EQ(tutorial::step(), 246) << "the raiders were beaten in passing";
    EXPECT_EQ(roleState()["tasks"]["quest_yd_11"], 0) << "but not those of the task";

    expectRouteLesson({"303", "203", "204", "105"}, "payback-lair");
    sailLeg({"303", "203", "204", "105"}, "payback-lair-helm");
    read("quest_yd_11", 1, 30);
    fightAtSea("payback-flagship");
    read("quest_yd_11", 2);
    EXPECT_EQ(tutorial::step(), 251);
    fightAtSea("payback-boarded");
    expectHomeWithoutSettlement();
}

// A voyage left under way in the second sea is not what the payback's Set sail takes up: the chart opens on
// Gull Bay, whose lesson voyage takes its place, instead of a chart of the other sea under the lesson's
// course.
TEST_F(SailTutorialJourney, APaybackSetsSailInGullBayWhateverVoyageWasLeftInAnotherSea) {
    editRole(As::Beginner, [](server::Command& command) { server::Voyage(command).enter("haiyu02"); });
    takeUp("quest_yd_11", 0, 227, /*armed=*/false, {"haiyu01", "haiyu02"});
    setSailFrom("Gull Bay", "haiyu01");
    expectRouteLesson({"401", "402", "303"}, "payback-route-after-another-sea");
}

TEST_F(SailTutorialJourney, AnArmedShipSinksTheRaidersAndCrossesTheBay) {
    takeUp("quest_yd_11", 0, 252, /*armed=*/true);
    setSailFrom("Gull Bay", "haiyu01");
    EXPECT_FALSE(sees(ofClass<DialogForm>()));
    expectRouteLesson({"401", "402", "303", "203", "204", "105"}, "armed-route");
    EXPECT_EQ(tutorial::step(), 255);
    sailLeg({"401", "402", "303", "203", "204", "105"}, "armed-helm");
    read("quest_yd_12", 3, 30);
    fightAtSea("armed-flagship");
    read("quest_yd_12", 4);
    fightAtSea("armed-sunk");
    read("quest_yd_12", 5);
    EXPECT_EQ(roleState()["tasks"]["quest_yd_11"], 1) << "the raiders are sunk";

    const std::vector<std::string> across = {"105", "106", "007", "008", "009", "010"};
    expectRouteLesson(across, "armed-crossing");
    EXPECT_EQ(tutorial::step(), 262);
    sailLeg(across, "armed-crossing-helm");
    expect(picture("quest_hand.png").within(ofClass<NewbieForm>()), 60);
    EXPECT_EQ(tutorial::step(), 265);
    shot("armed-settlement");
    tap(picture("quest_jieshu.png"));
    expectMessage("ocean11");
    expect<HomeForm>();
    EXPECT_EQ(requests("navigationBack").size(), 1u);
}

TEST_F(SailTutorialJourney, SunkenRichesAreWonFromTheirGuards) {
    takeUp("quest_lv_01", 0, 323, /*armed=*/true, {"haiyu01", "haiyu02"});
    setSailFrom("Whirlpool Strait", "haiyu02");
    read("quest_lv_01", 1);
    expectRouteLesson({"401", "402", "303", "203"}, "riches-route");
    EXPECT_EQ(tutorial::step(), 328);
    sailLeg({"401", "402", "303", "203"}, "riches-helm");
    expect(text("Explored: Whirlpool Strait"));  // the task's own goal, not a find
    read("quest_lv_01", 2, 30);
    fightAtSea("riches-guards");
    EXPECT_EQ(tutorial::step(), 334);
    readFarewell("quest_lv_01", 3);
    expectHomeWithoutSettlement();
}

TEST_F(SailTutorialJourney, AHalfSailedMaidenVoyageGoesOnToTheHideout) {
    takeUp("quest_yd_01", 1, 6);
    setSailFrom("Gull Bay", "haiyu01");
    EXPECT_FALSE(sees(ofClass<DialogForm>()));
    EXPECT_EQ(tutorial::step(), 16);
    const std::vector<std::string> course = {"401", "402", "303", "203", "204", "105"};
    expectRouteLesson(course, "half-route");
}

// Short of the sloop, the voyage taken up goes to the sloop first (FirstStepsRefusedAtSeaJourney).
TEST_F(SailTutorialJourney, AnArmedShipPastTheSloopGoesOnAcrossTheBay) {
    editRole(As::Beginner, [](server::Command& command) {
        server::Voyage voyage(command);
        voyage.enter("haiyu01");
        for (const char* point : {"402", "303", "203", "204", "105"}) voyage.moveTo(point);
        keepOnlyIslands(command);
        command.state()["voyage"]["lesson"] = "armed";
    });
    takeUp("quest_yd_11", 0, 252, /*armed=*/true);
    // The voyage under way is resumed from the harbour, without the sea chart.
    tap(picture("all_chuhai.png").within(ofClass<NewbieForm>()));
    form<SailForm>();
    wait(1);
    EXPECT_EQ(area().m_path.front()->m_id, "105");
    read("quest_yd_12", 5);
    expectRouteLesson({"105", "106", "007", "008", "009", "010"}, "resumed-crossing");
    EXPECT_EQ(tutorial::step(), 262);
}

}  // namespace
