/*
 * Plays visits to friends' harbours against the test server and checks what belongs to whom. Most
 * journeys open the friend bar as the veteran, catch the box that flies in, and then visit a
 * friend by slot, which sends another box to catch. During a visit the client holds two sets of
 * crew and ships, the player's own and the friend's, and the tests compare both with what the
 * forms show and with the counters and requests that follow. The later fixtures repeat the friend
 * bar in several window sizes to see that tips cover neither buttons, names nor the flying chest.
 */
#include <algorithm>

#include "Classes/MessageBox.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/FriendList.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/ShownHarbour.h"
#include "Classes/gui/scene/Home/FrendBtn.h"
#include "Classes/gui/scene/Home/FriendBoxForm.h"
#include "Classes/gui/scene/Pub/HeroItem.h"
#include "Classes/gui/scene/Pub/HeroesForm.h"
#include "Classes/gui/scene/playerinfo/PlayerInfoForm.h"
#include "Classes/gui/scene/shipyard/ShipAvatarForm.h"
#include "Classes/gui/scene/shipyard/ShipItem.h"
#include "Classes/gui/scene/shipyard/ShipyardForm.h"
#include "Classes/gui/scene/training/PersonBtn.h"
#include "Classes/gui/scene/training/PersonItem.h"
#include "Classes/gui/scene/training/ShipOwnItem.h"
#include "Classes/gui/scene/training/ShipTrainingForm.h"
#include "Classes/gui/scene/training/TrainingForm.h"
#include "Classes/gui/scene/treasure/ShowRoomForm.h"
#include "Classes/gui/scene/treasure/TreasureInformationForm.h"
#include "Classes/gui/scene/treasure/TreasureItm.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/common/GxAlignment.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tests/journeys/NoticesClear.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

// Shared steps for the visits. Its inherited constructors let a derived fixture choose the window.
class VisitsJourney : public HomeJourney {
protected:
    using HomeJourney::HomeJourney;

    // Leaves the player in the own harbour with the bar open and its first box already caught, so
    // a test can call visit() straight away.
    void openFriendBar() {
        arrive(As::Veteran);
        tap(picture("main_hudong.png"));
        catchBox();
    }

    // Stricter than the inherited catchFriendBox: the catch must also bring up its message. The
    // box has to be gone before a test goes on, or it would still lie over the harbour.
    void catchBox() {
        const FriendBoxForm& spotlight = form<FriendBoxForm>();
        wait(1.5);
        // The picture is taken before the first visitBox request only, so later catches in the
        // same journey don't take it again.
        if (requests("visitBox").empty()) shot("flying-box");
        tap(spotlight.box()->worldBox().centre());
        expectMessage("jiaohu16");
        expectGone(ofClass<FriendBoxForm>());
    }

    // Slots count from 0 in the order of the bar. The visit sends its own box, so the friend's
    // harbour is free for taps once this returns.
    void visit(int slot) {
        tap(ofClass<FrendBtn>().nth(slot));
        catchBox();
    }

    /// The visited friend's teammates and ships, with what the training grounds change of them.
    static Json::Value copiesOfTheFriend() {
        // Needs a visit under way, as it reads the friend's team and dock. The result is a plain
        // value, so one taken early can be compared with one taken after the trainings.
        const Player& player = thePlayer();
        Json::Value copies;
        for (const auto& teammate : player.m_friendTeam->m_teammates) {
            copies["team"].append(teammate->m_json);
            copies["training"].append(teammate->m_inTraining);
        }
        for (const auto& ship : player.m_friendDock->m_ships) {
            copies["ships"].append(ship->m_json);
            copies["training"].append(ship->m_isTraining);
        }
        // Both counters go into one string: one teammate and two ships in training give "1 2".
        copies["slots"] = std::to_string(player.m_friendTeam->m_tUseCount) + " " +
                          std::to_string(player.m_friendDock->m_stUseCount);
        return copies;
    }

