// What the arena's two boards share: the fights left, the prestige, the button between them and a row of
// cards.
#pragma once

#include "Classes/gui/form/WoodForm.h"

class Arena;
class GBEventArg;

namespace gui {
class AddNumBtn;
class PageView;
}  // namespace gui

class ArenaBaseForm : public WoodForm {
public:
    using WoodForm::WoodForm;

    bool init() override;

protected:
    static constexpr int kCardsPerPage = 5;

    static Arena& arena();

    virtual void openOtherBoard() = 0;

    /// Adds `m_pageView` in its frame.
    void buildList(float height);
    void showFightsLeft();
    /// Bound to each card's portrait.
    void onActorInfoAsked(BaseObject* sender, const vek::EventArg&);

    gui::Button* m_toggleButton = nullptr;
    gui::PageView* m_pageView = nullptr;

private:
    void onAddFightTime();
    void onActorInfo(const GBEventArg& arg);
    void onToggleBtnClick(BaseObject* sender, const vek::EventArg& arg);

    gui::AddNumBtn* m_fightTimesButton = nullptr;
    bool m_askedInfo = false;  ///< From a tap on a portrait until the card's reply or its failure.
};
