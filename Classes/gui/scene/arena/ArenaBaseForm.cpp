/*
 * Builds the parts common to both arena boards and handles their shared events. A derived form
 * runs this init() first, then calls buildList() with its own height and fills m_pageView with
 * cards whose portraits are bound to onActorInfoAsked(). The count of fights is read from the
 * shared Arena each time it is shown, and the toggle button closes this board and opens the one
 * that openOtherBoard() names.
 */
#include "Classes/gui/scene/arena/ArenaBaseForm.h"

#include <utility>

#include "Classes/entity/Arena.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/arena/PlayerBaseItem.h"
#include "Classes/gui/widget/AddNumBtn.h"
#include "Classes/gui/widget/PrestigeBar.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

namespace {

constexpr float kTitleRowY = 612;
constexpr Placement kTimesLabel = at(246, kTitleRowY);
constexpr Placement kTimesButton = at(361, kTitleRowY);
constexpr Placement kPrestigeBar = at(554, kTitleRowY);
constexpr Placement kToggleButton = at(728, kTitleRowY);

constexpr float kListFrameWidth = 926;
constexpr float kListFrameY = 15;
constexpr float kListWidth = 900;
constexpr int kRowGap = 22;
constexpr float kCardShift = -10;

}  // namespace

Arena& ArenaBaseForm::arena() {
    return *thePlayer().m_arena;
}

bool ArenaBaseForm::init() {
    // The base must succeed first, since everything below is placed on its m_board.
    if (!WoodForm::init()) return false;
    listen(GBE_ARENA_TIMES_ADDED, &ArenaBaseForm::onAddFightTime);
    listen(GBE_ACTOR_INFO, &ArenaBaseForm::onActorInfo);

    setTitleImg("pk_biaoti.png");
    addText(m_board, tr("battle13"), "white_2", kTimesLabel);
    m_fightTimesButton = add<gui::AddNumBtn>(m_board, kTimesButton);
    // Needs the button added just above, which it writes to.
    showFightsLeft();
    add<gui::PrestigeBar>(m_board, kPrestigeBar);
    m_toggleButton =
        addButton(m_board, "pk_tiaozhan1.png", kToggleButton, this, &ArenaBaseForm::onToggleBtnClick);
    return true;
}

// Must run before anything touches m_pageView, which stays null until then.
void ArenaBaseForm::buildList(float height) {
    auto* frame = addPanel(m_board, "all_di6_", kAllPieces, {kListFrameWidth, height},
                           at(m_board, 0.5f, 0).offset(0, kListFrameY).anchor(kBottom));
    m_pageView =
        add<gui::PageView>(frame, centreOf(frame), nullptr, kCardsPerPage, 1, kListWidth, height, 0, kRowGap);
    m_pageView->m_itemOffset.x = kCardShift;
}

void ArenaBaseForm::showFightsLeft() {
    m_fightTimesButton->setNum(arena().m_restArTimes);
}

void ArenaBaseForm::onAddFightTime() {
    gui::showTipID("showroom06");
    showFightsLeft();
}

void ArenaBaseForm::onActorInfoAsked(BaseObject* sender, const vek::EventArg&) {
    auto* card = dynamic_cast<PlayerBaseItem*>(sender);
    // A sender that is not a card has no role to ask about, so the tap is dropped.
    if (!card) return;
    // Raised before the request goes out, so that onActorInfo() recognises the reply; the callback
    // lowers it again, which keeps a failed request from claiming somebody else's later reply.
    m_askedInfo = true;
    thePlayer().currentTreasureList().requestActorInfo(card->roleId(),
                                                       {this, [this] { m_askedInfo = false; }});
}

// The screens below, such as the reports' or the friends', ask for cards too: the arena answers only its own.
void ArenaBaseForm::onActorInfo(const GBEventArg& arg) {
    // Reading and clearing in one step lets one reply through: after two quick taps the first
    // reply opens the info, and the second finds the flag down.
    if (std::exchange(m_askedInfo, false)) ui().showActorInfo(arg.json());
}

void ArenaBaseForm::onToggleBtnClick(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    getRoot()->deleteForm(this);
    openOtherBoard();
}