    /// Swipes the training ground to the page of the teammate's slot, then taps its portrait.
    void chooseOnItsPage(const std::string& pID) {
        // Takes the first page view on the screen, so the training ground must be the form that is
        // open.
        gui::PageView& pages = *all<gui::PageView>().front();
        const std::vector<PersonItem*> shown = pages.itemsAs<PersonItem>();
        const auto slot =
            std::ranges::find_if(shown, [&](const PersonItem* each) { return each->id() == pID; });
        // A failed assertion here ends this helper but not the test that called it.
        ASSERT_TRUE(slot != shown.end());
        // The portrait can be tapped only on the page in sight, so the position in the list is
        // turned into a page number first.
        const int page = pages.getPageIdx(static_cast<int>(slot - shown.begin()));
        while (pages.getCurPage() != page) {
            // A drag to the left turns to a later page and one to the right to an earlier page.
            // The pause lets the page settle before its number is read again.
            dragBy(&pages, {pages.getCurPage() < page ? -400.0f : 400.0f, 0});
            wait(0.5);
        }
        tap((*slot)->portrait());
    }

    /// Whether a box that asks yes or no, as the offer of a place for gold does, came up after the first
    /// `count` messages.
    bool askedSince(std::size_t count) const {
        const auto& shown = messages();
        // The count is capped at the present number of messages, so the search can't start past
        // the end. With 5 messages and a count of 3, it looks at the fourth and the fifth.
        return std::any_of(shown.begin() + static_cast<std::ptrdiff_t>(std::min(count, shown.size())),
                           shown.end(),
                           [](const gui::GBEventMessageBoxArg& box) { return box.type == MT_YESNO; });
    }
};

// Goes through a whole visit and back, and compares the player's own values before and after.
TEST_F(VisitsJourney, AVisitLeavesTheOwnStateIntact) {
    openFriendBar();
    wait(4);
    shot("friend-bar");
    const Player& player = thePlayer();
    // These are read after the bar's own box has been caught, so the growth in silver checked at
    // the end must come from the visit that follows.
    const int level = player.level();
    const int gold = player.queryInt("money");
    const int silver = player.queryInt("coin");
    const std::string closest = all<FrendBtn>().front()->friendName();

    visit(0);
    EXPECT_TRUE(sees(text("Visiting " + closest)));
    // Compares addresses, not contents: the harbour must show another team object than the
    // player's own, even if the two crews were alike.
    EXPECT_NE(&shownTeam(), player.m_team.get());
    EXPECT_FALSE(shownTeam().teammates().empty());
    wait(4);
    shot("visit");
    tap(ofClass<gui::Button>().within(picture("main_xinxikuang1.png")));
    // The info form must ask about the friend being visited, who is the first in the bar, and not
    // about the player.
    EXPECT_EQ(lastRequest("getFriendInfo").params.at("friendID"), all<FrendBtn>().front()->rid());
    tap(picture("all_guanbianniu.png").within(ofClass<PlayerInfoForm>()));
    expectGone(ofClass<PlayerInfoForm>());

    tap(picture("quest_huicheng.png"));
    EXPECT_EQ(&shownTeam(), player.m_team.get());
    // Coming home must not send one more box.
    EXPECT_FALSE(sees(ofClass<FriendBoxForm>()));
    tap(picture("main_maoxian.png"));
    // Gives the harbour's own buttons time to return; they must then be fully opaque and open to
    // taps again.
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
    // A lookup by id in the own team or dock gives null for a stranger's id, so each slot and card
    // shown must be found there.
    openFriendBar();
    visit(0);
    const Player& player = thePlayer();
    ASSERT_NE(&shownTeam(), player.m_team.get());

    ui().showTrainingForm();
    form<TrainingForm>();
    settle();
    ASSERT_FALSE(all<PersonItem>().empty());
    for (const PersonItem* slot : all<PersonItem>())
        EXPECT_NE(player.m_team->getTeamateByID(slot->id()), nullptr);
    // The first form is closed so that the second opens over the harbour and not on top of it.
    gui::Desktop::currentRoot()->deleteForm(&form<TrainingForm>());

    ui().showShipTrainingForm();
    form<ShipTrainingForm>();
    settle();
    ASSERT_FALSE(all<ShipOwnItem>().empty());
    for (const ShipOwnItem* card : all<ShipOwnItem>()) EXPECT_NE(player.m_dock->getShip(card->id()), nullptr);
}

