/*
 * Drops a level-up picture onto the screen in a few hard jumps of scale, plays an animation on it
 * and then closes itself. init() only builds the hidden picture; show() loads the animations and
 * starts the sequence, whose last step is onFadeEnd(). That disposes of the form and then
 * announces what the player's level opens.
 */
#include "Classes/gui/form/UpLevelForm.h"

#include "Classes/entity/Dock/Dock.h"
#include "Classes/gui/DesignStage.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/NewFunctionForm.h"

namespace {

constexpr char kAnimations[] = "datas/picture/cartoon/level/level.xml";

constexpr Vec2 kStartScale{5, 2};
constexpr Vec2 kLandingScales[] = {{5, 3}, {3, 2}, {1, 1}};
constexpr float kLandingStepSeconds = 0.1f;

// The tutorial introduces what this level opens.
constexpr int kUnannouncedLevel = 10;
constexpr int kEliteMissionLevel = 15;

void announceOpenings(Player& player) {
    const int level = player.level();
    if (level == kUnannouncedLevel) return;
    if (level == kEliteMissionLevel) player.setClientSet("level_15", "1");
    if (json::has(tables().newFuncMess(), level)) player.m_newFuncLevel = std::to_string(level);

    // A cabin needs both a row for this level in the table and a dock that reports it as newly
    // opened; either one missing ends the announcement here.
    const Json::Value& cabin = json::at(tables().newShipMess(), level);
    if (!player.currentDock().isNewCabinOpened(level) || cabin.isNull()) return;
    if (NewFunctionForm* popUp = ui().showNewFunctionForm("")) {
        popUp->describe(cabin);
        popUp->setIcon(json::asString(cabin, "icon"));
    }
}

}  // namespace

UpLevelForm::~UpLevelForm() {
    AnimationLoader* loader = AnimationLoader::existingInstance();
    // A form that was never shown has loaded nothing, so it must not free animations that another
    // level-up may be playing.
    if (m_animationsLoaded && loader) loader->freeAnimations(kAnimations);
}

bool UpLevelForm::init() {
    if (!DialogBase::init()) return false;
    // The landing scales the picture by itself; the stage under it scales it to the window.
    Widget* stage = addDesignStage(this);
    m_levelImg = addImage(stage, "level_all.png", centreOf(stage).hidden());
    return true;
}

void UpLevelForm::show() {
    DialogBase::show();
    // Not before: a level-up ahead of this one in the queue frees them as it ends.
    animations().loadAnimations(kAnimations);
    m_animationsLoaded = true;

    std::vector<engine::IntervalAction*> steps;
    for (const Vec2 scale : kLandingScales) {
        // A duration of 0 makes each scale a jump, held for 0.1 seconds, so the three take 0.3
        // seconds before "level1" starts.
        steps.push_back(act::scaleTo(0, scale.x, scale.y));
        steps.push_back(act::delay(kLandingStepSeconds));
    }
    steps.push_back(animations().getAnimate("level1"));
    steps.push_back(act::call(this, &UpLevelForm::onFadeEnd));

    m_levelImg->scale(kStartScale.x, kStartScale.y);
    m_levelImg->setVisible(true);
    m_levelImg->runAction(act::sequence(steps));
}

void UpLevelForm::onFadeEnd() {
    dispose();
    if (Player* player = currentPlayer()) announceOpenings(*player);
}
