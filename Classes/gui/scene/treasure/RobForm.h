// Robbing a treasure piece: the pieces of every set held, a page each; the players who hold the chosen piece,
// found by a search; robbing one of them through a sea battle; and buying rob times.
#pragma once

#include <string>
#include <vector>

#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/WoodForm.h"
#include "engine/base/Callback.h"

class FontText;
class GBEventArg;
class PreyItem;
class TreasureItem;

namespace gui {
class PageView;
class ScrollView;
}  // namespace gui

class RobForm : public WoodForm {
public:
    struct Parts : FrameParts {
        FontText* titleText = nullptr;
        Widget* powerBar = nullptr;
        FontText* robTimesLabel = nullptr;
        Widget* robTimesBar = nullptr;
        Widget* pieceBar = nullptr;
        Widget* preyPanel = nullptr;
        gui::PageView* pieceView = nullptr;
        Widget* addBtn = nullptr;
    };
    using Layer = LayoutAdapter<Parts>;

    RobForm(gui::Root* root, std::string treasureId);

    bool init() override;
    void layout(Layer& layer) const { layer.fit(m_parts); }

    void onActive(void* data) override;
    void entry() override;

    /// Searches the holders of the chosen piece.
    void sendFind();

    std::vector<PreyItem*> cards() const;

private:
    static constexpr int kSlotCount = 7;

    void buildWidgets();
    void buildPieceRow();
    void showArrows();

    /// Rebuilds the holder cards from the last search.
    void refresh();
    void guideToFirstCard();

    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) override;
    void onTreasureBtnClicked(BaseObject* sender, const vek::EventArg&);
    void onIconClicked(BaseObject* sender, const vek::EventArg&);
    void onRobBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onRobConfirm();
    /// The lesson's step moves past the holder pointed at, whose hand goes.
    void beginLessonsRob();
    void onAddRobTime();
    void buyRobTimes(int count);
    void onRobTimeSent();
    /// Ends the wait that onRobTimeSent began, when the purchase is over, bought or not.
    engine::Callback<> robTimeEnded();
    void rob(const std::string& holderId);

    void buyRobTimeSucc();
    void onRobTreasureSucc(const GBEventArg& arg);
    void onActorInfo(const GBEventArg& arg);

    void showRobTimes();

    Parts m_parts{};
    FontText* m_robTimesText = nullptr;
    gui::Image* m_leftArrow = nullptr;
    gui::Image* m_rightArrow = nullptr;
    gui::ScrollView* m_preyView = nullptr;
    FontText* m_hintText = nullptr;

    std::string m_treasureId;
    /// The holder whose rob waits for "showroom11" to be answered. A card would not do: a search may
    /// replace the cards meanwhile.
    std::string m_robTargetId;
    bool m_requestPending = false;
    bool m_askedRob = false;      ///< From a rob until its reply or its failure.
    bool m_askedInfo = false;     ///< From a tap on a holder until the card's reply or its failure.
    bool m_askedRobTime = false;  ///< From a purchase of rob times until its reply or its failure.
    TutorialGuide m_guide;
};
