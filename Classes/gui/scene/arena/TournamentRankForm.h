// Shows the day's reward for the player's arena rank. GBE_ARENA_REWARD fills it just after it has opened.
#pragma once

#include "tarsex/tarsex_gui/forms/Form.h"

class GBEventArg;

class TournamentRankForm : public gui::Form {
public:
    using Form::Form;

    bool init() override;

private:
    void onRankReward(const GBEventArg& arg);
    void onCloseClicked(BaseObject* sender, const vek::EventArg& arg);

    Widget* m_rewardPanel = nullptr;
    Widget* m_rewardIcon = nullptr;
};
