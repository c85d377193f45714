// One of the bounty board's four slots: a task on offer, and the one button that moves it on.
#pragma once

#include <json/forwards.h>

#include "tarsex/tarsex_gui/controls/Button.h"

class FontText;

class RewardTaskItem : public gui::Widget {
public:
    /// Posted to the notification centre, with the slot, once the server has agreed.
    static constexpr char kAccepted[] = "accepttask";
    static constexpr char kCompleted[] = "msgsettime";

    /// The "state" of an entry of the offer.
    enum OfferState : int { OFFERED = 0, ACCEPTED = 1, DONE = 2 };

    using Widget::Widget;

    bool init() override;

    /// Shows an entry of the offer, and stops waiting for replies about the last one.
    void setValue(const Json::Value& entry);

    const std::string& taskID() const { return m_taskID; }
    gui::Button* goBtn() const { return m_goBtn; }
    /// Where the slot's Accept, Complete and Claim buttons take turns.
    engine::Rect actionBox() const;

private:
    void buildButtons();
    void buildPoster();
    void onRewardBtnAction();

    void showPoster();
    void showPicture();
    void showState(int state);
    void showDescription(int progress);

    void onAcceptClicked();
    void onAccetpTask(const Json::Value& reply);
    void onRewardClicked();
    void onCompleteClicked();
    void awaitCompletion();
    void onCompleteTask();
    void announceCompletion() const;
    void stopWaiting();

    std::string m_offerNumber;
    std::string m_taskID;

    FontText* m_description = nullptr;
    gui::Button* m_acceptBtn = nullptr;
    gui::Button* m_quickBtn = nullptr;
    gui::Button* m_rewardBtn = nullptr;
    FontText* m_priceLbl = nullptr;
    Widget* m_completedMark = nullptr;

    Widget* m_poster = nullptr;  ///< Holds the following, and is hidden until the first offer.
    Widget* m_picture = nullptr;
    FontText* m_nameLbl = nullptr;
    FontText* m_expLbl = nullptr;
    FontText* m_prestigeLbl = nullptr;
    gui::Button* m_goBtn = nullptr;
};
