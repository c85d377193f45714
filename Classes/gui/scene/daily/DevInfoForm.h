// The information board of the demon lord and of the bandits: the boss, the rules and the rewards.
#pragma once

#include "Classes/gui/form/ChainWoodForm.h"

class DevInfoForm : public ChainWoodForm {
public:
    enum Kind { kDemonLord = 0, kBandits = 1 };

    explicit DevInfoForm(gui::Root* root);

    bool init() override;

    /// Hit points as shown: above 100000 in ten thousands, with their unit.
    static std::string hitPointsText(int hitPoints);

private:
    void buildBoss(gui::Widget* inner);
    void buildRules(gui::Widget* inner, const Json::Value& entry);
    void onAction(BaseObject* sender, const vek::EventArg& arg);

    int m_activityKind = kDemonLord;
};
