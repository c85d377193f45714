/*
 * Opens the player's card from the own portrait, from an arena opponent, from a visited friend and
 * from details made up here, and compares its rows and its team with the source of each. The
 * journeys begin with arrive, and the card must be open before rowValues, cards or badgeShown are
 * asked. Rows are told apart by position alone: 0 is the player's id, 2 the mission, 3 the ships,
 * 6 the friends and 7 the rank.
 */
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/scene/Home/FrendBtn.h"
#include "Classes/gui/scene/arena/ArenaFightForm.h"
#include "Classes/gui/scene/arena/PlayerFightItem.h"
#include "Classes/gui/scene/playerinfo/PlayerInfoForm.h"
#include "Classes/gui/scene/playerinfo/PlayerOwnAdvItem.h"
#include "Classes/gui/scene/playerinfo/ShowPlayerInfoItem.h"
#include "Classes/gui/widget/VIPImage.h"
#include "Classes/login/Server.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

class PlayerInfoJourney : public HomeJourney {
protected:
    // Gives the values from the first row to the last, without their captions, so a row added in
    // between shifts the indices that the journeys use.
    std::vector<std::string> rowValues() {
        std::vector<std::string> values;
        for (const ShowPlayerInfoItem* row : form<PlayerInfoForm>().rows()) values.push_back(row->value());
        return values;
    }
    // The items include the empty places that fill up the list, so their number can exceed that of
    // the adventurers.
    std::vector<PlayerOwnAdvItem*> cards() {
        return form<PlayerInfoForm>().teamList()->itemsAs<PlayerOwnAdvItem>();
    }
    // Looks inside the card only, as a badge elsewhere on the screen would otherwise count.
    static bool badgeShown() { return sees(ofClass<VIPImage>().within(ofClass<PlayerInfoForm>())); }
    // Details of a player with gaps: a mission id that no table knows, rank -1, VIP level 0 and no
    // friend counts. With no adventurers, pList is missing altogether and not an empty array.
    static Json::Value stranger(int adventurers) {
        Json::Value details;
        details["name"] = "Wanderer";
        details["rid"] = "77";
        details["imgID"] = 3;
        details["onLine"] = 0;
        details["vipLevel"] = 0;
        details["mission"] = "nowhere";
        details["rank"] = -1;
        for (int i = 0; i < adventurers; ++i) {
            Json::Value adventurer;
            adventurer["resID"] = "adv_gun_1";
            adventurer["name"] = "Deckhand " + std::to_string(i);
            // The levels run 10, 11, 12, 10 and so on, so the team arrives out of order and the
            // card has to sort it.
            adventurer["level"] = 10 + i % 3;
            adventurer["quality"] = 1;
            details["pList"].append(adventurer);
        }
        return details;
    }
};

TEST_F(PlayerInfoJourney, TheOwnCardShowsThePlayerAndTheFightingTeam) {
    arrive(As::Veteran);
    const Player& player = thePlayer();
    tap(picture(Server::getRoleImg(player.queryInt("imgID"))));
    form<PlayerInfoForm>();
    wait(1);
    shot("own");
    const std::vector<std::string> values = rowValues();
    // Stops the test here if rows are missing, since the checks below index into the list.
    ASSERT_EQ(values.size(), 8u);
    EXPECT_EQ(values[0], player.queryStr("rid"));
    EXPECT_EQ(values[3], std::to_string(player.currentDock().m_ships.size()));
    EXPECT_EQ(values[6],
              std::to_string(player.m_friendCount) + "/" + std::to_string(player.m_friendMaxCount));
    EXPECT_TRUE(sees(text(player.queryStr("rName"))));
    EXPECT_TRUE(sees(textKey("item273")));
    EXPECT_TRUE(badgeShown());

    const std::vector<Teammate*> fighting = player.currentTeam().teammates();
    // At least four places are shown: a team of three gives four cards, a team of six gives six.
    EXPECT_EQ(cards().size(), std::max<std::size_t>(fighting.size(), 4));
    // Checks the team's own order, highest level first, so front below is the strongest by level.
    EXPECT_TRUE(std::ranges::is_sorted(fighting, std::greater(),
                                       [](Teammate* each) { return each->queryInt("level"); }));
    EXPECT_TRUE(sees(text(fighting.front()->queryStr("name"))));
    // Long names and posts, "Bram Ironside" and "Shipwright", end clear of the card's frame at its right.
    constexpr float kClearOfFrame = 12;
    // Pairs each name plate with the texts under the same parent that touch it. The margin of 12
    // is scaled like the window, so it holds in other sizes too.
    for (const drive::Sight& back : picture("main_hedi.png").within(ofClass<PlayerInfoForm>()).find()) {
        for (const drive::Sight& words : ofClass<FontText>().within(back.node->getParent()).find()) {
            if (!back.box.intersects(words.box)) continue;
            EXPECT_LE(words.box.maxX(), back.box.maxX() - kClearOfFrame * windowFitScale()) << words.text;
        }
    }

    tap(picture("all_guanbianniu.png").within(ofClass<PlayerInfoForm>()));
    expectGone(ofClass<PlayerInfoForm>());
    // The own card is filled from what the client already holds, so it must not ask the server.
    EXPECT_TRUE(requests("getFriendInfo").empty());
}

