// The two timed activities: the demon lord challenge and the bandit arrest.
#pragma once

#include <json/forwards.h>

#include "tarsex/tarsex_utils/BaseObject.h"

/// The figures of an activity's opponent.
struct DevilAttr {
    int devStr = 0;
    int devDef = 0;
    int devHp = 0;
};

class Activities : public BaseObject {
public:
    /// Advances the server's clock by a second.
    void update(float dt);

    /// Fires GBE_ACTIVITIES_RECEIVED.
    void requestAction();
    /// These two choose the current activity and fire GBE_DEVILS_ACTIVITY with the reply.
    void requestDevilsAction();
    void requestThiefAction();
    /// Fires GBE_ACTIVITY_FIGHT with the battle record, or GBE_ACTIVITY_FINISHED when it is too late.
    void requestFight();
    /// Fires GBE_ACTIVITY_INSPIRE with the reply.
    void requestInspire();
    /// Buys another try; fires GBE_ACTIVITY_PURCHASE with the reply.
    void requestPurchase();
    /// Collects the demon lord reward; fires GBE_ACTIVITY_REWARD.
    void requestReward();

    bool m_isThief = false;  ///< the current activity is the bandit arrest
    int m_remainArrestCount = 0;
    int m_sysTime = 0;  ///< the server's clock, in seconds since the epoch
    int m_dLevel = 0;
    bool m_fail = true;  ///< no demon lord reward is waiting
    bool m_pass = false;
    DevilAttr m_devil;
    int m_inspireCount = 0;  ///< inspirations left
    int m_supplyCount = 0;   ///< extra tries that can still be bought

private:
    void onRequestAction(const Json::Value& reply);
    void onRequestDevilsAction(const Json::Value& reply);
    void onRequestFight(const Json::Value& reply);
    void onRequestInspire(const Json::Value& reply);
    void onRequestPurchase(const Json::Value& reply);
    void onRequestReward(const Json::Value& reply);

    void restartClock(int seconds);
    void readState(const Json::Value& reply);
    void readInspireCount(const Json::Value& reply);
    void readSupplyCounts(const Json::Value& reply);
};
