/*
 * Builds the start screen and turns taps on its buttons into the next step that the platform login
 * allows. Whether the platform has started and whether it is logged in is asked of the LogoMgr
 * singleton at each tap, so the form keeps no login state of its own. Dialogs open through
 * scheduled callbacks, and results come back as events: a platform login refills the corner
 * labels, a login result or a created role changes Keltra's status. The labels have to exist
 * before the events are listened to, since setLoginInfo uses them unchecked.
 */
#include "Classes/gui/scene/Logo/LogoForm.h"

#include "Classes/Keltra.h"
#include "Classes/SimpleSound.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/LoginBackground.h"
#include "Classes/login/LogoMgr.h"
#include "Classes/platform/Platform.h"
#include "engine/io/KeyValueStore.h"

namespace {

/// The release, as the project names it.
constexpr char kVersion[] = "Version 1.0";
constexpr float kFirstDialogDelay = 0.01f;
// Long enough for several quick taps to open one dialog.
constexpr float kDialogDelay = 0.2f;
constexpr int kPlateZ = 11;
/// The links to an account of the game's own, between the start button and the corner buttons.
constexpr float kLinkY = 0.28f;
constexpr float kLoginLinkX = 0.38f;
constexpr float kRegisterLinkX = 0.62f;

LogoMgr& account() {
    return *LogoMgr::instance();
}

}  // namespace

bool LogoForm::init() {
    if (!Form::init()) return false;
    m_stage = addLoginStage(this);
    addImage(m_stage, "all_logo.png", at(m_stage, 0.5f, 0.7f).z(1));
    addText(m_stage, kVersion, {"white_2", 20}, at(m_stage, 0.1f, 0.97f));
    addButton(m_stage, "login_kaishiyouxi.png", at(m_stage, 0.5f, 0.4f).z(1), this,
              &LogoForm::onStartClickBtn);
    m_accountLabel = addCornerButton("login_kestro_zhanghao.png", 0.15f, "kestro02", &LogoForm::onCenterBtn);
    m_serverLabel = addCornerButton("login_kestro_fwq.png", 0.85f, "kestro01", &LogoForm::onServerBtn);
    addText(m_stage, tr("kestro03"), "white_1", at(m_stage, kLoginLinkX, kLinkY).z(1))
        ->onClick(this, &LogoForm::onMgrAccountClickBtn);
    addText(m_stage, tr("kestro04"), "white_1", at(m_stage, kRegisterLinkX, kLinkY).z(1))
        ->onClick(this, &LogoForm::onRegisterClickBtn);

    listen(GBE_ROLE_CREATED, &LogoForm::onCreateRoleCallBack);
    listen(GBE_LOGIN_RESULT, &LogoForm::onLoginCallBack);
    listen(GBE_PLATFORM_LOGIN, &LogoForm::setLoginInfo);
    // Opens the login unasked while the platform has not started. The delay lets init return
    // first, and a tap on the account button before it runs out replaces this callback in
    // openSoon, so one dialog comes up.
    if (!account().isPlatformStarted()) scheduleOnce(&LogoForm::onOpenKestroLogin, kFirstDialogDelay);
    palaySound();
    return true;
}

FontText* LogoForm::addCornerButton(const std::string& picture, float widthFraction,
                                    const std::string& textKey, ClickHandler handler) {
    auto* button = addButton(m_stage, picture, at(m_stage, widthFraction, 0.17f).z(1), this, handler);
    auto* plate = addImage(button, "all_jianzhudi.png", at(button, 0.5f, 0.1f).z(kPlateZ));
    return addText(plate, tr(textKey), "yellow_1", centreOf(plate).z(1));
}

void LogoForm::palaySound() {
    engine::KeyValueStore& settings = engine::KeyValueStore::instance();
    // Until soundFlag is stored as true, all three settings are switched on; after that the stored
    // choice for sound and effect is left alone. This stands before the reads below, so that a
    // first start already has music and effects.
    if (!settings.getBool("soundFlag")) {
        for (const char* key : {"soundFlag", "sound", "effect"}) settings.setBool(key, true);
    }
    if (settings.getBool("sound")) SimpleSound::instance()->firstPlayBackgroundMusic(music::kLogin);
    SimpleSound::instance()->setEffectFlag(settings.getBool("effect"));
}

// The buttons

void LogoForm::onStartClickBtn(BaseObject*, const vek::EventArg& arg) {
    if (account().isPlatformLoggedIn()) return account().serverLogin();
    // True only where a dialog is about to open; a repeated login leaves the event unhandled.
    arg.handled = !account().isPlatformStarted();
    continuePlatformLogin();
}

void LogoForm::onServerBtn(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    if (account().isPlatformLoggedIn()) {
        ui().showServerList();
    } else {
        // The tap is spent on the login and is not remembered for the list.
        continuePlatformLogin();
    }
}

void LogoForm::onCenterBtn(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    openSoon(account().isPlatformStarted() ? &LogoForm::onOpenKestroMemberCenter
                                           : &LogoForm::onOpenKestroLogin);
}

void LogoForm::continuePlatformLogin() {
    if (account().isPlatformStarted()) {
        account().kestroLogin("", "", "");  // once more with what the platform gave
    } else {
        openSoon(&LogoForm::onOpenKestroLogin);
    }
}

void LogoForm::openSoon(Dialog dialog) {
    // Cancelling first restarts the wait: taps at 0, 0.1 and 0.15 seconds open one dialog, at
    // 0.35. A pending callback for the other dialog is not touched.
    unschedule(dialog);
    scheduleOnce(dialog, kDialogDelay);
}

void LogoForm::onOpenKestroLogin() {
    onOpenKestroLoginDialog();
}

void LogoForm::onOpenKestroMemberCenter() {
    onOpenKestroMemberCenterDialog();
}

void LogoForm::onMgrAccountClickBtn() {
    Keltra::instance()->changeStatus(GBS_LOGIN);
    account().setLoginMode(LogoMgr::LOGIN_CHOOSE_SERVER);
}

void LogoForm::onSelectServer() {
    account().setLoginMode(LogoMgr::LOGIN_CHOOSE_SERVER);
    account().playLogin();
}

void LogoForm::onRegisterClickBtn() {
    UIFactory::showRegisterScene();
}

// The results of a login

void LogoForm::setLoginInfo() {
    m_accountLabel->setText(account().getPlatformDisplayName());
    // Without a current server the label keeps the text it has.
    if (const Server* current = account().getServerList()->getCurrentServer()) {
        m_serverLabel->setText(current->server.queryStr("name"));
    }
}

void LogoForm::onLoginCallBack(bool loggedIn) {
    if (loggedIn) Keltra::instance()->changeStatus(GBS_SERVER_LIST);
}

void LogoForm::onCreateRoleCallBack() {
    Keltra::instance()->changeStatus(GBS_ROLE);
}
