/*
 * Shows the opponents the arena offers and starts a fight with the one chosen. entry() asks for
 * the list, and the reply event leads to onGetPlayerList(), which rebuilds the cards and the rank
 * figures. A tap on a card either starts the battle or, with no fights left, offers to buy one.
 */
#include "Classes/gui/scene/arena/ArenaFightForm.h"

#include "Classes/entity/Arena.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/arena/PlayerFightItem.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

namespace {

constexpr float kListHeight = 438;

}  // namespace

bool ArenaFightForm::init() {
    if (!ArenaBaseForm::init()) return false;
    m_layoutWidgets = gui::loadLayout(m_board, "arenafight");
    listen(GBE_ARENA_FIGHT_LIST, &ArenaFightForm::onGetPlayerList);
    // The base's init() made this button with a default picture, so it can be changed only after
    // that call.
    m_toggleButton->setPicture("pk_paihang.png");
    buildList(kListHeight);
    showFigure("myfv", thePlayer().queryInt("roleFightValue"));
    return true;
}

void ArenaFightForm::entry() {
    ArenaBaseForm::entry();
    arena().getFightList();
}

void ArenaFightForm::onActive(void* data) {
    const bool backFromBattle = data != nullptr;
    // Only a return that carries data fetches new opponents; the count of fights is refreshed in
    // either case.
    if (backFromBattle) arena().getFightList();
    showFightsLeft();
}

void ArenaFightForm::openOtherBoard() {
    ui().showArenaRankForm();
}

void ArenaFightForm::showFigure(const std::string& element, int value) {
    // An element the layout lacks is skipped, so a changed layout loses a figure and does not
    // crash.
    if (auto* text = m_layoutWidgets.get<FontText>(element)) text->setText(std::to_string(value));
}

void ArenaFightForm::onGetPlayerList() {
    std::vector<Widget*> cards;
    for (const auto& role : arena().m_fightList) {
        // The card gets a bare pointer; the role still belongs to the arena's list.
        auto* card = createInst<PlayerFightItem>(getRoot(), role.get());
        card->bindEvtonFightClick(this, &ArenaFightForm::onFightItemClick);
        card->bindEvtActorInfo(this, &ArenaFightForm::onActorInfoAsked);
        cards.push_back(card);
    }
    m_pageView->setItems(cards);

    showFigure("rank", arena().m_rank);
    showFigure("stone", arena().getRankStoneAward());
    showFigure("prestige", arena().getRankPrestigeAward());
}

void ArenaFightForm::onFightItemClick(BaseObject* sender, const vek::EventArg& arg) {
    // Nothing is fought on this path: after buying, the player has to tap the card again.
    if (arena().m_restArTimes == 0) {
        return gui::showMessageBoxID("showroom07", tag1(arena().getSupplyCost()),
                                     AlertHandler::onYes(this, &ArenaFightForm::onConfirmSupply), MT_YESNO);
    }
    // The id is copied before the battle scene goes up, so the request below no longer needs the
    // card.
    const std::string rid = static_cast<PlayerFightItem*>(sender)->roleId();
    UIFactory::showSeaBattleScene(BATTLE_TYPE_ARENA);
    arena().fight(rid);
    arg.handled = true;
}

void ArenaFightForm::onConfirmSupply() {
    // The limit is tested before the gold, so a player who can buy no more is told so without
    // being asked to pay. The new count appears through the base's onAddFightTime().
    if (arena().canAddTimes() <= 0) {
        gui::showTipID("pk4");
    } else if (requireGold(arena().getSupplyCost())) {
        arena().addFightTimes(1);
    }
}
