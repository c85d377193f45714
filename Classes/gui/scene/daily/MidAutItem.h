// A gift bag of the festival: its title, amount and icon, which opens a look inside, and whether it is ready.
#pragma once

#include "Classes/gui/scene/daily/RewardCell.h"

class MidAutItem : public RewardCell {
public:
    /// The states of "giftBagStatus".
    enum State { kNotDue = 0, kReady = 1, kCollected = 2 };

    explicit MidAutItem(gui::Root* root) : RewardCell(root, "midAutItem") {}

    bool init() override;

    void setItem(const std::string& key);
    /// Another state leaves the cell as it was.
    void setItemState(int state);

private:
    void onItemBtnClicked();

    std::string m_itemId;
};
