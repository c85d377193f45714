/*
 * Plays the arena from the player's side and checks what the screens show against the client's
 * Arena model and the requests sent. The fixture leaves SetUp empty, so that a test can first
 * change the stored role with editRole and then start the session, mostly through enterArena;
 * cards and arena() are read after that. From there the tests tap and swipe by picture, wait for
 * forms and messages, and compare ranks, prestige and fights left with the values held by the same
 * player.
 */
#include <span>

#include "Classes/entity/Arena.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/scene/arena/ArenaFightForm.h"
#include "Classes/gui/scene/arena/PlayerFightItem.h"
#include "Classes/gui/scene/playerinfo/PlayerInfoForm.h"
#include "Classes/gui/widget/AddNumBtn.h"
#include "server/Rules.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

constexpr double kLongestFight = 400;

class ArenaJourney : public BlankScreenJourney {
protected:
    void SetUp() override {}

    void enterArena() {
        BlankScreenJourney::SetUp();
        ui().showArenaFightForm();
        expect<PlayerFightItem>();
        settle();
    }

    // The drag is centred on x = 480, so swipe(-400) runs from 680 to 280 and turns one page on,
    // while swipe(400) turns one back. The wait lets the page settle before a test reads it.
    void swipe(float distance) {
        drag({{480 - distance / 2, 230}, {480 + distance / 2, 230}});
        wait(0.5);
    }

    /// The challenge button furthest left on the page.
    void challenge() { tap(picture("pk_tiaozhan.png")); }

    static Arena& arena() { return *thePlayer().m_arena; }
};

TEST_F(ArenaJourney, OpponentsAndTheRankingArePagedThrough) {
    enterArena();
    shot("opponents");
    expect(text(std::to_string(arena().getRankPrestigeAward())));
    const auto cards = form<gui::PageView>().itemsAs<PlayerFightItem>();
    ASSERT_EQ(cards.size(), 10u);
    swipe(-400);
    shot("more-opponents");
    // Five cards fill a page, so the last five of the ten are those just turned to. A card that
    // shows the player's own role must carry no challenge button.
    for (PlayerFightItem* card : std::span(cards).last(5)) {
        EXPECT_EQ(sees(picture("pk_tiaozhan.png").within(card)),
                  card->roleId() != thePlayer().queryStr("rid"));
    }

    tap(picture("pk_paihang.png"));
    expect(picture("pk_di1.png"));
    settle();
    shot("ranking");
    ASSERT_EQ(arena().m_rankList.size(), 21u);
    auto& pages = form<gui::PageView>();
    // A page starts at entry 5 * page: with 21 entries the four turns forward end on page 4, which
    // holds entry 20 alone, and the four turns back retrace the same pages to 0.
    const auto firstInView = [&] { return pages.itemAt<PlayerBaseItem>(5 * pages.getCurPage())->roleId(); };
    int page = 0;
    for (const int turn : {1, 1, 1, 1, -1, -1, -1, -1}) {
        swipe(-400 * turn);
        page += turn;
        EXPECT_EQ(firstInView(), arena().m_rankList[5 * page]->queryStr("rid")) << "page " << page;
        if (page == 3) shot("lower-ranks");
    }
    tap(picture("pk_tiaozhan1.png"));
    form<ArenaFightForm>();
}

// The screens beneath ask for captains' cards too: the arena shows only those that its portraits ask for.
TEST_F(ArenaJourney, TheArenaAnswersOnlyTheCardsItAskedFor) {
    enterArena();
    // This asks through the treasure list, not through a portrait, for a captain who does have a
    // card here, and the answer must open no form over the arena.
    thePlayer().currentTreasureList().requestActorInfo(all<PlayerFightItem>().front()->roleId());
    settle();
    EXPECT_FALSE(sees(ofClass<PlayerInfoForm>()));
}

TEST_F(ArenaJourney, AChallengeIsFoughtAtSeaAndOnLandAndWinsTheRivalsRank) {
    // The veteran starts from the foot of the ladder, among much weaker captains.
    editRole(As::Veteran, [](server::Command& command) {
        server::runHooks(server::Moment::RoleDeleted, command);
        server::Ledger::lasting(command)["rank"] = 0;
    });
    enterArena();
    // The rank of 14 expected after the win rests on this starting point, so the test stops if the
    // edit did not take hold.
    ASSERT_EQ(arena().m_rank, 21);
    const std::string rival = arena().m_fightList.front()->queryStr("rid");
    const int prestige = thePlayer().queryInt("prestige");

    challenge();
    EXPECT_EQ(lastRequest("arenaPK").params, (ParamMap{{"pkRid", rival}}));
    expect(ofClass("Bomb"));
    expect(ofClass("PVPWinForm"), kLongestFight);
    tap(picture("battle_win.png"));  // the boarding begins once its plate is read
    expect(ofClass("BattleForm"));
    expectMessage("pk1", kLongestFight);
    form<ArenaFightForm>();
    settle();
    EXPECT_EQ(arena().m_rank, 14);
    expect(text("14").within(picture("showroom_sxdi.png")));
    expect(text("9").within(ofClass<gui::AddNumBtn>()));
    expect(text(std::to_string(prestige + 30)));
    shot("new-rank");
}

TEST_F(ArenaJourney, WithNoFightsLeftOneIsBoughtWhileTheGoldLasts) {
    editRole(As::Veteran, [](server::Command& command) {
        server::Ledger::today(command)["restArTimes"] = 0;
        server::Wallet(command).set(server::Currency::Gold, 15);
    });
    enterArena();
    challenge();
    expectMessage("showroom07");
    shot("no-fights-left");
    confirm();
    expectMessage("showroom06");
    expect(text("1").within(ofClass<gui::AddNumBtn>()));

    // Emptying the client's count brings the offer back without a fight. What is left of the 15
    // gold buys no second one, and that is settled before any request: arenaSupply was sent once,
    // for the first purchase.
    arena().m_restArTimes = 0;
    challenge();
    confirm();
    expect(ofClass("ChargeConfirmForm"));
    EXPECT_EQ(requests("arenaSupply").size(), 1u);
    EXPECT_TRUE(requests("arenaPK").empty());
}

TEST_F(ArenaJourney, TheTournamentPaysWhatTheBoardPromised) {
    BlankScreenJourney::SetUp();
    const int prestige = thePlayer().queryInt("prestige");
    // Listening starts before the reward is requested, so the event cannot be missed, and the
    // check keeps a second form from opening over one already there.
    listen(GBE_ARENA_REWARD_HOME, [] {
        if (!sees(ofClass("TournamentRankForm"))) ui().createTournamentRankForm();
    });
    arena().requestReward();
    expect(text("No. " + std::to_string(arena().m_rank) + " on the ladder"));
    // Each reward is named beside its icon.
    expect(text("Culture Stone +" + std::to_string(arena().getRankStoneAward())));
    expect(text("Prestige +" + std::to_string(arena().getRankPrestigeAward())));
    shot("tournament");
    confirm();
    expectGone(ofClass("TournamentRankForm"));
    EXPECT_EQ(thePlayer().queryInt("prestige"), prestige + arena().getRankPrestigeAward());
}

}  // namespace
