/*
 * Moves a bar by one percent a frame, fades out for a second, then starts the login music and
 * sends the game to the server list.
 */
#include "Classes/gui/scene/Loading/ReloadingForm.h"

#include "Classes/Keltra.h"
#include "Classes/SimpleSound.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/LoginBackground.h"

namespace {

constexpr int kFull = 100;
constexpr float kFadeSeconds = 1;

}  // namespace

bool ReloadingForm::init() {
    if (!Form::init()) return false;
    auto* background = addLoginBackground(this);
    m_bar = addLoadingBar(background);
    addImage(background, "all_logo.png", at(background, 0.5f, 0.4f).anchor(kBottom));
    listen(GBE_RELOAD_NO_ROLE, &ReloadingForm::onNoRoleCallBack);
    scheduleUpdate();
    return true;
}

void ReloadingForm::update(float) {
    // The 101st frame goes past the end: the count returns to 100 for the bar, and updates stop
    // before the fade starts, so loadingFinish is scheduled only once.
    if (++m_progress > kFull) {
        m_progress = kFull;
        unscheduleUpdate();
        runAction(act::sequence(act::fadeOut(kFadeSeconds), act::call(this, &ReloadingForm::loadingFinish)));
    }
    setProgress(m_progress);
}

void ReloadingForm::setProgress(int percent) {
    showProgress(*m_bar, percent);
}

void ReloadingForm::loadingFinish() {
    SimpleSound::instance()->playBackgroundMusic(music::kLogin);
    Keltra::instance()->changeStatus(GBS_SERVER_LIST);
}