// What the player does in the training grounds during a visit lands on the player's own ships and crew: the
// counters follow each step, they are right back home, and the next trainings there go out as they should.
TEST_F(VisitsJourney, TrainingDuringAVisitCountsAtHome) {
    // Four places leave room for the whole test: one pupil is in training at the start, two join
    // during the visit and one more at home.
    editRole(As::Veteran,
             [](server::Command& command) { server::Ledger::lasting(command).number("tMaxCount") = 4; });
    openFriendBar();
    visit(0);
    const Player& player = thePlayer();
    // Taken before the first training, to show at the end of the visit that the friend's copies
    // have not changed.
    const Json::Value loaded = copiesOfTheFriend();

    tap(picture("main_chuanwu.png"));
    form<ShipyardForm>();
    settle();
    ASSERT_FALSE(all<ShipItem>().empty());
    // The shipyard shows the friend's ships, while the training ground opened from it below shows
    // the player's own.
    for (const ShipItem* card : all<ShipItem>())
        EXPECT_NE(player.m_friendDock->getShip(card->ship()->queryStr("sID")), nullptr);
    shot("friends-shipyard");

    tap(picture("training_xh.png"));
    form<ShipTrainingForm>();
    settle();
    expect(text("1/2"));
    const std::vector<ShipOwnItem*> ships = all<gui::PageView>().front()->itemsAs<ShipOwnItem>();
    // Looks the ship up anew at each call, so flags and levels are read as they stand after a
    // training. The card's id must belong to the player's own dock.
    const auto shipOf = [&](const ShipOwnItem* card) -> const Ship& {
        return *player.m_dock->getShip(card->id());
    };
    const auto idleShip =
        std::ranges::find_if(ships, [&](const ShipOwnItem* card) { return !shipOf(card).m_isTraining; });
    const auto trainingShip =
        std::ranges::find_if(ships, [&](const ShipOwnItem* card) { return shipOf(card).m_isTraining; });
    // The test needs one ship of each kind: an idle one to fill the second place and a training
    // one to free the first.
    ASSERT_TRUE(idleShip != ships.end() && trainingShip != ships.end());
    tap((*idleShip)->portrait());
    tap(picture("training_xunhang.png"));
    // The levels are compared after the tap, because the message depends on whether the training
    // raised the ship's level: sail11 when it stayed the same, sail12 when it rose.
    expectMessage(shipOf(*idleShip).queryInt("lastLevel") == shipOf(*idleShip).queryInt("level") ? "sail11"
                                                                                                 : "sail12");
    expect(text("2/2"));
    EXPECT_EQ(player.m_dock->m_stUseCount, 2);

    // Ends the training of the ship that was at it from the start. The count falls from 2 to 1,
    // and the ship sent out above keeps the place that is left.
    tap(picture("training_jiasu.png").within(*trainingShip));
    expectMessage("sail08");
    confirm();
    expectMessage("sail09");
    expect(text("1/2"));
    EXPECT_EQ(player.m_dock->m_stUseCount, 1);
    shot("trials-during-a-visit");

    tap(picture("training_xl.png"));
    form<TrainingForm>();
    settle();
    expect(text("1/4"));
    std::vector<std::string> pupils;
    for (const PersonItem* slot : all<gui::PageView>().front()->itemsAs<PersonItem>()) {
        const Teammate& teammate = *player.m_team->getTeamateByID(slot->id());
        // A pupil must be idle and below the player's level.
        if (!teammate.m_inTraining && teammate.queryInt("level") < player.level())
            pupils.push_back(slot->id());
    }
    // Two pupils train during the visit, and the third is kept for the training at home.
    ASSERT_GE(pupils.size(), 3u);
    for (int trained = 0; trained < 2; ++trained) {
        const Teammate& pupil = *player.m_team->getTeamateByID(pupils[trained]);
        chooseOnItsPage(pupils[trained]);
        // The gain is looked up by the pupil's level before the training, since the level may rise
        // with it.
        const int gain = json::asInt(tables().advTrainCost(), pupil.queryStr("level"), "exp0");
        ASSERT_GT(gain, 0);
        expect(text(std::to_string(gain)));
        tap(picture("training_xunlian.png"));
        expectMessage(pupil.queryInt("lastLevel") == pupil.queryInt("level") ? "training11" : "training12");
        // One place was taken at the start, so the first round must show 2/4 and the second 3/4.
        expect(text(std::to_string(2 + trained) + "/4"));
    }
    EXPECT_EQ(player.m_team->m_tUseCount, 3);
    // Neither the friend's teammates and ships nor the friend's counters may have moved with the
    // player's trainings.
    EXPECT_EQ(copiesOfTheFriend(), loaded);
    shot("training-during-a-visit");

    tap(picture("all_guanbianniu.png").within(ofClass<TrainingForm>()));
    expectGone(ofClass<TrainingForm>());
    tap(picture("quest_huicheng.png"));
    tap(picture("main_maoxian.png"));
    wait(1.1);
    EXPECT_FALSE(player.m_friendState);
    // The counter is checked against the flags of the ships themselves, so a counter that drifted
    // from them fails even if the number looks plausible. The next line then pins the number to 1.
    EXPECT_EQ(player.m_dock->m_stUseCount,
              std::ranges::count_if(player.m_dock->m_ships, &Ship::m_isTraining));
    EXPECT_EQ(player.m_dock->m_stUseCount, 1);
    EXPECT_EQ(player.m_team->m_tUseCount, 3);

    // A place is free on each ground, and the next training takes it without offering one for gold.
    ui().showShipTrainingForm();
    form<ShipTrainingForm>();
    settle();
    expect(text("1/2"));
    // The cards are fetched again, because the ones found during the visit belong to a form opened
    // earlier.
    const std::vector<ShipOwnItem*> atHome = all<gui::PageView>().front()->itemsAs<ShipOwnItem>();
    const auto nextShip =
        std::ranges::find_if(atHome, [&](const ShipOwnItem* card) { return !shipOf(card).m_isTraining; });
    ASSERT_TRUE(nextShip != atHome.end());
    tap((*nextShip)->portrait());
    // Counted before the tap, so that askedSince looks only at boxes that this training brings up.
    const std::size_t before = messages().size();
    tap(picture("training_xunhang.png"));
    expectMessage(shipOf(*nextShip).queryInt("lastLevel") == shipOf(*nextShip).queryInt("level") ? "sail11"
                                                                                                 : "sail12");
    // One request from the visit and one from here.
    EXPECT_EQ(requests("shipTraining").size(), 2u);
    expect(text("2/2"));
    EXPECT_FALSE(askedSince(before));

    tap(picture("training_xl.png"));
    form<TrainingForm>();
    settle();
    expect(text("3/4"));
    // The third pupil is still idle, and takes the last of the four places.
    const Teammate& last = *player.m_team->getTeamateByID(pupils[2]);
    chooseOnItsPage(pupils[2]);
    const std::size_t asked = messages().size();
    tap(picture("training_xunlian.png"));
    expectMessage(last.queryInt("lastLevel") == last.queryInt("level") ? "training11" : "training12");
    // Two trainings from the visit and this one. If the client had thought the ground full, it
    // would have asked first and the request would be missing.
    EXPECT_EQ(requests("training").size(), 3u);
    expect(text("4/4"));
    EXPECT_FALSE(askedSince(asked));
}

