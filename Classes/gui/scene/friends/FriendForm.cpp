/*
 * Runs the friends screen, whose three tabs show people to add, requests received and requests
 * sent. A tab or the search normally marks a list as awaited and sends a request; the reply's
 * event leads to onListsCame, which drops the mark and has update rebuild the cards from the
 * player's FriendList. m_itemType decides which list, texts and tab pictures are shown. The
 * friends' lesson is looked at again after each rebuild, because its pointing hand needs a card
 * that exists.
 */
#include "Classes/gui/scene/friends/FriendForm.h"

#include <algorithm>
#include <string_view>

#include "Classes/entity/Friend.h"
#include "Classes/entity/FriendList.h"
#include "Classes/entity/TaskList.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/friends/AskButton.h"
#include "Classes/gui/widget/InputBox.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

namespace {

constexpr Size kTopPanelSize{918, 98};
constexpr float kTopPanelY = 0.81f;
constexpr Size kListPanelSize{930, 410};
constexpr float kListPanelY = 0.41f;
constexpr Vec2 kNote{38, 34};
constexpr float kTabsLeft = 38;
constexpr float kTabsY = 600;
constexpr float kTabGap = 20;
constexpr Vec2 kSearchButton{600, 47};
constexpr Vec2 kSearchBox{268, 49};
constexpr float kTopTextsY = 49;
constexpr float kTopTextsInset = 38;
constexpr int kSearchFontSize = 24;
constexpr int kCardsOnAPage = 5;
constexpr Size kPageSize{890, 400};
constexpr int kFindFailCodes = 9;

// The friends' lesson. The harbour's Find opens this screen at the first step; its task is done by a request.
constexpr char kFriendsLesson[] = "quest_lv_16";
constexpr int kStepSendRequest = 426;
constexpr int kStepRequestPointed = 427;
constexpr int kStepLeave = 428;
constexpr int kStepLeft = 429;

// The requests that bring this screen a list.
constexpr std::string_view kListCommands[] = {"openAddFriendUI", "findFriends", "getInviteList",
                                              "getRequestList"};

FriendList& friendList() {
    return *thePlayer().m_friendList;
}

}  // namespace

engine::Rect FriendForm::tipsStandOffRow() const {
    return m_topPanel->boundingBoxToScene();
}

bool FriendForm::init() {
    if (!WoodForm::init()) return false;
    m_titleImg->setVisible(false);
    m_topPanel =
        addPanel(m_board, "all_di3_", kCornerEdgeAndCentre, kTopPanelSize, at(m_board, 0.5f, kTopPanelY));
    m_listPanel = addPanel(m_board, "all_di6_", kAllPieces, kListPanelSize, at(m_board, 0.5f, kListPanelY));
    addText(m_board, tr("item407"), {"white_2", 24}, at(kNote).anchor(kLeft));
    buildTabs();
    buildTopPanel();
    m_pageView = add<gui::PageView>(m_listPanel, centreOf(m_listPanel), gui::PictureSource{}, kCardsOnAPage,
                                    1, kPageSize.width, kPageSize.height, 0, 0);
    m_pageView->m_itemOffset = {};
    m_emptyText = addText(m_listPanel, tr("item411"), {"brown_1", 32}, centreOf(m_listPanel).hidden());
    // Needs the tabs, top panel, page view and empty note built above. It draws what the lists
    // already hold; entry asks for fresh ones.
    update();

    listen(GBE_FIND_FRIENDS_OPENED, &FriendForm::onListsCame);
    listen(GBE_FRIENDS_SEARCHED, &FriendForm::onResult);
    listen(GBE_FRIEND_ADDED, &FriendForm::onResult);
    listen(GBE_FRIEND_DELETED, &FriendForm::onResult);
    listen(GBE_INVITE_AGREED, &FriendForm::onResult);
    listen(GBE_INVITE_DISAGREED, &FriendForm::onListsCame);  // a refusal needs no explaining
    listen(GBE_INVITE_CANCELLED, &FriendForm::onResult);
    listen(GBE_ACTOR_INFO, &FriendForm::onActorInfo);
    // A list that could not be had is not awaited any more: the screen shows what it holds, as it did before
    // asking, whichever box told of the failure.
    listen(GBE_COMMAND_FAILED, [this](const GBEventArg& failed) {
        // The event carries the name of the failed command. Failures of other commands, or one
        // that comes while no list is awaited, leave the screen alone.
        const std::string command = failed.as<std::string>();
        if (m_listAwaited && std::ranges::find(kListCommands, command) != std::end(kListCommands))
            onListsCame();
    });
    listen(GBE_RECEIVE_LIST, &FriendForm::onListsCame);
    listen(GBE_INVITE_LIST, &FriendForm::onListsCame);
    // A chat reply may bring new lists, and the cards must not outlive the records that they show.
    listen(GBE_FRIEND_LIST_CHANGED, &FriendForm::onListsCame);
    return true;
}

