/*
 * Follows the daily activity's go codes from the harbour to the feature that each one opens. A
 * table holds one row per case: the code, a change to the player made beforehand, and the checks
 * on arrival. One parameterized test runs the rows, each with its own login, so a row's change to
 * the player is made on freshly loaded data. Most targets are forms on the current root, while a
 * few replace the root screen itself.
 */
#include <functional>

#include "Classes/entity/Team.h"
#include "Classes/entity/Teammate.h"
#include "Classes/entity/Treasure.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/MissionZone/MissionForm.h"
#include "Classes/gui/scene/MissionZone/WorldScene.h"
#include "Classes/gui/scene/Pub/PubForm.h"
#include "Classes/gui/scene/arena/ArenaFightForm.h"
#include "Classes/gui/scene/cultivation/TrainForm.h"
#include "Classes/gui/scene/daily/DayRewardForm.h"
#include "Classes/gui/scene/daily/MoneyCatForm.h"
#include "Classes/gui/scene/daily/TaskInfo.h"
#include "Classes/gui/scene/sailing/SeaScene.h"
#include "Classes/gui/scene/skill/AdvancedSkillsForm.h"
#include "Classes/gui/scene/smithy/StrengthForm.h"
#include "Classes/gui/scene/task/RewardTaskForm.h"
#include "Classes/gui/scene/teammate/TeammateInfoForm.h"
#include "Classes/gui/scene/training/TrainingForm.h"
#include "Classes/gui/scene/treasure/RobForm.h"
#include "Classes/gui/scene/treasure/ShowRoomForm.h"
#include "Classes/gui/scene/vip/PutVIPForm.h"
#include "tests/journeys/Journey.h"

namespace {

/// Where one "go" code of the daily activity leads from the harbour.
struct GoCase {
    // Serves as the suffix of the test's name and as the name of the screenshot, so it must be
    // unique and made of letters and digits.
    const char* name;
    // The code as TaskInfo::goTo takes it, a string and not a number.
    const char* come;
    /// Changes the player before the code is followed.
    std::function<void()> before;
    // Waits for the destination and holds the row's own expectations. It gets the running journey
    // because it is called from outside the fixture.
    std::function<void(Journey&)> arrives;
};

// Fills the field for rows that need no preparation. The test calls it unconditionally, and
// calling an empty std::function would throw.
void nothing() {}

// For destinations that are a root screen and not a form. The root is asked for again on each
// poll, since it is replaced during the change of scene.
template <class Screen>
void onScreen(Journey& journey) {
    journey.waitUntil("the screen", [] { return dynamic_cast<Screen*>(desktop().currentRoot()) != nullptr; });
}

// Leaves the last treasure in the list but empties its set. The list must not be empty, because
// back() is used without a check.
void emptyTheLastTreasureSet() {
    thePlayer().currentTreasureList().m_treasures.back()->m_json["treasure"] = Json::Value(Json::objectValue);
}

// A rank of 0 takes a teammate out of the line-up. With all of them at 0, code "11" has nobody to
// cultivate.
void benchTheWholeTeam() {
    for (Teammate* teammate : thePlayer().currentTeam().teammates()) teammate->m_json["ranks"] = 0;
}

// "12" leads to the ship deployment, which does not open yet.
const GoCase kCases[] = {
    {"SignIn", "1", nothing, [](Journey& j) { j.form<DayRewardForm>(); }},
    {"FortuneCat", "2", nothing, [](Journey& j) { j.form<MoneyCatForm>(); }},
    {"Pub", "3", nothing, [](Journey& j) { j.form<PubForm>(); }},
    {"Training", "4", nothing, [](Journey& j) { j.form<TrainingForm>(); }},
    {"Voyage", "5", nothing, onScreen<SeaScene>},
    {"Bounties", "6", nothing, [](Journey& j) { j.form<RewardTaskForm>(); }},
    {"Robbery", "7", nothing,
     [](Journey& j) {
         // The robbery form opens on top of the show room, so both must be present.
         j.form<RobForm>();
         EXPECT_FALSE(Journey::all<ShowRoomForm>().empty());
     }},
    {"RobberyOfAnEmptySet", "7", emptyTheLastTreasureSet,
     [](Journey& j) {
         j.form<ShowRoomForm>();
         // Gives a robbery form that opens late the time to appear, so that its absence means
         // something.
         j.wait(1);
         EXPECT_FALSE(j.sees(ofClass<RobForm>()));
     }},
    {"Skills", "8", nothing, [](Journey& j) { j.form<AdvancedSkillsForm>(); }},
    {"Arena", "9", nothing, [](Journey& j) { j.form<ArenaFightForm>(); }},
    {"Strengthening", "10", nothing, [](Journey& j) { j.form<StrengthForm>(); }},
    {"Cultivation", "11", nothing,
     [](Journey& j) {
         j.form<TrainForm>();
         EXPECT_FALSE(Journey::all<TeammateInfoForm>().empty());
     }},
    {"CultivationWithoutATeam", "11", benchTheWholeTeam,
     [](Journey& j) {
         // The teammate form alone opens, and it says that there is nobody to show.
         j.expectMessageText(tr("item95"));
         EXPECT_FALSE(j.sees(ofClass<TrainForm>()));
     }},
    {"Missions", "13", nothing,
     [](Journey& j) {
         // The order matters: the mission form belongs to the world screen, so the screen has to
         // be there first.
         onScreen<WorldScene>(j);
         j.form<MissionForm>();
     }},
    {"Crew", "14", nothing, [](Journey& j) { j.form<TeammateInfoForm>(); }},
    {"WorldMap", "15", nothing,
     [](Journey& j) {
         onScreen<WorldScene>(j);
         j.wait(1);
         // This is the difference from code "13", which goes to the same screen but also opens the
         // missions.
         EXPECT_FALSE(j.sees(ofClass<MissionForm>()));
     }},
    {"TopUp", "16", nothing, [](Journey& j) { j.form<PutVIPForm>(); }},
};

class GoCodeJourney : public Journey, public testing::WithParamInterface<GoCase> {};

// The login comes first because the preparation changes the player it loads, and the code is
// followed only after that change.
TEST_P(GoCodeJourney, LeadsToItsFeature) {
    login(As::Veteran);
    GetParam().before();
    TaskInfo::goTo(GetParam().come);
    GetParam().arrives(*this);
    settle();
    shot(GetParam().name);
}

// The prefix is left out and the generator supplies each row's name, so a failure reads as
// LeadsToItsFeature/Pub and not as a bare index.
INSTANTIATE_TEST_SUITE_P(, GoCodeJourney, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GoCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
