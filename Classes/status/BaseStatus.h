// A top-level state of the game.
#pragma once

#include "tarsex/tarsex_utils/BaseObject.h"

enum GBStatusID : int {
    GBS_NONE = 0,  ///< Before the first change; never entered.
    GBS_LOADING = 1,
    GBS_RELOADING = 3,
    GBS_LOGO = 4,
    GBS_LOGIN = 5,
    GBS_STORY = 6,
    GBS_IN_GAME = 7,
    GBS_ROLE = 8,
    GBS_SERVER_LIST = 10,
};

/// States are only the switch: the UI factory builds the scene that belongs to each.
class BaseStatus : public BaseObject {
public:
    explicit BaseStatus(GBStatusID id) : m_id(id) {}

    GBStatusID getID() const { return m_id; }

    virtual void onEnter(GBStatusID /*previous*/) {}
    virtual void onLeave(GBStatusID /*next*/) {}

private:
    GBStatusID m_id;
};

/// The argument of GBE_STATUS_WILL_CHANGE and GBE_STATUS_CHANGED.
struct StatusChange {
    BaseStatus* from = nullptr;
    BaseStatus* to = nullptr;
};
