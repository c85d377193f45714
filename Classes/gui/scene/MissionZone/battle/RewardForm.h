// Lists the silver, gold, prestige and items of a reply. `UIFactory::showRewardForm` opens it.
#pragma once

#include <json/value.h>

#include "tarsex/tarsex_gui/forms/Form.h"

namespace gui {
class ScrollView;
}

/// After a battle, whose reply has "win", a tap closes the battle's screen and fires
/// GBE_BATTLE_WIN_CONFIRMED. Otherwise it closes the form alone.
class RewardForm : public gui::Form {
public:
    RewardForm(gui::Root* root, Json::Value reply) : Form(root), m_rewardReply(std::move(reply)) {}

    bool init() override;
    void onCreate() override;

private:
    bool followsBattle() const;
    void onConfirmBtnClicked(BaseObject* sender, const vek::EventArg& arg);

    gui::ScrollView* m_rewardList = nullptr;
    Json::Value m_rewardReply;
};