// With the friend bar up, in the player's own harbour as on a visit, ships and treasure pieces are only
// looked at: the shipyard and the show room offer nothing that would act on them, and what shows does
// nothing. In the own harbour a ship's card still opens the ship's positions, so its picture is tapped on the
// visit only.
TEST_F(VisitsJourney, AVisitOffersNoControlsOnTheFriendsShipsAndPieces) {
    // Runs the same checks in both harbours. The name given marks the failures and the
    // screenshots.
    const auto expectOnlyLooking = [this](const std::string& where, bool visiting) {
        SCOPED_TRACE(where);
        tap(picture("main_chuanwu.png"));
        form<ShipyardForm>();
        settle();
        ASSERT_FALSE(all<ShipItem>().empty());
        for (const char* control : {"shipyard_feiqi.png", "shipyard_chuhaisheding.png", "shipyard_wxgh.png"})
            EXPECT_FALSE(sees(picture(control))) << control;
        if (visiting) {
            // The picture's name differs from ship to ship, so it is found by its prefix, and
            // within a ship's card to leave out other pictures.
            tap(drive::where("a ship's picture", [](const drive::Sight& sight) {
                    return sight.picture.starts_with("ship_");
                }).within(ofClass<ShipItem>()));
            // Time for a form to open, without which its absence would prove little.
            wait(1);
            EXPECT_FALSE(sees(ofClass<ShipAvatarForm>()));
            EXPECT_TRUE(sees(ofClass<ShipyardForm>()));
        }
        shot(where + "-ships");
        tap(picture("all_guanbianniu.png"));
        expect(ofClass<HomeForm>());
        tap(picture("main_chenlie.png"));
        form<ShowRoomForm>();
        settle();
        ASSERT_FALSE(all<TreasureItm>().empty());
        // The cells must refuse taps, and the tap that follows shows that nothing opens behind
        // them either.
        for (const TreasureItm* cell : all<TreasureItm>()) EXPECT_FALSE(cell->clickTarget);
        tap(ofClass<TreasureItm>());
        wait(1);
        EXPECT_FALSE(sees(ofClass<TreasureInformationForm>()));
        shot(where + "-pieces");
        tap(picture("all_guanbianniu.png"));
        expectGone(ofClass<ShowRoomForm>());
    };
    openFriendBar();
    // The own harbour comes first, while the bar is open but nobody is visited yet.
    expectOnlyLooking("own", false);
    visit(0);
    expectOnlyLooking("friends", true);
}

