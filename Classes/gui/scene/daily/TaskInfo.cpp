/*
 * Shows one task of the daily activity and leads the player to where it is done. setItem looks up
 * the row by key, keeps the key and switches between the go button and the done mark. A click
 * looks the row up again, passes its "come" code to goTo, and then fires m_comeEvent for whoever
 * listens. goTo is static, so it needs no row on screen.
 */
#include "Classes/gui/scene/daily/TaskInfo.h"

#include <map>

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/Teammate.h"
#include "Classes/entity/Treasure.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"

namespace {

constexpr float kNameX = 22;
constexpr float kPointsX = 290;
/// The go button and the done mark share their place.
constexpr float kGoX = 465;
constexpr int kTextSize = 24;
/// The stage and page of the missions that the mission task leads to.
constexpr int kMissionStage = 5;
constexpr int kMissionPage = 0;

// Gives a null value for an unknown key, which both callers test before they use the row.
const Json::Value& taskEntry(const std::string& key) {
    return json::at(tables().dayActivity(), key);
}

void goToWorldMap() {
    UIFactory::showWorldSceneFromHarbour(true);
}

// Opens the show room first and then the rob form for the first piece of the last treasure set.
// Without any set, only the show room opens.
void goToRobbery() {
    ui().showShowRoomForm("");
    const TreasureList& treasures = thePlayer().currentTreasureList();
    if (treasures.getCount() <= 0) return;
    const Json::Value& pieces = json::at(treasures.m_treasures.back()->m_json, "treasure");
    // An empty set has no first piece to rob; then the show room alone opens.
    if (pieces.isObject() && !pieces.empty()) ui().showRobForm(pieces.getMemberNames().front());
}

void goToCultivation() {
    ui().showTeammateInfoForm();
    const std::vector<Teammate*> teammates = thePlayer().currentTeam().teammates();
    // With nobody in the team there is nobody to cultivate; the teammate form alone opens.
    if (!teammates.empty()) ui().showTrainForm(teammates.front()->queryStr("pID"));
}

void goToShips() {
    // Tested before popToRoot, so without a ship the player is not taken away from the current
    // screen.
    if (thePlayer().currentDock().m_ships.empty()) return;
    desktop().popToRoot();
    UIFactory::showShipdeployScene(thePlayer().currentDock().m_ships.front().get());
}

void goToTeammates() {
    if (thePlayer().currentTeam().seniorTeammates().empty()) {
        ui().showTeammateInfoForm();
    } else {
        ui().showWarehouseForm(false, "");
    }
}

}  // namespace

TaskInfo::TaskInfo(gui::Root* root) : Image(root, utils::getPicture("activity_changtiao.png")) {}

bool TaskInfo::init() {
    if (!Image::init()) return false;
    // Going through an int drops the half point: a height of 75 gives 37, not 37.5.
    const float y = static_cast<int>(getContentSize().height / 2);
    m_nameLabel = addText(this, "", {"white_3", kTextSize}, at(kNameX, y).anchor(kLeft));
    m_activityLabel = addText(this, tr("item436"), {"yellow_1", kTextSize}, at(kPointsX, y).anchor(kLeft));
    m_goButton = addButton(this, "activity_qianwang.png", at(kGoX, y), this, &TaskInfo::onComeBtnClicked);
    m_doneImage = addImage(this, "activity_yiwancheng.png", at(kGoX, y));
    return true;
}

void TaskInfo::setItem(const std::string& key) {
    const Json::Value& entry = taskEntry(key);
    if (entry.isNull()) return;
    m_taskKey = key;
    const Player& player = thePlayer();
    // Built once and used twice: as the end of the label's text, such as " (3/5)", and below to
    // find that same part for colouring.
    const std::string progress = " (" + player.getLiveProcess(key) + "/" + player.getLiveMax(key) + ")";
    m_nameLabel->setText(json::asString(entry, "name") + progress);
    m_activityLabel->setText(tr("item436") + player.getLiveActivity(key));
    const bool complete = player.getIsLiveComplete(key);
    // The two share one place, so exactly one of them is visible.
    m_doneImage->setVisible(complete);
    m_goButton->setVisible(!complete);
    // Comes after setText, since it colours a part of the text set there: green once complete, red
    // until then.
    m_nameLabel->addTagText(progress, complete ? "green_3" : "red_2");
}

void TaskInfo::goTo(const std::string& come) {
    // Built at the first call and kept. The lambdas capture nothing, which lets them be stored as
    // plain function pointers. Codes are compared as text, so "01" would not find "1".
    static const std::map<std::string, void (*)()> kDestinations{
        {"1", [] { ui().showDayRewardForm(); }},
        {"2", [] { ui().showMoneyCatForm(); }},
        {"3", [] { ui().showPubForm(); }},
        {"4", [] { ui().showTrainingForm(); }},
        {"5",
         [] {
             desktop().popToRoot();
             UIFactory::showSailScene("");
         }},
        {"6", [] { ui().createRewardTaskForm(); }},
        {"7", goToRobbery},
        {"8", [] { ui().showAdvancedSkillsForm(-1, true); }},
        {"9", [] { ui().showArenaFightForm(); }},
        {"10", [] { ui().showStrengthForm(); }},
        {"11", goToCultivation},
        {"12", goToShips},
        {"13",
         [] {
             // The map is shown before the mission form is opened; code "15" stops at the map.
             goToWorldMap();
             ui().showMissionForm(kMissionStage, kMissionPage);
         }},
        {"14", goToTeammates},
        {"15", goToWorldMap},
        {"16", [] { ui().showChargeForm(); }},
    };
    if (const auto destination = kDestinations.find(come); destination != kDestinations.end()) {
        destination->second();
    }
}

void TaskInfo::onComeBtnClicked(BaseObject*, const vek::EventArg& arg) {
    const Json::Value& entry = taskEntry(m_taskKey);
    if (entry.isNull()) return;
    goTo(json::asString(entry, "come"));
    // Last: the form that hears it closes, and this row with it.
    m_comeEvent.fire(arg);
}
