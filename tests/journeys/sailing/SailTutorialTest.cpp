#include "Classes/entity/Dock/Sail.h"
#include "Classes/entity/Dock/SeaArea.h"
#include "Classes/entity/TaskList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleScene.h"
#include "Classes/gui/scene/Home/HomeForm.h"
#include "Classes/gui/scene/sailing/SailForm.h"
#include "Classes/gui/scene/sailing/SeaPointGrid.h"
#include "Classes/gui/widget/CheckPoint.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"
#include "tests/journeys/Journey.h"

namespace {

using drive::Sight;
using SailTutorialJourney = Journey;

class SailTutorial : public SailTutorialJourney {
protected:
    /// A beginner who holds the task at that progress, and whose harbour has saved that tutorial step.
    void takeUp(const char* task, int progress, int savedStep, bool armed = false) {
        editRole(As::Beginner, [&](server::Command& command) {
            command.state()["tasks"][task] = progress;
            Json::Value& lasting = server::Ledger::lasting(command)["bestOcean"];
            lasting = Json::arrayValue;
            for (const char* ocean : {"haiyu01", "haiyu02"}) lasting.append(ocean);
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
        tap(ofClass<CheckPoint>().showing(text(sea)).within(ofClass<NewbieForm>()));
        EXPECT_EQ(lastRequest("startNavigation").params, (ParamMap{{"oceanID", ocean}, {"compass", "0"}}));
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
    void expectRouteLesson(const std::vector<std::string>& course) {
        std::vector<std::string> lifted;
        for (const Sight& sight : ofClass<SeaPointGrid>().within(ofClass<NewbieForm>()).find())
            lifted.push_back(dynamic_cast<SeaPointGrid*>(sight.node)->point()->m_id);
        EXPECT_THAT(lifted, testing::UnorderedElementsAreArray(course));
        expect(picture("quest_hand.png").within(ofClass<NewbieForm>()));
    }

    void drawRoute(const std::vector<std::string>& cells) {
        std::vector<Vec2> path;
        for (const std::string& id : cells) path.push_back(placeOf(id));
        drag(path);
    }

    void turnHelm() { tap(picture("quest_hangxinganniu.png").within(ofClass<NewbieForm>())); }

    /// Watches the fight at sea, and a boarding if there is one, up to the first dialogue or the voyage again.
    void fightAtSea() {
        expect(ofClass("SeaBattleForm"), 30);
        for (int second = 0; second < 200 && dynamic_cast<SeaBattleScene*>(desktop().getCurrentRoot()); ++second) {
            wait(1);
            if (sees(ofClass<DialogForm>())) return;
            const Vec2 emptyCorner{20, 320};
            sees(picture("all_queding.png")) ? tap(picture("all_queding.png")) : tap(emptyCorner);
        }
        settle();
    }

    void dumpScreen(const char* what) { std::cout << what << "\n" << dump() << "\n"; }
};

TEST_F(SailTutorial, TheMaidenVoyage) {
    takeUp("quest_yd_01", 0, 6);
    setSailFrom("Gull Bay", "haiyu01");
    read("quest_yd_01", 3);
    EXPECT_EQ(tutorial::step(), 10);
    expectRouteLesson({"401", "402", "303", "203"});
    shot("first-route");

    drawRoute({"401", "402", "403"});
    EXPECT_EQ(route(), (std::vector<std::string>{"401", "402"})) << "a cell off the course is not taken";
    EXPECT_EQ(tutorial::step(), 10);
    drawRoute({"401", "402", "303", "203"});
    EXPECT_EQ(tutorial::step(), 11);
    shot("first-helm");
    turnHelm();
    EXPECT_EQ(tutorial::step(), 12);

    read("quest_yd_01", 4, 30);
    EXPECT_EQ(area().m_path.front()->m_id, "203");
    fightAtSea();
    read("quest_yd_01", 5, 30);
    fightAtSea();
    expectRouteLesson({"203", "204", "105"});
    EXPECT_EQ(tutorial::step(), 16);
    shot("second-route");
    drawRoute({"203", "204", "105"});
    turnHelm();
    EXPECT_EQ(tutorial::step(), 18);
    fightAtSea();
    read("quest_yd_01", 6, 30);
    expectMessage("ocean58");
    expectGone(ofClass<SailForm>());
    EXPECT_EQ(desktop().roots().size(), 1u);
    EXPECT_TRUE(requests("navigationBack").empty());
    EXPECT_EQ(tutorial::step(), 20);
    dumpScreen("after");
}

}  // namespace
