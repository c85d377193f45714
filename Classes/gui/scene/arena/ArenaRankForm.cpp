/*
 * Pages through the arena's ranking while holding cards for at most three pages. m_currentPage
 * counts pages of the whole ranking, whereas the page view counts only those it holds, and
 * resetPageView() and onChangePage() translate between the two. Each page turn or new ranking
 * rebuilds the cards.
 */
#include "Classes/gui/scene/arena/ArenaRankForm.h"

#include "Classes/entity/Arena.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/arena/PlayerRankItem.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

namespace {

constexpr Size kHeaderSize{918, 90};
constexpr float kHeaderY = 535;
constexpr float kListHeight = 468;

}  // namespace

bool ArenaRankForm::init() {
    if (!ArenaBaseForm::init()) return false;
    listen(GBE_ARENA_RANK_LIST, &ArenaRankForm::onGetPlayerList);
    auto* header = addPanel(m_board, "all_di3_", kCornerEdgeAndCentre, kHeaderSize,
                            at(m_board, 0.5f, 0).offset(0, kHeaderY));
    addImage(header, "pk_tiaofu.png", centreOf(header));
    addText(header, tr("battle14"), "white_1", centreOf(header));
    buildList(kListHeight);
    m_pageView->bindEvtChangePage(this, &ArenaRankForm::onChangePage);
    // The ranking of an earlier visit shows until the new one arrives.
    onGetPlayerList();
    return true;
}

void ArenaRankForm::entry() {
    ArenaBaseForm::entry();
    arena().getRankList();
}

void ArenaRankForm::openOtherBoard() {
    ui().showArenaFightForm();
}

void ArenaRankForm::onGetPlayerList() {
    // Back to the top, since a new ranking may be too short for the page shown before.
    m_currentPage = 0;
    resetPageView();
}

// The ranking can be long, so only the current page and its neighbours have cards.
void ArenaRankForm::resetPageView() {
    const auto& roles = arena().m_rankList;
    const int firstPage = std::max(m_currentPage - 1, 0);
    // On page 3 the cards run from index 10 up to 25 or the end of the ranking; on page 0 from 0
    // up to 10. An empty ranking gives no cards.
    const int end = std::min((m_currentPage + 2) * kCardsPerPage, static_cast<int>(roles.size()));
    std::vector<Widget*> cards;
    for (int index = firstPage * kCardsPerPage; index < end; ++index) {
        auto* card = createInst<PlayerRankItem>(getRoot(), roles[index].get());
        card->bindEvtActorInfo(this, &ArenaRankForm::onActorInfoAsked);
        cards.push_back(card);
    }
    m_pageView->setItems(cards);
    // The current page is second in the view, except on page 0, where nothing precedes it.
    m_pageView->gotoPage(m_currentPage - firstPage);
}

void ArenaRankForm::onChangePage() {
    // The view stood on the current page, so its page 0 now means one back and a later one means
    // one forward: from page 3, with pages 2 to 4 held, view page 2 leads to page 4.
    m_currentPage += m_pageView->getCurPage() == 0 ? -1 : 1;
    resetPageView();
}