void FriendForm::buildTabs() {
    m_addFriendTab = addButton(m_board, "friend_tianjiahaoyou.png", at(kTabsLeft, kTabsY).anchor(kLeft).z(3),
                               this, &FriendForm::onAddFriendBtnClicked);
    // Each tab starts where the one before ends, plus the gap: a first tab 150 wide puts the
    // second at 38 + 150 + 20 = 208. The falling z keeps an earlier tab above a later one should
    // they overlap.
    const float askX = kTabsLeft + m_addFriendTab->getWidth() + kTabGap;
    m_needAskTab = add<AskButton>(m_board, at(askX, kTabsY).anchor(kLeft).z(2), "friend_daihuishenqing.png");
    m_needAskTab->bindEvtClick(this, &FriendForm::onNeedAskBtnClicked);
    m_myInviteTab =
        add<AskButton>(m_board, at(askX + m_needAskTab->getWidth() + kTabGap, kTabsY).anchor(kLeft).z(1),
                       "friend_wodeshenqing.png");
    m_myInviteTab->bindEvtClick(this, &FriendForm::onMyInviteBtnClicked);
}

void FriendForm::buildTopPanel() {
    m_searchButton =
        addButton(m_topPanel, "friend_sousuo.png", at(kSearchButton), this, &FriendForm::onSearchBtnClicked);
    m_searchBox = addInputBox(m_topPanel, "friend_shurukuang.png", kSearchFontSize, at(kSearchBox));
    m_searchBox->setPlaceHolder(tr("item408"));
    const float right = m_topPanel->getWidth() - kTopTextsInset;
    m_friendCountText = addText(m_topPanel, tr("item409"), "white_4", at(right, kTopTextsY).anchor(kRight));
    // This note and the next share one place; update shows at most one of them, by the current
    // tab.
    m_needAskText =
        addText(m_topPanel, tr("item410"), "white_3", at(kTopTextsInset, kTopTextsY).anchor(kLeft));
    m_myInviteText =
        addText(m_topPanel, tr("item411"), "white_3", at(kTopTextsInset, kTopTextsY).anchor(kLeft));
}

void FriendForm::entry() {
    WoodForm::entry();
    // Set before guideLesson, which does nothing until the screen has arrived; the update in init
    // is therefore too early to start the lesson.
    m_hasArrived = true;
    guideLesson();
    switch (m_itemType) {
        case EITEM_ASK: return friendList().sendGetRecevieList();
        case EITEM_MY_REQUEST: return friendList().sendGetInviteList();
        case EITEM_ADD_FRIEND: return friendList().sendOpenFindFriends();
    }
}

void FriendForm::showTabs(const char* add, const char* ask, const char* mine) {
    m_addFriendTab->setPicture(add);
    m_needAskTab->setPicture(ask);
    m_myInviteTab->setPicture(mine);
}

void FriendForm::update() {
    // The cards are made anew, and the hand would stay on a button that has gone.
    m_guide.close();
    FriendList& lists = friendList();
    const FriendList::Friends* shown = nullptr;
    std::string emptyKey;
    m_searchBox->setVisible(m_itemType == EITEM_ADD_FRIEND);
    m_searchButton->setVisible(m_itemType == EITEM_ADD_FRIEND);
    m_friendCountText->setVisible(m_itemType == EITEM_ADD_FRIEND);
    m_needAskText->setVisible(m_itemType == EITEM_ASK);
    m_myInviteText->setVisible(m_itemType == EITEM_MY_REQUEST);
    switch (m_itemType) {
        case EITEM_ADD_FRIEND:
            showTabs("friend_jhtianjiahaoyou.png", "friend_daihuishenqing.png", "friend_wodeshenqing.png");
            shown = &lists.m_findFriends;
            m_friendCountText->setText(tr("item409") + std::to_string(lists.m_friends.size()) + "/" +
                                       std::to_string(thePlayer().m_friendMaxCount));
            emptyKey = "item413";
            break;
        case EITEM_ASK:
            showTabs("friend_tianjiahaoyou.png", "friend_jhdaihuishenqing.png", "friend_wodeshenqing.png");
            shown = &lists.m_recFriends;
            emptyKey = "item412";
            break;
        case EITEM_MY_REQUEST:
            showTabs("friend_tianjiahaoyou.png", "friend_daihuishenqing.png", "friend_jhwodeshenqing.png");
            shown = &lists.m_inviteFriends;
            emptyKey = "item412";
            break;
    }
    // Both counters are refreshed whichever tab is open, since a reply may have changed a list
    // that is not on view.
    m_needAskTab->setNum(static_cast<int>(lists.m_recFriends.size()));
    m_needAskTab->setNumVisible(!lists.m_recFriends.empty());
    m_myInviteTab->setNum(static_cast<int>(lists.m_inviteFriends.size()));
    m_myInviteTab->setNumVisible(!lists.m_inviteFriends.empty());

    gui::Container::Items cards;
    if (shown) {
        for (const auto& record : *shown) {
            auto* card = createInst<FriendItem>(getRoot(), record.get(), m_itemType);
            card->bindEvtActorInfo(this, &FriendForm::onActorInfoAsked);
            cards.push_back(card);
        }
    }
    // Read before the cards are moved into the page view; afterwards the local list can no longer
    // be relied on.
    const bool empty = cards.empty();
    // Back to the first page before the items change, so that the open page cannot lie past the
    // end of a shorter list.
    m_pageView->gotoPage(0);
    m_pageView->setItems(std::move(cards));
    // An empty list is called empty only once its answer is in: while a search is out the space
    // stays blank, and a reply with no one in it brings the note.
    const bool sayEmpty = empty && !m_listAwaited;
    m_emptyText->setText(sayEmpty ? tr(emptyKey) : "");
    m_emptyText->setVisible(sayEmpty);
    // Last, because it looks through the cards just handed to the page view.
    guideLesson();
}

