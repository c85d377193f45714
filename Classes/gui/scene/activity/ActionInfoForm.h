// The screen of a timed fight, the demon lord's or the bandits': what is left of the foe, the attempts left,
// the prices of more attempts and of inspiring the crew, the day's windows or the countdown of the open one,
// and the fight or the reward button. It opens on the server's reply, never by itself.
#pragma once

#include <json/value.h>

#include <string>

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/form/ChainWoodForm.h"
#include "tarsex/tarsex_gui/common/UILayout.h"

class FontText;
class GBEventArg;

class ActionInfoForm : public ChainWoodForm, public KeepsTipsClear {
public:
    explicit ActionInfoForm(gui::Root* root);

    bool init() override;

    /// Fills the screen from "showDevils" or "showRogue", and starts the demon lord's countdown.
    void setValue(const Json::Value& reply);

    bool isThief() const { return m_isThief; }
    /// The tip of an inspired crew, or of attempts bought, stands above the Fight button, which the player
    /// taps next.
    engine::Rect tipsStandAbove() const override;

private:
    void buildPanel(gui::Widget* panel);
    FontText* addPriceRow(gui::Widget* panel, float height, int captionSize, gui::Button*& button,
                          const char* picture, void (ActionInfoForm::*onClick)());

    void setTimeText(bool finished);
    void tick(float);
    void updateTime();
    void showCount(int count);
    void addGlow();

    void onFightClicked();
    void onPurchaseClicked();
    void onInspireClicked();
    void onActionInfo(BaseObject* sender, const vek::EventArg& arg);

    void onPurchase(const GBEventArg& arg);
    void onInspire(const GBEventArg& arg);
    void onFight(const GBEventArg& arg);
    void onActionFinish();
    void onActionDReward();

    bool m_isThief;
    gui::UILayout m_uiElements;
    FontText* m_titleText = nullptr;
    FontText* m_upText = nullptr;
    FontText* m_downText = nullptr;
    FontText* m_countText = nullptr;
    FontText* m_buyPriceText = nullptr;
    FontText* m_inspirePriceText = nullptr;
    gui::Button* m_buyBtn = nullptr;
    gui::Button* m_inspireBtn = nullptr;
    gui::Button* m_fightBtn = nullptr;
    gui::Button* m_rewardBtn = nullptr;

    int m_buyPrice = 0;
    int m_inspirePrice = 0;
    /// The demon lord's window is over, or has not begun. The bandits can always be hunted.
    bool m_finished = false;
    std::string m_timeDes1;
    std::string m_timeDes2;
    int m_startTime1 = 0;
    int m_startTime2 = 0;
    int m_lastTime = 0;
};
