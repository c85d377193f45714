// The app singleton: makes the managers in their order and leads from loading through login into the game.
#pragma once

#include <json/forwards.h>

#include "Classes/status/BaseStatus.h"
#include "tarsex/tarsex_utils/Singleton.h"

class StatusMgr;

class Keltra : public vek::Singleton<Keltra> {
public:
    Keltra();
    /// Destroys the screens and then the managers.
    ~Keltra() override;

    /// Announces the start and enters GBS_LOADING.
    void onGameInit();
    /// Loading has finished: starts the network and enters GBS_LOGO.
    void onFinished();
    /// Builds the player from a game server's login reply and, unless the story is running, enters the game.
    void onLoginSuccess(const Json::Value& reply);
    /// Tells the player of the time-limited ship avatars that the login reply reports as run out.
    void svrEvtMessage(const Json::Value& reply);

    /// Asks the server to delete the role; the answer comes as GBE_ROLE_DELETED.
    void deleRole();

    void changeStatus(GBStatusID id);
    GBStatusID getCurrentStatus() const;

    /// The application object does all that the background and the foreground need.
    void onBackground() {}
    void onForeground() {}

private:
    StatusMgr* m_statusMgr;
    BaseStatus* m_loadingStatus = nullptr;
};
