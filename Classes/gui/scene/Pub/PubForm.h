// The pub: a background that slides down from the top, three candidates side by side, and under them the
// fast, senior and normal refresh. Candidates are recruited from their cards or their adventurer cards.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/LayoutAdapter.h"
#include "Classes/gui/TutorialGuide.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class FontText;
class GBEventArg;
class PartnerItem;
class RecruitableAdventurer;
class TextImage;

namespace gui {
class Button;
class GoldAndSilverBar;
class PrestigeBar;
class Image;
class Label;
}  // namespace gui

class PubForm : public gui::Form, public KeepsTipsClear {
public:
    static constexpr int kCards = 3;

    struct Parts {
        gui::Image* backImage;
        gui::GoldAndSilverBar* moneyBar;
        /// What the heroes are paid in.
        gui::PrestigeBar* prestigeBar;
        TextImage* refreshCouponCount;
        TextImage* seniorCouponCount;
        gui::Label* topBarLabel;
        gui::Button* exitBtn;
        std::array<PartnerItem*, kCards> cards;
        gui::Image* reputeIcon;
        gui::Image* reputePlate;
        gui::Image* beerImage;
        gui::Button* refreshBtn;
        FontText* refreshCostText;
        gui::Image* lockImage;
        gui::Label* item1Label;
        gui::Label* item2Label;
    };
    using Layer = LayoutAdapter<Parts>;

    explicit PubForm(gui::Root* root);
    ~PubForm() override;

    bool init() override;
    void onActive(void* data) override;
    void layout(Layer& layer) const;
    /// The cards' names, occupations, attributes and prices, and their Recruit buttons.
    engine::Rect tipsStandAbove() const override;

    /// Slides the panel in; `entry` follows.
    void downAction();
    /// Slides it out; `Exit` follows.
    void upAction();

    /// What tells the normal refresh from the senior one.
    struct RefreshKind;

protected:
    void onEnter() override;

private:
    void buildCouponCounters();
    void buildButtons();

    void entry();
    void Exit();
    void onExitBtnClicked();
    void onPubInfo();
    /// Hides the cards, then shows each of the player's candidates on the card of its "idx". Whether a card
    /// takes clicks is left as it is: the tutorial switches cards off, and only the end of a fast refresh or
    /// a new form switches them on again.
    void fillCards();
    void showCandidates();
    /// Side by side, names read best at one size: the smallest that one of them needs.
    void evenNames();
    PartnerItem* cardOf(const RecruitableAdventurer& candidate) const;

    // Normal and senior refresh.
    void onRefreshClicked();
    void onSeniorClicked();
    void askForRefresh(const RefreshKind& kind);
    /// Whether the wine cards held, or the gold for those that are missing, pay for a senior refresh.
    static bool canPaySeniorRefresh();
    void onConfirmClick();
    void refresh();
    void sendRefresh(const RefreshKind& kind);
    void onUpdateRefreshBtn();
    void onUpdateSeniorBtn();
    void showCost(const RefreshKind& kind);
    /// Grey while the refreshes are locked or busy, white and yellow otherwise.
    void greyRefreshButtons(bool grey);

    // The VIP's fast refresh.
    void onFaskRefreshClicked();
    void onFastRefresh();
    void onRealFastRefresh();
    void setFastUpdate();
    Json::Value getRandObject() const;
    void rollCards();
    void onFastUpdate(const GBEventArg& arg);
    void endUpdate();
    void onEndUpdate();
    void onRetryOffered();
    /// The roll stops, and the cards and buttons come back.
    void stopRoll();

    // After a pub reply.
    void onRefreshRepute(const GBEventArg& arg);
    void getPubRepute();
    void getPointMessage();
    void crownCartoonAction();

    // Recruiting.
    void onRecurited(const GBEventArg& arg);
    void onTeammate(const GBEventArg& arg);
    void getBetterAdv();
    void goToWarehouse();

    // The tutorial.
    void onNewbieTask();
    /// Lifts the exit with the bubble `textKey` and moves the lesson on.
    void pointAtExit(const std::string& textKey);
    /// The senior lesson's hero joined while its reply was lost: the pub shows no card to point at.
    bool isLessonHeroRecruited() const;
    void pointAtPortrait();
    void pointAtRecruitButton();

    Parts m_parts{};
    int lastFameValue = 0;
    gui::Button* fastRefreshBtn = nullptr;
    gui::Button* seniorBtn = nullptr;
    FontText* seniorCostText = nullptr;
    gui::Image* seniorCostImg = nullptr;
    gui::Image* refreshCostImg = nullptr;
    gui::Image* beerOverlayImage = nullptr;
    TutorialGuide m_guide;
    int fastMoney = 0;
    int fastUsedItems = 0;
    int fastSpendMoney = 0;
    bool seniorRefresh = false;
    /// Whether the fast refresh is waiting for its reply.
    bool m_fastPending = false;
    /// The list that the first visit asks for has not come yet.
    bool m_listPending = false;
    /// Whether the cards show made-up offers.
    bool m_rolling = false;
    /// The made-up offers that the cards show while the fast refresh rolls, by card.
    std::array<std::unique_ptr<RecruitableAdventurer>, kCards> m_rolled;
};