TEST_F(PlayerInfoJourney, AnOpponentsCardComesFromTheArena) {
    arrive(As::Veteran);
    ui().showArenaFightForm();
    expect<PlayerFightItem>();
    settle();
    const PlayerFightItem* opponent = all<PlayerFightItem>().front();
    tap(picture("all_hedi.png")
            .within(
                drive::Target(const_cast<PlayerFightItem*>(opponent))));  // its portrait lies in the middle
    EXPECT_EQ(lastRequest("getFriendInfo").params.at("friendID"), opponent->roleId());
    form<PlayerInfoForm>();
    wait(1);
    shot("opponent");
    EXPECT_EQ(rowValues()[0], opponent->roleId());
    const std::vector<PlayerOwnAdvItem*> shown = cards();
    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater(), &PlayerOwnAdvItem::m_level));
    // A list of nothing but zeros would count as sorted too; a level above 0 shows that the reply
    // has filled the cards.
    EXPECT_GT(shown.front()->m_level, 0);
}

TEST_F(PlayerInfoJourney, TheVisitedFriendsCardComesFromThePlayerButton) {
    arrive(As::Veteran);
    tap(picture("main_hudong.png"));
    catchFriendBox();
    // Name and id are copied before the tap, so the later checks do not depend on the button still
    // being there after the visit has begun.
    const std::string name = all<FrendBtn>().front()->friendName();
    const std::string rid = all<FrendBtn>().front()->rid();
    tap(ofClass<FrendBtn>().nth(0));
    catchFriendBox();

    tap(ofClass<gui::Button>().within(picture("main_xinxikuang1.png")));
    EXPECT_EQ(lastRequest("getFriendInfo").params.at("friendID"), rid);
    form<PlayerInfoForm>();
    wait(1);
    EXPECT_EQ(rowValues()[0], rid);
    EXPECT_TRUE(sees(text(name).within(ofClass<PlayerInfoForm>())));
    // The friend's rank is the friend's, not the player's.
    EXPECT_NE(rowValues()[7], tr("item362"));
    EXPECT_EQ(rowValues()[7].find("You"), std::string::npos) << rowValues()[7];
    shot("friend");
}

TEST_F(PlayerInfoJourney, AStrangersCardHidesWhatItDoesNotKnow) {
    arrive(As::Veteran);
    ui().showActorInfo(stranger(10));
    form<PlayerInfoForm>();
    wait(1);
    const std::vector<std::string> values = rowValues();
    EXPECT_EQ(values[2], "");  // a mission that the table does not know
    EXPECT_EQ(values[7], tr("item362"));
    EXPECT_EQ(values[6], "0/0");
    EXPECT_TRUE(sees(textKey("item274")));
    EXPECT_FALSE(badgeShown());
    // Ten adventurers are handed in, but the card stops at eight.
    EXPECT_EQ(cards().size(), 8u);
    EXPECT_TRUE(std::ranges::is_sorted(cards(), std::greater(), &PlayerOwnAdvItem::m_level));
    EXPECT_TRUE(sees(picture("npc_player_w2.png")));
    shot("stranger");
}

TEST_F(PlayerInfoJourney, AFewAdventurersAreFollowedByEmptyPlaces) {
    arrive(As::Veteran);
    // The first number is listed, the second shown: one empty place follows the adventurers, but
    // never fewer than four places in all. So 0 and 3 give 4, 4 gives 5, and 7 gives 8.
    for (const auto& [listed, shown] :
         std::vector<std::pair<int, std::size_t>>{{0, 4}, {3, 4}, {4, 5}, {7, 8}}) {
        PlayerInfoForm* card = ui().showActorInfo(stranger(listed));
        form<PlayerInfoForm>();
        EXPECT_EQ(cards().size(), shown) << listed;
        // Each card goes, and a frame passes, before the next opens, so that cards() finds the new
        // one and not its predecessor.
        card->dispose();
        step();
    }
}

}  // namespace
