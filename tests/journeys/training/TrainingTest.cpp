/*
 * Drives the training of teammates: choosing a slot and a mode, starting, paying in coins, items
 * or gold, buying slots and cutting a training short. The fixture goes from the cards in the page
 * view to the teammates of the current team, and tests compare what the screen shows with that
 * data and with the requests recorded. Limits are reached by writing into the team's or the
 * player's data before the portrait or button is tapped, since the checks run on the tap. Other
 * tests measure the layout, the page arrows, the lifetime of the sparkle animation and the ways
 * between this form and the ship training form. A test that quits has to log in and push the
 * screen again before it opens the form.
 */
#include <algorithm>
#include <optional>

#include "Classes/Formatting.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/scene/task/TaskNavigation.h"
#include "Classes/gui/scene/teamlist/TeamForm.h"
#include "Classes/gui/scene/training/AccelForm.h"
#include "Classes/gui/scene/training/PersonBtn.h"
#include "Classes/gui/scene/training/PersonItem.h"
#include "Classes/gui/scene/training/ShipTrainingForm.h"
#include "Classes/gui/scene/training/TrainingForm.h"
#include "Classes/gui/scene/training/TrainingItem.h"
#include "engine/base/Clock.h"
#include "engine/io/Bitmap.h"
#include "server/model/Crew.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tests/journeys/shell/BlankScreenJourney.h"
#include "tools/drive/Screen.h"

namespace {

class TrainingJourney : public BlankScreenJourney {
protected:
    // Looked up on each call, as a new login brings a new team. Keep ids and not references across
    // quit().
    static Team& team() { return thePlayer().currentTeam(); }

    TrainingForm& open() {
        ui().showTrainingForm();
        TrainingForm& ground = form<TrainingForm>();
        settle();
        return ground;
    }

    // Holds the slots of all pages in their display order, which the tests rely on when they pick
    // one by index. The form has to be open.
    static std::vector<PersonItem*> slots() { return all<gui::PageView>().front()->itemsAs<PersonItem>(); }
    static Teammate& teammateOf(const PersonItem* slot) { return *team().getTeamateByID(slot->id()); }