// A friend's heroes list counts and shows the friend's heroes.
TEST_F(VisitsJourney, TheHeroesListOfAVisitShowsTheFriendsHeroes) {
    openFriendBar();
    visit(0);
    // The expected numbers come from the friend's team, so a list that counted the player's heroes
    // would show another text unless the two happened to agree.
    const Team& theirs = *thePlayer().m_friendTeam;
    tap(picture("main_yingxiongbei.png"));
    form<HeroesForm>();
    settle();
    expect(text(std::to_string(theirs.getHeroCurNum()) + "/" + std::to_string(theirs.getHeroMaxNum())));
    ASSERT_FALSE(all<HeroItem>().empty());
    for (const HeroItem* item : all<HeroItem>()) {
        SCOPED_TRACE(item->resID);
        // Checks both directions: a hero whom the friend has must show a picture of its own, and
        // one whom the friend lacks must show recruit_wztx.png.
        EXPECT_EQ(item->headImage->pictureName() != "recruit_wztx.png",
                  theirs.getTeamateByResID(item->resID) != nullptr);
    }
    wait(4);  // for the box's tips to go
    shot("friends-heroes");
}

// The same tap brings a different tip at each point of the journey, so the order of wishes, visit
// and return matters.
TEST_F(VisitsJourney, WishesFillThePoolForAHarvest) {
    editRole(As::Veteran, [](server::Command& command) { server::Ledger::today(command)["prayer"] = 3; });
    openFriendBar();
    // Brings the pool into sight by dragging the sky from x 800 to x 500.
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
    // Six wishes are tapped, but just two may reach the server as prayers; the others are answered
    // with a tip alone.
    EXPECT_EQ(requests("prayer").size(), 2u);
}