void FriendForm::guideLesson() {
    // A board still coming down would leave a lifted button behind.
    if (!m_hasArrived || !tutorial::isAt({kStepSendRequest, kStepRequestPointed, kStepLeave})) return;
    // Checked before the tab and the list: once the task is done the hand goes to the exit from
    // any tab, and the step set here lets onExitBtnClicked end the lesson.
    if (thePlayer().m_taskList->getIsTaskCompelte(kFriendsLesson)) {
        m_guide.explain(m_exitBtn, "newbie1");
        return tutorial::setStep(kStepLeave);
    }
    // Requests are sent from the first tab only, and cards about to be replaced by an awaited list
    // are not worth pointing at. The reply's update comes back here.
    if (m_itemType != EITEM_ADD_FRIEND || m_listAwaited) return;
    const std::vector<FriendItem*> cards = m_pageView->itemsAs<FriendItem>();
    for (int index = 0; index < std::ssize(cards); ++index) {
        // Only cards on the open page can be pointed at: with five to a page, card 5 belongs to
        // the second page and is passed over while the first is open.
        if (m_pageView->getPageIdx(index) != m_pageView->getCurPage() || !cards[index]->mayBeAsked())
            continue;
        m_guide.point(cards[index]->askButton(), POINT_TOP);
        // This step is among those accepted at the top, so after a rebuild has closed the guide
        // the hand is put on a card again.
        return tutorial::setStep(kStepRequestPointed);
    }
    // A captain too young for friends refuses a request, and a hand on them would hold the player for good:
    // with nobody to ask on this page, the lesson waits for a later visit.
    m_guide.explain(m_exitBtn, "newbieLater");
}

void FriendForm::onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) {
    // The lesson moves on only from the leaving step. A player who goes earlier keeps the step,
    // and the lesson resumes on a later visit.
    if (tutorial::isAt(kStepLeave)) tutorial::setStep(kStepLeft);
    m_guide.close();
    WoodForm::onExitBtnClicked(sender, arg);
}

// Tabs and the search

void FriendForm::onAddFriendBtnClicked() {
    if (m_itemType == EITEM_ADD_FRIEND) return;
    m_itemType = EITEM_ADD_FRIEND;
    // People found before are shown at once without a request. Otherwise the new tab is drawn when
    // the answer comes, since update is not called on this path.
    if (friendList().m_findFriends.empty()) {
        m_listAwaited = true;
        return friendList().sendOpenFindFriends();
    }
    update();
}

// Unlike the first tab, this one asks on every click. Only the state changes here; the tab
// pictures and cards follow with the reply, or with the failure that the listener in init catches.
void FriendForm::onNeedAskBtnClicked() {
    m_itemType = EITEM_ASK;
    m_listAwaited = true;
    friendList().sendGetRecevieList();
}

void FriendForm::onMyInviteBtnClicked() {
    m_itemType = EITEM_MY_REQUEST;
    m_listAwaited = true;
    friendList().sendGetInviteList();
}

void FriendForm::onSearchBtnClicked() {
    const std::string name = m_searchBox->getText();
    m_listAwaited = true;
    // An empty name asks for the same list as opening the first tab does.
    if (name.empty()) return friendList().sendOpenFindFriends();
    friendList().sendSearchFriends(name);
}

// Replies

void FriendForm::showResult(int code) {
    // Codes 1 to 9 have tips, so 3 shows "friend3"; 0 or 10 passes without a word.
    if (code >= 1 && code <= kFindFailCodes) gui::showTipID("friend" + std::to_string(code));
}

void FriendForm::onListsCame() {
    // Cleared before update, which reads it for the empty note and, through guideLesson, for the
    // hand.
    m_listAwaited = false;
    update();
}

void FriendForm::onResult(const GBEventArg& arg) {
    // The cards are renewed whatever the code says, and the tip comes after them.
    onListsCame();
    showResult(arg.as<int>());
}

void FriendForm::onActorInfoAsked(BaseObject* sender, const vek::EventArg&) {
    auto* card = dynamic_cast<FriendItem*>(sender);
    if (!card) return;
    m_askedInfo = true;
    // The callback clears the flag even when no details came, so that a later reply to another
    // screen is not taken for this one's.
    thePlayer().currentTreasureList().requestActorInfo(card->rid(), {this, [this] { m_askedInfo = false; }});
}

/// Only the details this screen asked for: the chat and the reports ask for theirs too.
void FriendForm::onActorInfo(const GBEventArg& arg) {
    if (std::exchange(m_askedInfo, false)) ui().showActorInfo(arg.json());
}