    /// Swipes to the slot's page, then taps its portrait.
    void choose(const PersonItem* slot) {
        gui::PageView& pages = *all<gui::PageView>().front();
        const std::vector<PersonItem*> shown = slots();
        // The slot's position in the whole list decides its page. The slot must come from the list
        // now on screen, or the search runs off its end and the page is wrong.
        const int page = pages.getPageIdx(static_cast<int>(std::ranges::find(shown, slot) - shown.begin()));
        while (pages.getCurPage() != page) {
            // Dragging left leads to later pages. Each round turns one page and waits for it to
            // come to rest, because the current page is read again at the top of the loop.
            dragBy(&pages, {pages.getCurPage() < page ? -400.0f : 400.0f, 0});
            wait(0.5);
        }
        tap(slot->portrait());
    }
    /// The tip of a training that has started, with or without a new level.
    void expectResult(const Teammate& pupil) {
        expectMessage(pupil.queryInt("lastLevel") == pupil.queryInt("level") ? "training11" : "training12");
    }
    /// Whether the left and the right page arrow show.
    static std::pair<bool, bool> arrows() {
        // Both start out false, so an arrow that is not found counts as hidden. The two share one
        // picture and are told apart by their rotation: the turned one is the left.
        std::pair<bool, bool> shown;
        for (const gui::Image* image : all<gui::Image>()) {
            if (image->pictureName() != "all_jiantou.png") continue;
            (image->getRotation() != 0 ? shown.first : shown.second) = image->isVisible();
        }
        return shown;
    }
    gui::Widget& startButton() {
        // Casting to a reference throws if the picture is not a widget, so a wrong node fails the
        // test instead of being read as a button.
        return dynamic_cast<gui::Widget&>(*expect(picture("training_xunlian.png")).node);
    }
    /// The font of the silver cost in the panel.
    static std::string costKey(int cost) {
        // Matches the text by its number, so the cost has to differ from other figures on screen
        // that come before it.
        for (const FontText* shown : all<FontText>()) {
            if (shown->getRawText() == std::to_string(cost)) return shown->getKey();
        }
        return "";
    }
    // The index is also the "type" that the training request carries.
    void chooseMode(int index) { tap(ofClass<TrainingItem>().nth(index)); }
    void train() { tap(picture("training_xunlian.png")); }
    // Built from the team's counters, so looking for it on screen checks the label against the
    // data.
    std::string counter() const {
        return std::to_string(team().m_tUseCount) + "/" + std::to_string(team().m_tMaxCount);
    }
};

TEST_F(TrainingJourney, APortraitStandsOnItsNameAndLevel) {
    open();
    const auto cards = all<PersonItem>();
    ASSERT_FALSE(cards.empty());
    for (const PersonItem* card : cards) {
        // World boxes grow upwards: the foot is minY, and a line below the portrait has its maxY
        // at or under it.
        const float foot = card->portrait()->worldBox().minY();
        for (const engine::Node* part : card->getChildren()) {
            const auto* text = dynamic_cast<const FontText*>(part);
            // Hidden and empty texts cover nothing, so their boxes do not matter.
            if (!text || !text->isVisible() || text->shownText().empty()) continue;
            // The info lines lie under the card's portrait, the countdown above its middle.
            if (text->worldBox().centre().y > card->portrait()->worldBox().centre().y) continue;
            EXPECT_LE(text->worldBox().maxY(), foot + 1) << text->shownText() << " lies across the portrait";
        }
    }
}

TEST_F(TrainingJourney, TheCountdownsRowStandsAboveThePortrait) {
    open();
    int training = 0;
    for (const PersonItem* card : all<PersonItem>()) {
        if (!teammateOf(card).m_inTraining) continue;
        ++training;
        const float top = card->portrait()->worldBox().maxY();
        for (const char* part : {"training_daojishidi.png", "training_jiasu.png"}) {
            // The search is limited to this card, since another trainee's card would show the same
            // pictures.
            EXPECT_GE(expect(picture(part).within(const_cast<PersonItem*>(card))).box.minY(), top - 1)
                << part << " covers the head of " << teammateOf(card).queryStr("name");
        }
    }
    // Guards against passing without having looked at a single trainee.
    EXPECT_GT(training, 0);
}

// The dark outlines of what the yard's picture draws; its sand, even in its shadows, is far lighter.
constexpr int kOutlineBrightness = 300;
// Around a line, in points, where a drawing would seem to touch it.
constexpr float kRoomAround = 6;

TEST_F(TrainingJourney, TheCardsLinesStandOnPlainSand) {
    open();
    const gui::PageView& pages = *all<gui::PageView>().front();
    // The check reads the picture file itself and not the screen, so text and portraits drawn over
    // it cannot count as outlines.
    const std::optional<engine::Bitmap> yard =
        engine::Bitmap::load("datas/picture/ui/back_image/training/trainning_changjing.jpg");
    ASSERT_TRUE(yard);
    const engine::Rect back = pages.worldBox();
    // How many of the yard's outline pixels lie under the box, in the window's points, or close around it.
    const auto outlinesAround = [&](const engine::Rect& box) {
        // Grows the box by the room on each side and cuts it to the visible page: 100 by 20 points
        // become 112 by 32.
        const Vec2 room{kRoomAround, kRoomAround};
        const Size grown{box.size.width + 2 * room.x, box.size.height + 2 * room.y};
        const engine::Rect shown = engine::Rect{box.origin - room, grown}.intersection(back);
        // Pixels of the picture per point of the window, taking the picture as stretched over the
        // whole page view.
        const float across = yard->width() / back.size.width;
        const float down = yard->height() / back.size.height;
        int dark = 0;
        for (int x = static_cast<int>((shown.minX() - back.minX()) * across);
             x < static_cast<int>((shown.maxX() - back.minX()) * across); ++x) {
            // Rows of the picture count from the top while world y grows upwards, so the box's
            // upper edge gives the first row. In a view from 0 to 400 with two pixels a point, a
            // box from 100 to 120 covers rows 560 to 599.
            for (int y = static_cast<int>((back.maxY() - shown.maxY()) * down);
                 y < static_cast<int>((back.maxY() - shown.minY()) * down); ++y) {
                // Rounding at the edges may step just outside the picture.
                if (!yard->contains(x, y)) continue;
                const engine::Pixel pixel = yard->at(x, y);
                // Adds one for each dark pixel: channels of 90, 100 and 100 sum to 290 and count,
                // three of 100 make 300 and do not.
                dark += pixel.r + pixel.g + pixel.b < kOutlineBrightness;
            }
        }
        return dark;
    };
    int seen = 0;
    for (const PersonItem* card : slots()) {
        if (back.intersection(card->worldBox()).size.empty()) continue;  // on another page
        const engine::Rect portrait = card->portrait()->worldBox();
        for (const engine::Node* part : card->getChildren()) {
            // Leaves the parts whose centre lies at or below the portrait's foot: the card's
            // lines, without the countdown's row.
            if (part == card->portrait() || !part->isVisible() ||
                part->worldBox().centre().y > portrait.minY())
                continue;
            ++seen;
            EXPECT_EQ(outlinesAround(part->worldBox()), 0)
                << drive::className(*part) << " of " << teammateOf(card).queryStr("name")
                << " lies on a drawing of the yard";
        }
    }
    EXPECT_GT(seen, 0);
}

TEST_F(TrainingJourney, TraineesComeFirstAndAStartedTrainingReportsWhatItEarned) {
    open();
    const std::vector<PersonItem*> shown = slots();
    ASSERT_GE(shown.size(), 4u);
    EXPECT_TRUE(teammateOf(shown[0]).m_inTraining);
    // Starts at 2 because the trainee in front stands outside the order by level; the first pair
    // compared is slots 1 and 2.
    for (int i = 2; i < std::ssize(shown); ++i) {
        EXPECT_GE(shown[i - 1]->m_level, shown[i]->m_level);
        EXPECT_FALSE(teammateOf(shown[i]).m_inTraining);
    }
    expect(text(counter()));
    EXPECT_FALSE(startButton().isEnabled());  // the first one trains
    shot("ground");

    // The second stands at the player's level with a full bar.
    choose(shown[1]);
    train();
    expectMessage("training07");
    EXPECT_TRUE(requests("training").empty());

    // Bound to the teammate and not to the slot, so it can be read after the start whatever
    // happens to the cards.
    Teammate& pupil = teammateOf(shown[2]);
    const int coin = thePlayer().queryInt("coin");
    choose(shown[2]);
    expect(text(std::to_string(Team::getTrainingExp(pupil.queryStr("pID"), "", false))));
    train();
    EXPECT_EQ(lastRequest("training").params, (ParamMap{{"pID", pupil.queryStr("pID")}, {"type", "0"}}));
    expectResult(pupil);
    EXPECT_TRUE(pupil.m_inTraining);
    // The player's coins must fall by the same figure that the client's own cost function gives.
    EXPECT_EQ(coin - thePlayer().queryInt("coin"), Team::getTrainingCoin(false));
    expect(text("2/3"));
    wait(0.5);
    shot("started");
    EXPECT_FALSE(startButton().isEnabled());

    // Copied as a string, since the team is loaded anew after the login and only the id leads back
    // to the pupil.
    const std::string pID = pupil.queryStr("pID");
    quit();
    login(As::Veteran);
    pushScreen();
    open();
    EXPECT_TRUE(team().getTeamateByID(pID)->m_inTraining);
    expect(text("2/3"));
}

TEST_F(TrainingJourney, AModeUsesItsItemOrCostsItsGold) {
    open();
    const std::vector<PersonItem*> shown = slots();
    choose(shown[2]);
    chooseMode(3);  // "RZ1_3", of which the bag holds one
    expect(text("Master Class"));
    train();
    EXPECT_EQ(lastRequest("training").params.at("type"), "3");
    expectResult(teammateOf(shown[2]));
    // The start used up the one item instead of charging gold.
    EXPECT_EQ(thePlayer().m_kitbag->getGoodsItemCount("RZ1_3"), 0);

    // None is left, so the next one is bought with the start.
    choose(shown[3]);
    expect(picture("training_jbxl.png"));
    const int price = tables().item()["RZ1_3"]["money"].asInt();
    // Looked for within the button, so that the same number elsewhere on the screen does not pass
    // for the price.
    expect(text(std::to_string(price)).within(picture("training_jbxl.png")));
    shot("priced");
    thePlayer().m_json["money"] = price - 1;
    tap(picture("training_jbxl.png"));
    expectMessage("training03");
    // The one request is the first start; the refused one sent nothing.
    EXPECT_EQ(requests("training").size(), 1u);
}

TEST_F(TrainingJourney, TooMuchExperienceIsOfferedAndSlotsAreBoughtUpToTheLimit) {
    open();
    PersonItem* slot = slots()[2];
    Teammate& pupil = teammateOf(slot);
    // Adds up what the levels from the pupil's to the player's own, both included, ask for. With
    // 100, 200 and 300 that is 600.
    int need = 0;
    for (int level = pupil.queryInt("level"); level <= thePlayer().level(); ++level)
        need += tables().advUpgradeExp()[std::to_string(level)]["exp"].asInt();
    // Leaves exactly one training's gain to the cap: with a need of 600 and a gain of 50 the pupil
    // has 550. Reaching the cap exactly is already enough to raise the question.
    pupil.m_json["exp"] = need - Team::getTrainingExp(pupil.queryStr("pID"), "", false);
    choose(slot);
    train();
    expectMessage("training14");
    cancel();
    EXPECT_TRUE(requests("training").empty());
    // The cancelled question left the choice as it was, so the same start asks again and the
    // confirmation sends it.
    train();
    confirm();
    expectResult(pupil);

    // Three slots, two busy.
    choose(slots()[3]);
    train();
    expect(text("3/3"));
    choose(slots()[4]);
    train();
    expectMessage("training13");
    confirm();
    expectMessage("training02");
    expect(text("3/4"));
    EXPECT_EQ(requests("training").size(), 2u);  // buying the slot does not start the training

    // The plus button buys the fifth slot, after which the limit is reached: the next tap gives
    // only a message, and the purchases stay at two.
    tap(picture("all_jiahaoanniu.png"));
    expectMessage("training01");
    confirm();
    expect(text("3/5"));
    tap(picture("all_jiahaoanniu.png"));
    expectMessage("training04");
    EXPECT_EQ(requests("addTraining").size(), 2u);
}

TEST_F(TrainingJourney, ShortCoinsKeepTheStartShutAndReddenTheCost) {
    open();
    const int cost = Team::getTrainingCoin(false);
    thePlayer().m_json["coin"] = cost - 1;
    choose(slots()[2]);
    EXPECT_EQ(costKey(cost), "red_2");
    EXPECT_FALSE(startButton().isEnabled());
    shot("short-coins");

    thePlayer().m_json["coin"] = cost;
    // Another slot is chosen so that the panel is filled again with the new amount of coins.
    choose(slots()[3]);
    EXPECT_EQ(costKey(cost), "green_3");
    EXPECT_TRUE(startButton().isEnabled());
    EXPECT_TRUE(requests("training").empty());
}

// A bar counts as full at one point below its end. With a player's bar of 1000, a pupil at 999 is
// refused although its own bar runs to 10000. At 998 its own bar of 999 would be full, yet the
// player's still has room, so the form asks instead of refusing.
TEST_F(TrainingJourney, AtThePlayersLevelThePlayersOwnBarIsTheCap) {
    open();
    PersonItem* slot = slots()[2];
    Teammate& pupil = teammateOf(slot);
    pupil.m_json["level"] = thePlayer().level();
    pupil.m_json["exp"] = thePlayer().queryInt("maxExp") - 1;
    pupil.m_json["maxExp"] = thePlayer().queryInt("maxExp") * 10;  // its own bar would leave room
    choose(slot);
    train();
    expectMessage("training07");

    pupil.m_json["exp"] = thePlayer().queryInt("maxExp") - 2;
    pupil.m_json["maxExp"] = thePlayer().queryInt("maxExp") - 1;  // its own bar would be full
    choose(slot);
    train();
    expectMessage("training14");
    cancel();
    EXPECT_TRUE(requests("training").empty());
}

TEST_F(TrainingJourney, AllBusyAtTheLimitIsSaid) {
    open();
    // With the limit pulled down to the slots in use there is none to offer, so the start gives a
    // plain message and not the purchase of a slot.
    team().m_tMaxCount = team().m_tUseCount;
    thePlayer().m_json["tMaxLimitCount"] = team().m_tMaxCount;
    choose(slots()[2]);
    train();
    expectMessage("training15");
}

TEST_F(TrainingJourney, AnHourglassOrGoldCutsTheTrainingShort) {
    open();
    Teammate& trainee = teammateOf(slots()[0]);
    const int before = trainee.peekLeaveTime();
    tap(picture("training_jiasu.png"));
    expect<AccelForm>();
    settle();
    shot("speed-up");

    tap(picture("inventory_shiyong.png").nth(1));  // under the gold, the sand glass
    EXPECT_EQ(lastRequest("trainingAccel").params.at("resID"), "SL1");
    expectMessage("training09");
    // One sand glass takes an hour off; the five seconds allow for the countdown running on
    // meanwhile.
    EXPECT_NEAR(trainee.peekLeaveTime(), before - 3600, 5);
    EXPECT_TRUE(sees(ofClass<AccelForm>()));

    const int gold = thePlayer().queryInt("money");
    // Two gold for each six minutes begun, rounded up in whole numbers: 360 seconds give 719 / 360
    // = 1 and cost 2, 361 give 720 / 360 = 2 and cost 4. Read after the sand glass, as that has
    // changed the remaining time.
    const int price = 2 * ((trainee.peekLeaveTime() + 359) / 360);
    tap(picture("inventory_shiyong.png").nth(0));
    const gui::GBEventMessageBoxArg box = expectMessage("training08");
    EXPECT_NE(box.text.find(std::to_string(price)), std::string::npos);
    confirm();
    EXPECT_EQ(lastRequest("trainingAccel").params.at("resID"), "");
    // Gold ends the training, so the form closes, while after the sand glass it stayed open with
    // time still left.
    expectGone(ofClass<AccelForm>());
    EXPECT_EQ(gold - thePlayer().queryInt("money"), price);
    EXPECT_FALSE(trainee.m_inTraining);
    expect(text("0/3"));
    EXPECT_FALSE(sees(picture("training_jiasu.png")));
}

TEST_F(TrainingJourney, ACountdownThatRunsOutFreesTheSlot) {
    Teammate* training = nullptr;
    for (Teammate* teammate : team().teammates()) {
        if (teammate->m_inTraining) training = teammate;
    }
    ASSERT_TRUE(training);
    Teammate& trainee = *training;
    trainee.setLeaveTime(3);
    // Stamped together with the remaining time, so that opening the form takes nothing off for
    // time already gone by.
    team().m_trainingInfoTime = engine::Clock::wallSeconds();
    open();
    // The first second is counted off as the card appears, so 3 seconds set show as 2.
    expect(text("00:02"));
    wait(3.5);
    EXPECT_FALSE(trainee.m_inTraining);
    expect(text("0/3"));
    EXPECT_FALSE(sees(picture("training_jiasu.png")));
    shot("finished");
}

TEST_F(TrainingJourney, SevenTeammatesPageWithTheirArrows) {
    open();
    gui::PageView& pages = *all<gui::PageView>().front();
    ASSERT_GE(pages.itemNum(), 7);
    EXPECT_EQ(arrows(), std::pair(false, true));
    // Two drags lead to pages 1 and 2. The left arrow shows on both, the right one goes away on
    // the last.
    for (int page = 1; page < 3; ++page) {
        dragBy(&pages, {-400, 0});
        wait(0.5);
        EXPECT_EQ(pages.getCurPage(), page);
        EXPECT_EQ(arrows(), std::pair(true, page < 2)) << page;
    }
    shot("last-page");
    // One page back is the middle one, where both directions are open.
    dragBy(&pages, {400, 0});
    wait(0.5);
    EXPECT_EQ(arrows(), std::pair(true, true));
}

TEST_F(TrainingJourney, PricesAndChecksDoNotCountTheTrainingDown) {
    Teammate* training = nullptr;
    for (Teammate* teammate : team().teammates()) {
        if (teammate->m_inTraining) training = teammate;
    }
    ASSERT_TRUE(training);
    training->setLeaveTime(361);
    // Opened directly, without the training form behind it, so no card counts down and the time
    // must still be exactly 361 at the end.
    ui().showAccelForm(training->queryStr("pID"));
    expect<AccelForm>();
    settle();
    // 361 seconds are two begun blocks of six minutes, at two gold each.
    expect(text("4"));
    tap(picture("inventory_shiyong.png").nth(0));
    const gui::GBEventMessageBoxArg box = expectMessage("training08");
    EXPECT_NE(box.text.find('4'), std::string::npos);
    cancel();
    EXPECT_EQ(training->peekLeaveTime(), 361);

    // With a second left the click still asks for its gold.
    training->setLeaveTime(1);
    // Even one second costs 2 gold, so an empty purse is refused after the confirmation and
    // nothing is sent.
    thePlayer().m_json["money"] = 0;
    tap(picture("inventory_shiyong.png").nth(0));
    expectMessage("training08");
    confirm();
    expectMessage("training10");
    EXPECT_TRUE(requests("trainingAccel").empty());
}

// The countdown has already counted off the second that it shows; the quote and the server's charge both
// go by what the card shows.
TEST_F(TrainingJourney, GoldQuotesWhatTheServerChargesAsTheCardCounts) {
    std::string pID;
    for (Teammate* teammate : team().teammates()) {
        if (teammate->m_inTraining) pID = teammate->queryStr("pID");
    }
    ASSERT_FALSE(pID.empty());
    // The pairs sit on the edges of the price steps: just above six minutes, exactly six minutes,
    // and the last second.
    for (const auto& [shown, price] : std::vector<std::pair<int, int>>{{361, 4}, {360, 2}, {1, 2}}) {
        SCOPED_TRACE(shown);
        editRole(As::Veteran, [&](server::Command& command) {
            // Twenty seconds on top give time to log in and open the form before the card comes
            // down to the wanted figure. The edit also puts the teammate back into training after
            // the round before has bought it free.
            server::Crew(command).get(pID).trainingEnds = command.nowSeconds() + shown + 20;
        });
        quit();
        login(As::Veteran);
        pushScreen();
        open();
        tap(picture("training_jiasu.png"));
        expect<AccelForm>();
        settle();
        waitUntil(
            "the card shows " + std::to_string(shown),
            [&] { return sees(text(formatTimeInSecond(static_cast<unsigned>(shown)))); }, 60);
        const int gold = thePlayer().queryInt("money");
        tap(picture("inventory_shiyong.png").nth(0));
        const gui::GBEventMessageBoxArg box = expectMessage("training08");
        EXPECT_NE(box.text.find("for " + std::to_string(price) + " gold"), std::string::npos) << box.text;
        confirm();
        expectGone(ofClass<AccelForm>());
        EXPECT_EQ(gold - thePlayer().queryInt("money"), price);
    }
}

TEST_F(TrainingJourney, AnEmptyTeamTrainsNobody) {
    // A rank of 0 keeps a teammate out of the slots. It is set before opening, when the list is
    // built.
    for (Teammate* teammate : team().teammates()) teammate->m_json["ranks"] = 0;
    open();
    EXPECT_TRUE(slots().empty());
    EXPECT_FALSE(startButton().isEnabled());
    EXPECT_EQ(arrows(), std::pair(false, false));
    shot("nobody");
}

TEST_F(TrainingJourney, TheTeamListKeepsItsSparklesWhenTheGroundCloses) {
    ui().showTeamForm();
    expect<TeamForm>();
    settle();
    open();
    // The team list lies open underneath, so the close button is looked for within the training
    // form only.
    tap(picture("all_guanbianniu.png").within(ofClass<TrainingForm>()));
    expectGone(ofClass<TrainingForm>());
    wait(0.5);  // the slots have gone with the ground
    // The team list still needs this animation, so closing the form above it must not unload it.
    EXPECT_NE(animations().getAnimate("trainingAnimate"), nullptr);
}

TEST_F(TrainingJourney, TheSparkleOutlivesAnyOneSlot) {
    open();
    createInst<PersonItem>(gui::Desktop::currentRoot());  // released after this frame
    // Two frames make sure that the extra slot is gone; the animation it shares with the slots on
    // screen must still be loaded.
    step();
    step();
    EXPECT_NE(animations().getAnimate("training"), nullptr);
    choose(slots()[2]);
    train();
    wait(0.3);
    // The wait does not hit an exact frame of the animation, so one of three neighbouring frames
    // will do.
    EXPECT_TRUE(sees(picture("training_f3.png")) || sees(picture("training_f4.png")) ||
                sees(picture("training_f5.png")));
}

TEST_F(TrainingJourney, TheTasksOfTrainingLeadToTheGrounds) {
    EXPECT_TRUE(hasGoButtonInList("quest_fz_08"));
    goToTask("quest_fz_08", WorldMap::KeepIfShown);  // train an adventurer
    expect<TrainingForm>();
    settle();
    // Closed first, so that the form found after the second task was opened by that task.
    tap(picture("all_guanbianniu.png").within(ofClass<TrainingForm>()));
    expectGone(ofClass<TrainingForm>());
    goToTask("quest_fz_11", WorldMap::KeepIfShown);  // train a ship
    expect<ShipTrainingForm>();
}

TEST_F(TrainingJourney, TheSeaTrialsAreOneTapAway) {
    TrainingForm& ground = open();
    // Calls the button's handler directly. The form is gone afterwards, so the reference must not
    // be used again.
    ground.onShipTrainingBtnClicked(nullptr, vek::EventArg{});
    expect<ShipTrainingForm>();
    expectGone(ofClass<TrainingForm>());
}

}  // namespace
