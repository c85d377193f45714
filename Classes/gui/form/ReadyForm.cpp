#include "Classes/gui/form/ReadyForm.h"

#include "Classes/gui/DesignStage.h"
#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_gui/common/HeldWidget.h"

namespace {

// The open band, in fractions of the height. Beyond each of its edges lie a fading strip and a solid one.
constexpr float kBandBottom = 0.35f;
constexpr float kBandTop = 0.65f;
constexpr Size kFadeSize{2000, 120};
constexpr Size kSolidSize{2000, 500};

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

void ReadyForm::buildStrips() {
    const Placement top = at(this, 0.5f, kBandTop);
    const Placement bottom = at(this, 0.5f, kBandBottom).anchor(kTop);
    addTiled(this, "all_begin_zhong.png", kFadeSize, top.anchor(kTop).rotated(180));
    addTiled(this, "all_begin_xia.png", kSolidSize, top.offset(0, kFadeSize.height).anchor(kBottom));
    addTiled(this, "all_begin_zhong.png", kFadeSize, bottom);
    addTiled(this, "all_begin_xia.png", kSolidSize, bottom.offset(0, -kFadeSize.height));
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
