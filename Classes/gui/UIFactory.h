// The one object through which the rest of the game puts things on the screen.
#pragma once

#include <json/forwards.h>

#include <string>

#include "tarsex/tarsex_utils/BaseObject.h"
#include "tarsex/tarsex_utils/Singleton.h"

/// What covers the screen while a request is under way.
enum LockScreenType : int {
    LOCKSCREEN_LOADING = 0,
    LOCKSCREEN_TRANSPARENT = 1,
    LOCKSCREEN_NONE = 2,
};

class UIFactory : public vek::Singleton<UIFactory, BaseObject> {
public:
    /// Logs a warning that the form `name` cannot be opened.
    static void unavailable(const std::string& name);

    /// The recharge and VIP page.
    void showChargeForm();
    /// The list of what a battle or an activity has earned.
    void showRewardForm(const Json::Value& reply);
    /// Celebrates a completed treasure set and puts its reward into the bag.
    void showTreasureCompleteForm(const std::string& setID, const Json::Value& reward);
    /// The new-function pop-up that announces an ocean, with "quest_kaiqi.png" as its icon and the text
    /// "battle11" ("white_1", size 30) as its title.
    void showNewOceanForm(const std::string& text);

    /// The lock for the next request. A sender that wants another one sets it just before sending.
    int m_lockType = LOCKSCREEN_LOADING;
};