// Starts with no tries left, so the first tap must bring a message and no battle.
TEST_F(VisitsJourney, RaidersAreExpelledWhileTriesAreLeft) {
    editRole(As::Veteran,
             [](server::Command& command) { server::Ledger::today(command)["keltraLCount"] = 0; });
    openFriendBar();
    tap(picture("friend_haidaoruqin.png"));
    expectMessage("jiaohu3");

    // The next day brings new tries, and the same tap now leads into the battle.
    skipTime(24 * 60 * 60);
    tap(picture("friend_haidaoruqin.png"));
    expect(ofClass("SeaBattleForm"));
    // Reads on through the battle until the harbour is back, within a limit of 120.
    readPlatesUntil(
        "the harbour", [] { return sees(ofClass<HomeForm>()); }, 120);
    EXPECT_FALSE(sees(picture("friend_haidaoruqin.png")));
    EXPECT_EQ(thePlayer().queryInt("haveKeltra"), 0);
    // The count stands at 4 after the one battle of the new day.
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
    // An empty rid marks a vacant slot. Slots 0 to 3 must hold friends and slot 4 must be vacant,
    // so those who remain have moved up and left no gap.
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i]->rid().empty(), i == 4) << i;
    wait(4);
    shot("vacant-slot");
}

// The friend bar in windows of the design's shape and wider ones, where more of the harbour shows beside the
// buttons down its right edge.
class FriendBarJourney : public VisitsJourney, public testing::WithParamInterface<Size> {
protected:
    // The window has to be chosen when the journey is built, and googletest has the parameter
    // ready by then.
    FriendBarJourney() : VisitsJourney(inWindow(GetParam())) {}
};

TEST_P(FriendBarJourney, TheWishPoolsTipStandsClearOfTheFriendButtons) {
    openFriendBar();
    const auto expectClear = [this] {
        const drive::Target tip = textKey("item450");
        // Out of sight, the tip can cover nothing. After the swipe the tip is expected first, so
        // the second check does compare boxes.
        if (!sees(tip)) return;
        for (const char* button : {"main_haoyoushenqing.png", "main_haoyoudongtai.png",
                                   "main_haoyoutuijian.png", "main_liwuxiaoxi.png"}) {
            const engine::Rect under = expect(tip).box.intersection(expect(picture(button)).box);
            EXPECT_TRUE(under.size.empty()) << button;
        }
    };
    // The width goes into the screenshots' names to keep those of different windows apart.
    const std::string size = std::to_string(static_cast<int>(GetParam().width));
    wait(1);
    expectClear();
    shot("friend-bar-" + size);
    // Its pool in sight, away from the window's edge.
    swipe(-600);
    wait(0.5);
    expect(textKey("item450"));
    expectClear();
    shot("friend-bar-pool-" + size);
}

