/*
 * Turns events from the bus into what stands on the screen. The constructor subscribes the
 * handlers; from then on a status change swaps the root scene, message events become boxes, toasts
 * or tips, and the start and return of requests drive the lock screen. The lock is one form shared
 * by the requests under way: a count decides when it goes, and m_lockType decides what the next
 * one looks like.
 */
#include "Classes/gui/UIFactory.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/TipBox.h"
#include "Classes/gui/TipManager.h"
#include "Classes/gui/form/GUIMessageBox.h"
#include "Classes/gui/form/GUIToast.h"
#include "Classes/gui/form/ScreenLoadingForm.h"
#include "Classes/gui/form/ScreenLockForm.h"
#include "Classes/status/BaseStatus.h"

namespace {

constexpr float kStoryFadeSeconds = 1;
// Above whatever else is opened on the screen.
constexpr int kMessageBoxZOrder = 2000;
// Not a value of LockScreenType. m_lockType is a plain int and can carry it, and createLockForm()
// treats it like LOCKSCREEN_TRANSPARENT.
constexpr int kOtherTransparentLock = 3;

}  // namespace

UIFactory::UIFactory() {
    listen(GBE_STATUS_CHANGED, &UIFactory::onStatusChanged);
    listen(GBE_SHOW_MESSAGE_BOX, &UIFactory::onShowMessageBox);
    listen(GBE_SHOW_CHARGE_MESSAGE_BOX, &UIFactory::showChargeMessageBox);
    listen(GBE_SHOW_TOAST, &UIFactory::onShowToast);
    listen(GBE_SHOW_TIP, &UIFactory::onShowTip);
    listen(GBE_REQUEST_STARTED, &UIFactory::lockScreen);
    listen(GBE_REQUEST_RETURNED, &UIFactory::unLockScreen);
    // These two show the task tips that onTaskUpdate() holds back while a battle's outcome must
    // stay hidden.
    listen(GBE_BATTLE_WIN_CONFIRMED, &UIFactory::onTaskListUpdate);
    listen(GBE_SWEEP_END_SHOWN, &UIFactory::onTaskListUpdate);
    listen(GBE_TASKS_UPDATED, &UIFactory::onTaskUpdate);
    listen(GBE_SHIP_LEVEL_UP, &UIFactory::showShipUpLevelForm);
    listen(GBE_PLAYER_LEVEL_UP, &UIFactory::showPlayerUpLevelForm);
    listen(GBE_VIP_INFO, &UIFactory::showChargeForm);
    listen(GBE_VIP_FIRST_INFO, &UIFactory::showVIPFristForm);
    listen(GBE_DEVILS_ACTIVITY, [this](const GBEventArg& arg) { onRequestDevAction(arg.json()); });
    listen(GBE_VIP_LEVEL_UP, &UIFactory::showUpVipForm);
}

void UIFactory::onStatusChanged(const StatusChange& change) {
    static const std::map<GBStatusID, gui::Root* (*)()> kScenes{
        {GBS_LOADING, makeLoadingScene}, {GBS_RELOADING, makeReLoadimgScene}, {GBS_LOGO, makeLogoScene},
        {GBS_LOGIN, makeLoginScene},     {GBS_STORY, makeTaleScene},          {GBS_IN_GAME, makeHomeScene},
        {GBS_ROLE, makeSelectRoleScene}, {GBS_SERVER_LIST, makeServerScene},
    };
    const GBStatusID status = change.to->getID();
    const auto maker = kScenes.find(status);
    gui::Root* scene = maker == kScenes.end() ? nullptr : maker->second();
    // A status without an entry in the map leaves the current screen as it is.
    if (!scene) return;

    if (status == GBS_LOADING) {
        desktop().runWithRoot(scene);
    } else if (status == GBS_IN_GAME && change.from && change.from->getID() == GBS_STORY) {
        desktop().replaceRoot(scene, engine::Transition::fade(kStoryFadeSeconds));
    } else {
        desktop().replaceRoot(scene);
    }
}

// Boxes, toasts and tips

void UIFactory::onShowMessageBox(const gui::GBEventMessageBoxArg& request) {
    AlertDialog* box = showAlert(request.text, request.handler, request.type, request.closeOnClick);
    if (!box) return;
    // The cast is to a reference, so a box that does not derive from GUIMessageBoxBase would throw
    // std::bad_cast here.
    gui::setContentFont(dynamic_cast<GUIMessageBoxBase&>(*box).getContentText(), request.styles);
    box->setZOrder(kMessageBoxZOrder);
}

void UIFactory::showChargeMessageBox(const gui::GBEventMessageBoxArg& request) {
    AlertDialog* box = showAlert(request.text, request.handler, request.type, request.closeOnClick);
    if (box) box->getYesButton()->setPicture("all_chongzhi.png");
}

void UIFactory::onShowToast(const gui::GBEventMessageBoxArg& request) {
    GUIToast* toast = showToastDialog(request.text, request.duration, request.handler);
    gui::setContentFont(toast->getContentText(), request.styles);
}

void UIFactory::onShowTip(const gui::GBEventMessageBoxArg& request) {
    TipManager::instance()->pushTip(request.text, request.styles, request.unasked);
}

// The lock screen

void UIFactory::lockScreen() {
    // The type counts only when no lock form is up. LOCKSCREEN_NONE yields no form but is still
    // counted, so a later request can put up its own.
    if (!m_lockForm) m_lockForm = createLockForm();
    ++m_lockCount;
    m_lockType = LOCKSCREEN_LOADING;
}

void UIFactory::unLockScreen() {
    // The form below hears of the removal and may send a request at once, which must find the lock gone.
    m_lockCount = std::max(m_lockCount - 1, 0);
    m_lockType = LOCKSCREEN_LOADING;
    // With two requests under way, the first return takes the count from 2 to 1 and the form
    // stays; the second takes it to 0 and the form goes.
    if (m_lockCount > 0) return;
    if (gui::Form* form = std::exchange(m_lockForm, nullptr)) desktop().deleteForm(form);
}

void UIFactory::relockScreen() {
    if (m_lockCount == 0) return;
    // For a single request the count goes 1, 0, 1: the old form is deleted and a new one opens
    // above the rest. Unlocking also resets the type, which makes the new form a loading one.
    unLockScreen();
    lockScreen();
}

gui::Form* UIFactory::createLockForm() const {
    switch (m_lockType) {
        case LOCKSCREEN_LOADING: return openForm<ScreenLoadingForm>();
        case LOCKSCREEN_TRANSPARENT:
        case kOtherTransparentLock: return openForm<ScreenLockForm>();
        case LOCKSCREEN_NONE: return nullptr;
        default: Log::assertError("lock screen type error!"); return nullptr;
    }
}

// Openers that only send a request
