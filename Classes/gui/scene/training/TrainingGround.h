// What the training ground and the sea trials share: the slot counter and its purchase, the page of
// cards with its arrows, the panel of the four training modes, and the checks before a training starts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/GBEventID.h"
#include "Classes/gui/form/WoodForm.h"

class ConfigDataCenter;
class FontText;
class JsonRecord;
class TraineeCard;
class TrainingItem;

namespace gui {
class PageView;
class SpliceImageWith3;
}  // namespace gui

class TrainingGround : public WoodForm {
public:
    static constexpr int kModeCount = 4;

    struct Parts : FrameParts {
        FontText* slotLabel;
        gui::Image* slotCountBack;
        FontText* slotCountText;
        gui::Button* extendBtn;
        gui::Widget* moneyBar;
        gui::Button* switchBtn;  ///< to the other ground; the training ground has none
        gui::PageView* pageView;
        gui::Image* prevArrow;
        gui::Image* nextArrow;
        gui::SpliceImageWith3* strip;
    };
    using Layer = LayoutAdapter<Parts>;
    void layout(Layer& layer) const { layer.fit(m_parts); }

    /// Redraws the slot counter, the cards and the mode panel. A countdown that runs out while the cards are
    /// refreshed asks for another refresh, which follows this one.
    void update();
    using WoodForm::update;

    /// What tells the two grounds apart.
    struct Look {
        const char* title;
        const char* slotLabelKey;
        const char* pageBack;
        const char* resultHeading;
        const char* startPicture;     ///< when the mode's item is held
        const char* buyStartPicture;  ///< when it must be bought with gold
        const char* plainNameKey;
        const char* plainDesKey;
        std::array<const char*, kModeCount> modes;
        const char* slotOffer;
        const char* slotLimit;
        const char* slotCharge;
        const char* slotAdded;
        const char* allBusyAtLimit;
        const char* allBusyOffer;
        const char* levelCapped;
        const char* littleExp;
        /// Shown when a training was accelerated; null for none.
        const char* speedUpTip;
        /// Whether a slot bought from the start button's offer starts the training when it arrives.
        bool startsAfterPurchase;
        GBEVENT_ID startedEvent;
        GBEVENT_ID slotAddedEvent;
        GBEVENT_ID speedUpEvent;
        GBEVENT_ID refusedEvent;
        GBEVENT_ID infoEvent;
        /// The experience table of the levels, and its column.
        const Json::Value& (ConfigDataCenter::*levelExpTable)() const;
        const char* levelExpColumn;
        /// The tips after a training: when the trainee stayed at its level, and when it rose.
        const char* trainedTip;
        const char* levelledUpTip;
    };

    const std::string& selectedMode() const { return m_selectedMode; }
    const std::string& selectedID() const { return m_selectedID; }

protected:
    TrainingGround(gui::Root* root, const Look& look) : WoodForm(root), m_look(look) {}

    bool init() override;
    void Exit() override;

    // What each ground fills in.
    virtual gui::Widget* makeMoneyBar() = 0;
    virtual gui::Button* makeSwitchBtn() { return nullptr; }
    virtual std::vector<TraineeCard*> makeCards() = 0;
    /// The chosen trainee, or null.
    virtual JsonRecord* selectedTrainee() const = 0;
    virtual bool canTrain() const = 0;
    virtual int coinCost() const = 0;
    /// The experience that the chosen trainee would earn in the chosen mode, as the check before a start
    /// counts it.
    virtual int expectedGain() const { return 0; }
    /// The same as the panel shows it; 0 shows nothing.
    virtual int shownGain() const { return expectedGain(); }
    virtual int levelCap() const = 0;
    /// The bar that a trainee at the cap fills: with less than 2 to go it may not train.
    virtual int maxExpAtCap(const JsonRecord& trainee) const = 0;
    virtual void sendTraining(float effect) = 0;
    /// The style of the trained one's name in the tip of what it earned.
    virtual std::string nameStyle(const JsonRecord&) const { return "white_1"; }
    /// The training slots of the trainees' owner.
    struct Slots {
        int inUse;
        int owned;
        int price;
        int limit;
    };
    virtual Slots slots() const = 0;
    virtual void buySlot() = 0;
    /// Stores when the cards last counted, on every way out.
    virtual void stampCountdowns() = 0;

    /// The card of a click on its picture.
    void onPersonBtnClicked(BaseObject* sender, const vek::EventArg&);
    void onTrainingTimeEnd() { update(); }
    /// Leaves for the other ground.
    void switchTo(void (*open)());

    Parts m_parts{};
    FontText* m_pModeNameText = nullptr;
    FontText* m_pModeTimeText = nullptr;
    FontText* m_pModeDesText = nullptr;
    std::array<TrainingItem*, kModeCount> m_modeItems{};
    FontText* m_pCoinText = nullptr;
    FontText* m_pExpText = nullptr;
    gui::Button* m_pTrainingBtn = nullptr;
    FontText* m_pPriceText = nullptr;
    std::string m_selectedMode;
    std::string m_selectedID;
    TraineeCard* m_pSelectedItem = nullptr;

private:
    void buildTopRow();
    void buildPages();
    void buildModePanel();
    void buildResultPanel(gui::Widget* modePanel);
    void initAdv();

    /// The experience of the levels from `level` up to the cap.
    int expToCap(int level) const;
    void updateCount();
    void updateAdv();
    void updateAttr();
    std::vector<TraineeCard*> cards() const;

    void onItemBtnClicked(BaseObject* sender, const vek::EventArg&);
    void onPersonBackMoved();
    void onExtendBtnClicked();
    void confirmSlot();
    void onTrainingBtnClick();
    void startTraining();
    void trainingCB();
    /// After a training has started: the card's effect and the tip of what it earned.
    void announceResult();
    void addTrainingCB();
    void upSpeedCB();

    const Look& m_look;
    bool m_trainAfterExtend = false;
    bool m_updating = false;
    bool m_updateAgain = false;
};