INSTANTIATE_TEST_SUITE_P(, FriendBarJourney,
                         testing::Values(Size{960, 640}, Size{1136, 640}, Size{1920, 1080}),
                         [](const testing::TestParamInfo<Size>& info) {
                             // Gives names such as 960x640, which keeps to the letters and digits
                             // that googletest accepts.
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

// The plates that name the harbour's buildings stay readable under the tips of the friends' boxes, in the own
// harbour and in a friend's, in every window.
using HarbourNamesJourney = FriendBarJourney;

TEST_P(HarbourNamesJourney, TheTipsOfAVisitLeaveTheBuildingsNamesReadable) {
    const auto expectNamesClear = [this](const std::string& where) {
        // Long enough for the tips to appear and short enough to find them still there.
        wait(0.8);
        const std::vector<notices::Shown> tips = notices::shownTips();
        // Without tips or plates the loops below would compare nothing and pass, so both lists
        // must hold something.
        ASSERT_FALSE(tips.empty()) << where;
        const std::vector<drive::Sight> plates = picture("all_jianzhudi.png").find();
        ASSERT_FALSE(plates.empty()) << where;
        shot(where + "-" + std::to_string(static_cast<int>(GetParam().width)));
        for (const notices::Shown& tip : tips) {
            for (const drive::Sight& plate : plates) {
                // The name is looked up for the failure's text; the overlap is measured against
                // the whole plate.
                const drive::Sight name = expect(ofClass<FontText>().within(plate.node));
                EXPECT_FALSE(notices::overlap(tip.box, plate.box))
                    << tip.what << " lies on \"" << name.text << "\" " << where;
            }
        }
    };
    openFriendBar();
    expectNamesClear("names-in-the-harbour");
    // Lets the tips of the first box go, so that the second check sees those of the visit.
    wait(4);
    visit(0);
    expectNamesClear("names-in-a-friends-harbour");
}

// While a friend's chest flies, the tips stand over the dimmed harbour: the spotlight, with the chest and the
// names that it lights, and the line below it that says what to do stay in sight.
TEST_P(HarbourNamesJourney, TheTipsOfAVisitLeaveTheFlyingChestInSight) {
    openFriendBar();
    wait(4);
    // Taps the friend directly, because visit() would catch the chest at once, and here it has to
    // keep flying while the tips are measured.
    tap(ofClass<FrendBtn>().nth(0));
    const FriendBoxForm& chest = form<FriendBoxForm>();
    // Puts up a tip of the test's own, so that there is one to measure while the chest flies.
    gui::showTip("Your friendship grows.");
    wait(0.8);
    const std::vector<notices::Shown> tips = notices::shownTips();
    ASSERT_FALSE(tips.empty());
    shot("tips-beside-the-chest-" + std::to_string(static_cast<int>(GetParam().width)));
    // The light is a disc of 200 board points at the window's middle; the box hops to its rim, and so
    // reaches half its size past it.
    const engine::Size window = engine::winSize();
    const float radius = 200 * windowFitScale();
    const engine::Size box = chest.box()->worldBox().size;
    // With a scale of 1, a window of 960 by 640 and a box of 100 by 100, this runs from 230 to 730
    // across and from 70 to 570 the other way.
    const engine::Rect reach{window.width / 2 - radius - box.width / 2,
                             window.height / 2 - radius - box.height / 2, 2 * radius + box.width,
                             2 * radius + box.height};
    const drive::Sight hint = expect(textKey("friendBoxHint"));
    for (const notices::Shown& tip : tips) {
        EXPECT_FALSE(notices::overlap(tip.box, reach)) << tip.what << " lies where the box flies";
        EXPECT_FALSE(notices::overlap(tip.box, hint.box)) << tip.what << " lies on the line below it";
    }
    // Ends the flight as a player would and checks that the chest can still be caught with a tip
    // in view.
    catchBox();
}

// The second name for the fixture lets these tests run over kWindowSizes, while the friend bar's
// test keeps its own three sizes.
INSTANTIATE_TEST_SUITE_P(, HarbourNamesJourney, testing::ValuesIn(kWindowSizes), windowSizeName);

TEST_F(VisitsJourney, TheChatLineCutsLongSentencesAndItsButtonRegistersNothing) {
    openFriendBar();
    // Read before the chat is opened, for comparison once it has been closed again.
    const size_t listeners = GBEvent::instance()->registrationCount(GBE_CHAT_MESSAGES);
    // The sentence is added on the server after the login, so it has to reach the client while the
    // game runs. Sixty letters are far more than the line can show.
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
    // Opening and closing the channel must leave as many listeners as before; one more would mean
    // that the button had added its own.
    EXPECT_EQ(GBEvent::instance()->registrationCount(GBE_CHAT_MESSAGES), listeners);
}

}  // namespace
