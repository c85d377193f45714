/*
 * Sets up the managers and game states, moves the game from one state to the next, and takes the
 * managers down at shutdown. onGameInit enters the loading state, onFinished starts the network
 * proxy and enters the logo state, and onLoginSuccess builds the player from the reply and enters
 * the game. All state changes go through m_statusMgr, which must therefore outlive every call made
 * here.
 */
#include "Classes/Keltra.h"

#include "Classes/GBEvent.h"
#include "Classes/GlobalData.h"
#include "Classes/TimerMgr.h"
#include "Classes/entity/Player.h"
#include "Classes/gui/TipManager.h"
#include "Classes/gui/UIFactory.h"
#include "Classes/login/LogoMgr.h"
#include "Classes/login/RoleMgr.h"
#include "Classes/login/UserData.h"
#include "Classes/network/HttpProxy.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "Classes/status/StatusManagers.h"
#include "Classes/status/StatusMgr.h"
#include "protocol/Codes.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_gui/forms/AlertDialogManager.h"
#include "tarsex/tarsex_utils/AsciiFontSize.h"
#include "tarsex/tarsex_utils/ImageCache.h"
#include "tarsex/tarsex_utils/Log.h"

Keltra::Keltra() : m_statusMgr(StatusMgr::instance()) {
    m_statusMgr->addStatus(LoginMgr::instance());
    m_statusMgr->addStatus(SpaceMgr::instance());
    EntityMgr::instance();
    m_statusMgr->addStatus(LogoMgr::instance());
    m_statusMgr->addStatus(ServerMgr::instance());
    m_statusMgr->addStatus(RoleMgr::instance());
    m_statusMgr->addStatus(ReloadingMgr::instance());
    m_statusMgr->addStatus(TaleMgr::instance());
    AlertDialogManager::setQueueEmptyHandler([] { GBEvent::instance()->fire(GBE_ALERT_QUEUE_EMPTY); });
    UIFactory::instance();
}

Keltra::~Keltra() {
    Log::info("~Keltra.");
    // Asks for an existing proxy only, so that shutdown does not create one just to stop it.
    if (auto* proxy = net::HttpProxy::existingInstance()) proxy->stop();
    // From here on, an alert queue that runs empty during the teardown no longer fires an event.
    AlertDialogManager::setQueueEmptyHandler(nullptr);
    gui::Desktop::destroyInstance();
    UIFactory::destroyInstance();
    // Must come before StatusMgr is destroyed below, because m_statusMgr points to that instance.
    m_statusMgr->removeStatus(m_loadingStatus);
    LoginMgr::destroyInstance();
    StatusMgr::destroyInstance();
    SpaceMgr::destroyInstance();
    LogoMgr::destroyInstance();
    ImageCache::destroyInstance();
    AsciiFontSize::destroyInstance();
    TimerMgr::destroyInstance();
    ConfigDataCenter::destroyInstance();
    EntityMgr::destroyInstance();
    GlobalData::destroyInstance();
    TipManager::destroyInstance();
    AlertDialogManager::destroyInstance();
    UserData::destroyInstance();
}

void Keltra::onGameInit() {
    GBEvent::instance()->fire(GBE_GAME_INIT);
    auto loading = std::make_unique<BaseStatus>(GBS_LOADING);
    // The raw pointer is taken before the move, which leaves loading empty; the destructor needs
    // it to remove this state.
    m_loadingStatus = loading.get();
    m_statusMgr->addStatus(std::move(loading));
    changeStatus(GBS_LOADING);
}

void Keltra::onFinished() {
    net::HttpProxy::instance()->run();
    changeStatus(GBS_LOGO);
}

void Keltra::onLoginSuccess(const Json::Value& reply) {
    // The rule constants are filled in before the player is created and before any state change
    // that may read them.
    GlobalData::instance()->initialize(reply);
    EntityMgr::instance()->createPlayer(reply);
    ConfigDataCenter::instance()->loadShopAvatar();
    // The story's last screen enters the game itself.
    if (getCurrentStatus() == GBS_STORY) return;
    // The state changes first, and the server's events are shown after it. During the story the
    // return above skips both steps.
    changeStatus(GBS_IN_GAME);
    svrEvtMessage(reply);
}

void Keltra::svrEvtMessage(const Json::Value& reply) {
    for (const Json::Value& event : json::at(reply, "svrEvtLst")) {
        // Events of other types are passed over. thePlayer is needed here, so createPlayer must
        // have run before.
        if (json::asInt(event, "eType") == SVREVT_TIME_LIMIT) thePlayer().showTimeLimitMessageBox(event);
    }
}

void Keltra::deleRole() {
    RoleMgr::instance()->deleteRole();
}

void Keltra::changeStatus(GBStatusID id) {
    m_statusMgr->changeStatus(id);
}

GBStatusID Keltra::getCurrentStatus() const {
    return m_statusMgr->getCurrentStatus();
}
