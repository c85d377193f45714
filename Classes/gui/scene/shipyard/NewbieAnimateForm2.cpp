#include "Classes/gui/scene/shipyard/NewbieAnimateForm2.h"

#include "Classes/entity/Dock/Dock.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/scene/shipyard/ShipyardScenes.h"

namespace {

constexpr char kBackground[] = "datas/picture/ui/back_image/scene/scene_chuanwu.jpg";
constexpr float kFadeInSeconds = 1.4f;
constexpr float kGlideSeconds = 1.4f;
// Low at the left, where she stays while the story talks about her: she shrinks on the way, so as to stand
// whole between the window's foot and the story's board, her middle more than half her height above the foot.
constexpr Vec2 kGlideTarget{160, 80};
constexpr float kDockedShare = 0.6f;
constexpr engine::Color3 kDimmed{166, 166, 166};
constexpr engine::Color3 kLit{255, 255, 255};

// The script: the story, the light-up, the story after it, and the way out.
constexpr int kStepFirstVisit = 3;
constexpr int kStepLightOldShip = 4;
constexpr int kStepOldShipShown = 5;
constexpr int kStepLightNewShip = 173;
constexpr int kStepNewShipShown = 174;
constexpr char kFirstStory[] = "quest_yd_01";
// The old admiral's ship is the galley that the tutorial lends; the new one is the brig that the yard builds.
constexpr char kOldShip[] = "ship_zhongjia.png";
constexpr char kNewShip[] = "ship_pingheng.png";
constexpr char kNewShipStory[] = "quest_yd_10";

}  // namespace

bool NewbieAnimateForm2::init() {
    if (!Form::init()) return false;
    // As the shipyard's own background lies.
    m_background = addImage(this, kBackground, onScreen(0, 0, ALIGN_CENTER));
    return m_background != nullptr;
}

void NewbieAnimateForm2::onActive(void*) {
    switch (const int step = tutorial::step()) {
        case kStepFirstVisit:
            DialogForm::play(getRoot(), kFirstStory, 1);
            tutorial::setStep(kStepLightOldShip);
            return;
        case kStepLightOldShip:
        case kStepLightNewShip:
            lightUp(step);
            tutorial::setStep(step + 1);
            return;
        case kStepOldShipShown:
        case kStepNewShipShown: return leaveForDeployment();
        default: return;
    }
}

void NewbieAnimateForm2::lightUp(int step) {
    m_background->setColor(kDimmed);
    // The background grows to cover the window; the light and its ship are as large as the boards.
    m_light = addImage(m_background, "other_g1.png",
                       centreOf(m_background).scaled(windowFitScale() / m_background->getScale()));
    auto* ship = addImage(m_light, step == kStepLightOldShip ? kOldShip : kNewShip, centreOf(m_light));
    ship->setOpacity(0);
    ship->runAction(act::fadeIn(kFadeInSeconds));
    engine::IntervalAction* lighting = animations().getAnimate("lighting");
    if (!lighting) return onActionEnd();
    m_light->runAction(act::sequence(lighting, act::call(this, &NewbieAnimateForm2::onActionEnd)));
}

void NewbieAnimateForm2::onActionEnd() {
    m_light->setSeparateOpacity(0);
    // The target is laid out from the bottom's middle, as the shipyard's bottom row is.
    const Vec2 target = m_background->convertToNodeSpace(
        GxGetScreenPoint(kGlideTarget.x - kDesignWidth / 2, kGlideTarget.y, ALIGN_BOTTOM_CENTER));
    m_light->runAction(
        act::sequence(act::spawn(act::moveTo(kGlideSeconds, target),
                                 act::scaleTo(kGlideSeconds, m_light->getScale() * kDockedShare)),
                      act::call(this, &NewbieAnimateForm2::onMoveActionEnd)));
}

void NewbieAnimateForm2::onMoveActionEnd() {
    m_background->setColor(kLit);
    // The ship stays where it glided to: the story that follows talks about her.
    if (tutorial::isAt(kStepOldShipShown)) {
        DialogForm::play(getRoot(), kFirstStory, 2);
    } else if (tutorial::isAt(kStepNewShipShown)) {
        DialogForm::play(getRoot(), kNewShipStory, 1);
    }
}

void NewbieAnimateForm2::leaveForDeployment() {
    Dock& dock = thePlayer().currentDock();
    desktop().popToRoot();
    // A dock without ships has nothing to deploy; the player is back in the harbour.
    if (!dock.m_ships.empty())
        desktop().pushRoot(engine::create<ShipdeployScene>(dock.m_ships.front().get()));
    dispose();
}
