#include "Classes/gui/form/ReadyForm.h"

#include <cmath>

#include "Classes/gui/DesignStage.h"
#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_gui/common/HeldWidget.h"

namespace {

// The open band, in fractions of the height. Beyond each of its edges lie a fading strip and a solid one, as
// wide as the window and, in design points, this tall.
constexpr float kBandBottom = 0.35f;
constexpr float kBandTop = 0.65f;
constexpr float kFadeHeight = 120;
constexpr float kSolidHeight = 500;

constexpr int kAnimationZ = 100;
constexpr float kLeadInSeconds = 0.3f;
constexpr float kHoldSeconds = 0.5f;

}  // namespace

bool ReadyForm::init() {
    if (!Form::init()) return false;
    buildStrips();
    runFirstAnima();
    listen(GBE_REQUEST_RETURNED, [this] { m_isRequestReturned = true; });
    return true;
}

// Each strip is laid out in design points across the window and scaled as a board is, so that the fade keeps
// its one gradient from the band's edge.
void ReadyForm::buildStrips() {
    const float fit = windowFitScale();
    const float across = std::ceil(winSize().width / fit);
    const Placement top = at(this, 0.5f, kBandTop).scaled(fit);
    const Placement bottom = at(this, 0.5f, kBandBottom).anchor(kTop).scaled(fit);
    const float fade = kFadeHeight * fit;
    addTiled(this, "all_begin_zhong.png", {across, kFadeHeight}, top.anchor(kTop).rotated(180));
    addTiled(this, "all_begin_xia.png", {across, kSolidHeight}, top.offset(0, fade).anchor(kBottom));
    addTiled(this, "all_begin_zhong.png", {across, kFadeHeight}, bottom);
    addTiled(this, "all_begin_xia.png", {across, kSolidHeight}, bottom.offset(0, -fade));
}

void ReadyForm::runFirstAnima() {
    animations().loadAnimations(kAnimations);
    Widget* stage = place(addDesignStage(this), unplaced().z(kAnimationZ));
    Widget* holder = add<Widget>(stage, centreOf(stage));
    holder->runAction(act::sequence(act::delay(kLeadInSeconds), animations().getSequence("battle_begin1"),
                                    act::delay(kHoldSeconds), animations().getSequence("battle_begin2"),
                                    act::removeSelf(), act::call(this, &ReadyForm::onFirstAnimaEnd)));
}

void ReadyForm::onFirstAnimaEnd() {
    m_isFirstAnimaRunning = false;
    if (m_canRunCallBack) {
        startFight();
    } else {
        runSecondAnima();
    }
}

// The request's lock screen lies under this form. A new one goes on top, where the player sees it.
void ReadyForm::runSecondAnima() {
    if (m_isRequestReturned) return;
    ui().relockScreen();
}

void ReadyForm::setCanRunCallBack() {
    m_canRunCallBack = true;
    if (!m_isFirstAnimaRunning) startFight();
}

void ReadyForm::startFight() {
    const gui::HeldWidget self(this);
    m_start();
    dispose();
}
