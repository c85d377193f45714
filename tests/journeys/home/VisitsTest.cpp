#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/FriendList.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/scene/Home/FrendBtn.h"
#include "Classes/gui/scene/Home/FriendBoxForm.h"
#include "Classes/gui/scene/playerinfo/PlayerInfoForm.h"
#include "Classes/gui/scene/training/PersonItem.h"
#include "Classes/gui/scene/training/ShipOwnItem.h"
#include "Classes/gui/scene/training/ShipTrainingForm.h"
#include "Classes/gui/scene/training/TrainingForm.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

class VisitsJourney : public HomeJourney {
protected:
    void openFriendBar() {
        arrive(As::Veteran);
        tap(picture("main_hudong.png"));
        catchBox();
    }

    void catchBox() {
        const FriendBoxForm& spotlight = form<FriendBoxForm>();
        wait(1.5);
        if (requests("visitBox").empty()) shot("flying-box");
        tap(spotlight.getChildren().back()->worldBox().centre());
        expectMessage("jiaohu16");
        expectGone(ofClass<FriendBoxForm>());
    }

    void visit(int slot) {
        tap(ofClass<FrendBtn>().nth(slot));
        catchBox();
    }
};

TEST_F(VisitsJourney, AVisitLeavesTheOwnStateIntact) {
    openFriendBar();
    wait(4);
    shot("friend-bar");
    const Player& player = thePlayer();
    const int level = player.level();
    const int gold = player.queryInt("money");
    const int silver = player.queryInt("coin");
    const std::string closest = all<FrendBtn>().front()->friendName();

    visit(0);
    EXPECT_TRUE(sees(text("Visiting " + closest)));
    EXPECT_NE(&player.currentTeam(), player.m_team.get());
    EXPECT_FALSE(player.currentTeam().teammates().empty());
    wait(4);
    shot("visit");
    tap(ofClass<gui::Button>().within(picture("main_xinxikuang1.png")));
    EXPECT_EQ(lastRequest("getFriendInfo").params.at("friendID"), all<FrendBtn>().front()->rid());
    tap(picture("all_guanbianniu.png").within(ofClass<PlayerInfoForm>()));
    expectGone(ofClass<PlayerInfoForm>());

    tap(picture("quest_huicheng.png"));
    EXPECT_EQ(&player.currentTeam(), player.m_team.get());
    EXPECT_FALSE(sees(ofClass<FriendBoxForm>()));
    tap(picture("main_maoxian.png"));
    wait(1.1);
    EXPECT_EQ(widget("main_renwu.png").getOpacity(), 255);
    EXPECT_TRUE(widget("main_jiuguan.png").clickTarget);
    EXPECT_EQ(std::pair(player.level(), player.queryInt("money")), std::pair(level, gold));
    EXPECT_GT(player.queryInt("coin"), silver);
    shot("back-home");
}

// The training grounds opened in a friend's harbour train the player's own crew and ships, which the server
// knows, and not the friend's.
TEST_F(VisitsJourney, TheTrainingGroundsOfAVisitTrainTheOwnCrewAndShips) {
    openFriendBar();
    visit(0);
    const Player& player = thePlayer();
    ASSERT_NE(&player.currentTeam(), player.m_team.get());

    ui().showTrainingForm();
    form<TrainingForm>();
    settle();
    ASSERT_FALSE(all<PersonItem>().empty());
    for (const PersonItem* slot : all<PersonItem>())
        EXPECT_NE(player.m_team->getTeamateByID(slot->id()), nullptr);
    gui::Desktop::currentRoot()->deleteForm(&form<TrainingForm>());

    ui().showShipTrainingForm();
    form<ShipTrainingForm>();
    settle();
    ASSERT_FALSE(all<ShipOwnItem>().empty());
    for (const ShipOwnItem* card : all<ShipOwnItem>()) EXPECT_NE(player.m_dock->getShip(card->id()), nullptr);
}

TEST_F(VisitsJourney, WishesFillThePoolForAHarvest) {
    editRole(As::Veteran, [](server::Command& command) { server::Ledger::today(command)["prayer"] = 3; });
    openFriendBar();
    swipe(-300);
    const auto wish = [this](const char* tip) {
        tap(picture("main_txhd.png"));
        expectMessage(tip);
    };
    wish("jiaohu11");
    wait(0.5);
    shot("wish");
    wish("jiaohu13");
    visit(1);
    wish("jiaohu12");
    wish("jiaohu19");

    tap(picture("quest_huicheng.png"));
    expect(textKey("item451"));
    wish("jiaohu14");
    expect(textKey("item453"));
    wish("jiaohu15");
    EXPECT_EQ(requests("prayer").size(), 2u);
}

TEST_F(VisitsJourney, RaidersAreExpelledWhileTriesAreLeft) {
    editRole(As::Veteran,
             [](server::Command& command) { server::Ledger::today(command)["keltraLCount"] = 0; });
    openFriendBar();
    tap(picture("friend_haidaoruqin.png"));
    expectMessage("jiaohu3");

    skipTime(24 * 60 * 60);
    tap(picture("friend_haidaoruqin.png"));
    expect(ofClass("SeaBattleForm"));
    expect<HomeForm>(120);
    EXPECT_FALSE(sees(picture("friend_haidaoruqin.png")));
    EXPECT_EQ(thePlayer().queryInt("haveKeltra"), 0);
    EXPECT_EQ(thePlayer().queryInt("keltraLCount"), 4);
}

TEST_F(VisitsJourney, RemovedFriendsLeaveEmptySlotsAtTheEnd) {
    openFriendBar();
    for (int removed = 0; removed < 2; ++removed) {
        tap(picture("main_haoyoutuijian.png"));
        if (removed == 0) shot("removing");
        tap(ofClass<FrendBtn>());
        expectMessage("friend11");
        confirm();
    }
    const std::vector<FrendBtn*> slots = all<FrendBtn>();
    ASSERT_EQ(slots.size(), 5u);
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i]->rid().empty(), i == 4) << i;
    wait(4);
    shot("vacant-slot");
}

TEST_F(VisitsJourney, TheChatLineCutsLongSentencesAndItsButtonRegistersNothing) {
    openFriendBar();
    const size_t listeners = GBEvent::instance()->registrationCount(GBE_CHAT_MESSAGES);
    editRole(As::Veteran, [](server::Command& command) {
        command.realm()
            .shared("worldChat")
            .append(server::object({{"name", "Ann"}, {"sentence", std::string(60, 'n')}}));
    });
    tap(picture("main_liaotian.png"));
    tap(picture("all_guanbianniu.png"));  // the world channel that it opened
    wait(1);
    EXPECT_LT(expect(text("nnn...")).node->getHeight(), 40);
    EXPECT_TRUE(sees(text("Odalys:")));
    EXPECT_FALSE(sees(text("Corwin:")));
    EXPECT_EQ(GBEvent::instance()->registrationCount(GBE_CHAT_MESSAGES), listeners);
}

}  // namespace
