// The cards of the consecutive-login reward.
#pragma once

#include <json/forwards.h>

#include <string>
#include <vector>

#include "tarsex/tarsex_utils/BaseObject.h"

/// What lay under a card that has been turned over.
struct FlipReward {
    std::string itemID;
    int type = 0;
    int pos = 0;  ///< the card's place on the board
    int count = 0;
};

class LoginReward : public BaseObject {
public:
    explicit LoginReward(const Json::Value& list);

    void insertValue(const Json::Value& card);
    /// Turns a card over and fires GBE_LOGIN_REWARD_FLIPPED with the reply. The form inserts the card.
    void requestFlip(const std::string& pos);

    std::vector<FlipReward> m_cards;

private:
    void onRequestFlip(const Json::Value& reply);
};
