// The friends screen: captains to befriend, found by name or offered by the server; the requests received,
// to agree to or refuse; and the player's own, to withdraw. One list at a time, five cards a page.
#pragma once

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/WoodForm.h"
#include "Classes/gui/scene/friends/FriendItem.h"
#include "engine/input/EditBox.h"

class AskButton;
class GBEventArg;

namespace gui {
class PageView;
}

class FriendForm : public WoodForm, public KeepsTipsClear {
public:
    FriendForm(gui::Root* root, eItemType itemType) : WoodForm(root), m_itemType(itemType) {}

    bool init() override;
    /// Asks for the list that is shown once the board has come down.
    void entry() override;

    /// Builds the shown list, the tabs and their counts afresh from the player's friend list.
    void update();
    /// A reply has brought the lists as the server has them.
    void onListsCame();
    using Widget::update;
    /// The tip that explains a refusal of the server.
    static void showResult(int code);

    eItemType itemType() const { return m_itemType; }

    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) override;
    engine::Rect tipsStandAbove() const override { return {}; }
    /// The row above the cards: the search field, its button and the count of friends on the page that adds
    /// them, a line of words on the others. Tips stand above it, or below it where no card is shown.
    engine::Rect tipsStandOffRow() const override;

private:
    void buildTabs();
    void buildTopPanel();
    void showTabs(const char* add, const char* ask, const char* mine);

    void onAddFriendBtnClicked();
    void onNeedAskBtnClicked();
    void onMyInviteBtnClicked();
    void onSearchBtnClicked();

    /// The friends' lesson: a hand on a captain's Add, and once the request is sent, the way out.
    void guideLesson();

    void onResult(const GBEventArg& arg);
    void onActorInfoAsked(BaseObject* sender, const vek::EventArg& arg);
    void onActorInfo(const GBEventArg& arg);

    gui::Widget* m_topPanel = nullptr;
    gui::Widget* m_listPanel = nullptr;
    gui::Button* m_addFriendTab = nullptr;
    AskButton* m_needAskTab = nullptr;
    AskButton* m_myInviteTab = nullptr;
    gui::PageView* m_pageView = nullptr;
    FontText* m_emptyText = nullptr;
    engine::EditBox* m_searchBox = nullptr;
    gui::Button* m_searchButton = nullptr;
    FontText* m_friendCountText = nullptr;
    FontText* m_needAskText = nullptr;
    FontText* m_myInviteText = nullptr;
    eItemType m_itemType;
    bool m_askedInfo = false;  ///< the details on their way are this screen's
    bool m_hasArrived = false;
    /// A list was asked for and has not come: the screen neither says that it is empty nor lets the lesson
    /// give up on it. Every opening asks for one.
    bool m_listAwaited = true;
    TutorialGuide m_guide;
};
