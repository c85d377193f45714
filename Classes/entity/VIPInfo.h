// The player's VIP level, recharges and VIP gifts.
#pragma once

#include <string>

#include "Classes/JsonWraper.h"
#include "tarsex/tarsex_utils/BaseObject.h"

/// The values of "isFirst".
enum FirstRechargeState : int {
    FIRST_RECHARGE_NONE = 0,
    FIRST_RECHARGE_REWARD_WAITING = 1,
    FIRST_RECHARGE_COLLECTED = 2,
};

class VIPInfo : public JsonWraper<BaseObject> {
public:
    explicit VIPInfo(int level);

    int level() const;
    void setLevel(int level);

    /// Applies a payment that the server has credited; fires GBE_VIP_LEVEL_UP if the level rose.
    void rechargeEvent(const Json::Value& bean);
    /// Takes a bought gift bag off the list.
    void removeGifts(const std::string& giftbagID);
    /// Notes that the first-recharge reward has been collected.
    void removeFirstGifts();
    /// The money that is still needed for the next level, or for `level`.
    int getNextLevelNeed() const;
    int getNextLevelNeed(int level) const;

    /// Loads the record and fires GBE_VIP_INFO.
    void sendGetVIPInfo();
    /// Loads the record and fires GBE_VIP_FIRST_INFO.
    void sendVIPFristInfo();
    /// Recharges an amount or, when that is 0, the option `pfID`; fires GBE_RECHARGE_DONE.
    void sendRecharge(int money, const std::string& pfID);

    bool m_notLoaded = true;  ///< the record holds no more than the level yet
    bool m_hasGifts = true;

private:
    void sendGetVIPInfoCB(const Json::Value& reply);
    void sendVIPFristInfoCB(const Json::Value& reply);
    void sendRechargeCB(const Json::Value& reply);
    void load(const Json::Value& reply);
    void credit(const Json::Value& recharge);
};
