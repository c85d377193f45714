// A day of the sign-in calendar: its number, its reward, and whether that is due, ready or collected.
#pragma once

#include "Classes/gui/scene/daily/RewardCell.h"

class DayRewardItem : public RewardCell {
public:
    /// The states of "signList".
    enum State { kReady = 0, kCollected = 1, kNotDue = 2 };

    explicit DayRewardItem(gui::Root* root) : RewardCell(root, "rewardItem") {}

    bool init() override;

    void setItem(const std::string& key);
    /// Another state leaves the cell as it was.
    void setItemState(int state);
    /// One or two digits; any other number shows 99.
    void setDay(int day);
    /// The picture of a digit, 0 for anything else.
    static std::string getNumFrame(int digit);
};
