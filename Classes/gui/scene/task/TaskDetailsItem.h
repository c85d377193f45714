// The chosen task of the task list: its goal, description and rewards, and the buttons that the list binds.
#pragma once

#include <array>
#include <vector>

#include "tarsex/tarsex_gui/controls/Button.h"

class FontText;
class TasdkRewardItem;

class TaskDetailsItem : public gui::Widget {
public:
    using Widget::Widget;

    bool init() override;

    /// An empty id says that there is no task.
    void setItem(const std::string& taskID);

    gui::Button* goBtn() const { return m_goBtn; }
    gui::Button* getRewardBtn() const { return m_getRewardBtn; }
    gui::Button* giveUpBtn() const { return m_giveUpBtn; }

    /// In the scene's points, each of what the player reads and taps here that shows: the goal with its Go,
    /// the description, the rewards and the buttons below them.
    std::vector<engine::Rect> partsShown() const;

private:
    struct CurrencySlot {
        Widget* icon;
        FontText* amount;
    };

    void buildTexts();
    void buildRewards();
    void buildButtons();

    void showGoal(bool complete);
    void showButtons(bool complete);
    void showCurrencies();
    void showItems();

    std::string m_taskID;
    Widget* m_sheet = nullptr;  ///< Holds all that is hidden while there is no task.
    FontText* m_noTaskText = nullptr;
    FontText* m_goalText = nullptr;
    FontText* m_progressText = nullptr;
    FontText* m_detailText = nullptr;
    std::array<CurrencySlot, 3> m_currencySlots{};
    std::array<TasdkRewardItem*, 2> m_rewardCells{};
    Widget* m_completeImg = nullptr;
    gui::Button* m_goBtn = nullptr;
    gui::Button* m_getRewardBtn = nullptr;
    gui::Button* m_giveUpBtn = nullptr;
};
