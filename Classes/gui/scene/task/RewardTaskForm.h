// The bounty board: the four tasks that the server offers, until it changes them or the player asks it to.
#pragma once

#include <json/forwards.h>

#include <vector>

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/form/WoodForm.h"

class FontText;
class RewardTaskItem;

class RewardTaskForm : public WoodForm, public KeepsTipsClear {
public:
    using WoodForm::WoodForm;

    bool init() override;
    /// Asks for the offer, also on the way back from another screen.
    void onEnter() override;
    /// The tips of an accepted bounty stand above the slots' buttons, so that the next can be taken at once.
    engine::Rect tipsStandAbove() const override;

private:
    static constexpr int kNoOfferYet = -1;

    void buildTitleRow();
    void buildFootRow();
    void buildSlots();

    void onRewardList(const Json::Value& reply);
    void updateTime();
    void renewRefreshButton();
    void showCompletionsLeft();

    void onRefreshClicked();
    void onAddClicked();
    void onComeClicked(const RewardTaskItem& slot);

    void onAddTaskTime(const Json::Value& reply);
    void onUpdateCompletetTimes(const Json::Value& reply);
    void acceptTask(engine::Object* slot);

    std::vector<RewardTaskItem*> m_slots;
    FontText* m_completionsLbl = nullptr;
    FontText* m_countdownLbl = nullptr;
    gui::Button* m_refreshBtn = nullptr;
    FontText* m_refreshLbl = nullptr;

    int m_freeRefreshes = kNoOfferYet;
    int m_secondsToChange = 0;
    /// A task of the best quality waits to be accepted, so a refresh asks first.
    bool m_hasOrangeOffer = false;
};
