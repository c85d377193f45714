/*
 * Drives the strengthening form: the values and prices it shows, the requests it sends, its
 * refusals, the ways into and out of it, and the guide's lesson on it. StrengthJourney works on a
 * blank screen with a ready role, while the fixtures for the harbour, the lost battle and the
 * lessons start from their own screens or roles. Both strengthening buttons send "upEquip", and
 * the parameter "type" tells the fast one apart. Checks that this request list is empty show that
 * a refusal came from the form itself.
 */
#include <algorithm>

#include "Classes/entity/EquipItem.h"
#include "Classes/entity/TaskList.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/scene/MissionZone/battle/LoseForm.h"
#include "Classes/gui/scene/shipequip/EquipUpgradeForm.h"
#include "Classes/gui/scene/smithy/StrengthForm.h"
#include "Classes/gui/scene/teammate/TeammateInfoForm.h"
#include "Classes/gui/widget/EquipBar.h"
#include "server/model/Crew.h"
#include "server/model/Item.h"
#include "server/model/Tasks.h"
#include "server/model/Wallet.h"
#include "tests/journeys/battle/LandBattleJourney.h"
#include "tests/journeys/shell/BlankScreenJourney.h"
#include "tests/journeys/smithy/Smith.h"

namespace {

class StrengthJourney : public BlankScreenJourney {
protected:
    // Settles after opening, so that the taps that follow meet a form at rest.
    void open() {
        ui().showStrengthForm();
        form<StrengthForm>();
        settle();
    }

    /// The slot of the board, not the one on the panel, that shows this piece.
    EquipBar* slotOf(const EquipItem* piece) {
        // A piece can be shown by more than one bar, so the place decides: the board's slots lie
        // left of 400. Bars without a parent are passed over, and null means that no slot shows
        // the piece.
        for (EquipBar* bar : all<EquipBar>()) {
            if (bar->getItem() == piece && bar->getParent() != nullptr && bar->getPosition().x < 400)
                return bar;
        }
        return nullptr;
    }

    gui::Widget* widget(const drive::Target& target) {
        return dynamic_cast<gui::Widget*>(expect(target).node);
    }
};

TEST_F(StrengthJourney, TheFirstPieceShowsItsValuesAndGetsStronger) {
    open();
    shot("strength");

    // The strip starts with the highest level, and between equals with the most experience.
    std::vector<Teammate*> team = thePlayer().currentTeam().teammates();
    // The loop below reads the first three teammates, so a smaller team must stop the test here.
    ASSERT_GE(team.size(), 3u);
    // Comparing the pairs with > puts level before experience: level 30 with 5 experience comes
    // before level 29 with 900. The stable sort keeps the team's order where both are equal.
    std::ranges::stable_sort(team, [](const Teammate* a, const Teammate* b) {
        return std::pair(a->queryInt("level"), a->queryInt("exp")) >
               std::pair(b->queryInt("level"), b->queryInt("exp"));
    });
    // Starts left of the screen, so the first name passes, and then requires each name to stand
    // further right than the one before.
    float left = -1;
    for (int i = 0; i < 3; ++i) {
        const float x = expect(text(team[i]->queryStr("name"))).box.minX();
        EXPECT_GT(x, left) << team[i]->queryStr("name");
        left = x;
    }

    // The first head's weapon is on the panel: its strength now and after, and its price.
    const EquipItem* first = team[0]->m_weapon.get();
    ASSERT_NE(first, nullptr);
    expect(text(first->getNameWithUpLevel()));
    expect(text("+" + std::to_string(first->queryInt("str"))));
    expect(text("+" + std::to_string(first->queryInt("nStr"))));
    EXPECT_GT(first->queryInt("nStr"), first->queryInt("str"));
    expect(text(std::to_string(first->queryInt("upCoin"))));

    // Whoever heads the strip, its first worn piece is on the panel, with its price.
    tap(picture("all_qianghua.png"));
    // Kept as a copy, since its pID is needed again after later requests and a new login.
    const drive::Request sent = lastRequest("upEquip");
    EXPECT_FALSE(sent.params.contains("type"));
    const std::string pieceID = sent.params.at("eID");
    Teammate* wearer = thePlayer().currentTeam().getTeamateByID(sent.params.at("pID"));
    ASSERT_NE(wearer, nullptr);
    const EquipItem* piece = wearer->m_weapon.get();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->queryStr("itemID"), pieceID);
    // Taken after the first strengthening, as the base for the fast one. That must gain at least
    // two levels: from 10, a result of 11 would fail and 12 passes.
    const int level = piece->queryInt("upLevel");
    expect(text(piece->getNameWithUpLevel()));
    shot("strengthened");

    tap(picture("team_yijian.png"));
    EXPECT_EQ(lastRequest("upEquip").params.at("type"), "1");
    EXPECT_GT(piece->queryInt("upLevel"), level + 1);
    const int fast = piece->queryInt("upLevel");

    quit();
    login(As::Veteran);
    // The teammate is looked up again by ID, because the pointers above belong to the session that
    // has ended.
    EXPECT_EQ(thePlayer().currentTeam().getTeamateByID(sent.params.at("pID"))->m_weapon->queryInt("upLevel"),
              fast);
}

TEST_F(StrengthJourney, APieceAtTheCaptainsLevelOrBeyondTheSilverIsRefused) {
    // This teammate's coat has reached the captain's level, and his head piece costs more than the
    // silver left, so he serves for both refusals.
    Teammate* teammate = smith();
    ASSERT_NE(teammate, nullptr);
    ui().createStrengthForm()->setSelectTeammate(teammate);  // as the teammate details do
    settle();

    tap(slotOf(teammate->m_armorBody.get()));
    expect(textKey("fore3"));
    EXPECT_TRUE(widget(picture("all_qianghua.png"))->disabled);
    shot("at_level");
    fireEvent(GBE_STRENGTHEN_FAILED);  // as a failed request does, which enables both buttons again
    // With the button enabled again the tap reaches the form's own check, which must refuse with a
    // message even so.
    tap(picture("all_qianghua.png"));
    expectMessage("equip07");

    tap(slotOf(teammate->m_armorHead.get()));
    const std::string price = std::to_string(teammate->m_armorHead->queryInt("upCoin"));
    // The price is printed in red when the silver does not cover it.
    EXPECT_EQ(dynamic_cast<FontText&>(*expect(text(price)).node).getKey(), "red_1");
    shot("too_dear");
    tap(picture("all_qianghua.png"));
    expectMessage("equip02");
    // Neither refusal reached the server: the form compared level and price itself.
    EXPECT_TRUE(requests("upEquip").empty());
}

TEST_F(StrengthJourney, FastStrengtheningWantsAVipLevelAndTheOtherButtonsLeadAway) {
    // One level below the 3 that the message names, and set on the client alone, so the form must
    // refuse before it sends.
    thePlayer().m_vipInfo->setLevel(2);
    open();
    tap(picture("team_yijian.png"));
    EXPECT_EQ(expectMessage("equip12").text, "Fast strengthening needs VIP 3.");
    EXPECT_TRUE(requests("upEquip").empty());

    // The ship's upgrade and the bag each open in the form's place.
    tap(picture("shipyard_shipqianghua.png"));
    form<EquipUpgradeForm>();
    expectGone(ofClass<StrengthForm>());
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<EquipUpgradeForm>());
    // The ship's upgrade replaced the form, so it is opened again to try the way to the bag.
    open();
    tap(picture("team_beibao.png"));
    form<TeammateInfoForm>();
    expectGone(ofClass<StrengthForm>());
}

// A refusal is an ending too: the form takes touches again, as it was before the tap, under the message.
TEST_F(StrengthJourney, ARefusedStrengtheningLeavesTheFormAsItWas) {
    open();
    answerNext("upEquip", R"({"fail": 1})");
    tap(picture("all_qianghua.png"));
    // The server's "fail" of 1 gives the VIP message though the ordinary button was tapped, so the
    // text follows from the answer and not from the button.
    EXPECT_EQ(expectMessage("equip12").text, "Fast strengthening needs VIP 3.");
    settle();
    EXPECT_FALSE(widget(picture("all_qianghua.png"))->disabled);
    EXPECT_FALSE(widget(picture("team_yijian.png"))->disabled);

    // The refused request tells which teammate the form shows, and so whose slots are on the
    // board.
    const Teammate* wearer =
        thePlayer().currentTeam().getTeamateByID(lastRequest("upEquip").params.at("pID"));
    ASSERT_NE(wearer, nullptr);
    // Enabled buttons alone do not prove that touches arrive, so another slot is tapped. Its name
    // is looked for on the panel's name plate, where the chosen piece stands.
    tap(slotOf(wearer->m_armorFoot.get()));
    EXPECT_TRUE(
        sees(text(wearer->m_armorFoot->getNameWithUpLevel()).within(picture("all_mingchengkuang.png"))));
}

using StrengthEntranceJourney = Journey;

TEST_F(StrengthEntranceJourney, TheHarboursButtonOpensIt) {
    login(As::Veteran);
    tap(picture("main_qianghua.png"));
    form<StrengthForm>();
}

class StrengthAfterDefeatJourney : public LandBattleJourney {};

TEST_F(StrengthAfterDefeatJourney, TheLostBattlesAdviceOpensIt) {
    const std::vector<std::string> pack{"monster_bear", "monster_wolf", "monster_owl", "monster_penguin"};
    playMission("stage07_1", against(pack, 150));
    // The form comes up only when the battle is lost, so the wait is given the span of a whole
    // battle.
    expect<LoseForm>(kWholeBattle);
    tap(picture("battle_shibailiebiao2.png"));
    form<StrengthForm>();
}

class StrengthTutorialJourney : public Journey {};

TEST_F(StrengthTutorialJourney, ALimitedCaptainsShipButtonSaysWhenItOpens) {
    // Runs before the login, so that the captain arrives with the quest and with a piece that can
    // be strengthened.
    editRole(As::Beginner, [](server::Command& command) {
        server::Tasks(command).give("quest_yd_05");
        server::Crew(command).all().front().wear(server::Item::create(command, "jswq_01"));
    });
    login(As::Beginner);
    pushBlankScreen();
    ASSERT_TRUE(thePlayer().getIsLimit());
    thePlayer().setClientSet("guidTask9", "");  // the guide's ship lesson not yet taken
    ui().showStrengthForm();
    form<StrengthForm>();
    settle();
    EXPECT_TRUE(dynamic_cast<gui::Widget&>(*expect(picture("shipyard_shipqianghua.png")).node).disabled);

    // The button is disabled and still answers: a tap on it brings a tip and leaves the
    // strengthening form open.
    tap(picture("shipyard_shipqianghua.png"));
    expect(text("Opens at level 8."));
    shot("ship_closed");
    form<StrengthForm>();

    // While the guide has not reached the ship's gear, the tip says so instead.
    thePlayer().checkIsNewbie();
    ASSERT_TRUE(thePlayer().getIsNewbie());
    tutorial::setStep(100);
    tap(picture("shipyard_shipqianghua.png"));
    expect(textKey("item444"));
    form<StrengthForm>();
    EXPECT_TRUE(requests("upEquip").empty());
}

TEST_F(StrengthTutorialJourney, TheGuidePointsAtStrengthenAndThenAtTheWayOut) {
    editRole(As::Beginner, [](server::Command& command) {
        server::Tasks(command).give("quest_yd_05");
        server::Teammate teammate = server::Crew(command).all().front();
        teammate.wear(server::Item::create(command, "jswq_01"));
    });
    login(As::Beginner);
    pushBlankScreen();
    thePlayer().checkIsNewbie();
    ASSERT_TRUE(thePlayer().getIsNewbie());
    // The step must stand before the form opens, since opening it during the lesson moves the
    // guide from 78 to 79.
    tutorial::setStep(78);
    ui().showStrengthForm();
    form<StrengthForm>();
    settle();
    EXPECT_EQ(tutorial::step(), 79);
    shot("tutorial_strengthen");

    // Tapped within NewbieForm, as the guide shows a button of its own with the same picture. One
    // strengthening completes the quest and moves the step to 80.
    tap(picture("all_qianghua.png").within(ofClass<NewbieForm>()));
    expect(textKey("newbie1"));
    EXPECT_EQ(tutorial::step(), 80);
    EXPECT_TRUE(thePlayer().m_taskList->getIsTaskCompelte("quest_yd_05"));
    shot("tutorial_close");

    tap(picture("all_guanbianniu.png").within(ofClass<NewbieForm>()));
    expectGone(ofClass<StrengthForm>());
    EXPECT_EQ(tutorial::step(), 81);
}

// A piece strengthened to the captain's level before the lesson, or silver spent on something else, leaves
// nothing to strengthen: the lesson shows the way out instead of a hand on a button that does nothing.
class StrengthLessonWithoutWayOnJourney : public Journey, public testing::WithParamInterface<bool> {};

TEST_P(StrengthLessonWithoutWayOnJourney, ShowsTheWayOut) {
    // True gives a piece at the captain's level with the silver untouched; false gives a piece at
    // level 0 and no silver. One obstacle at a time is tested.
    const bool atTheCaptainsLevel = GetParam();
    editRole(As::Beginner, [atTheCaptainsLevel](server::Command& command) {
        server::Tasks(command).give("quest_yd_05");
        const int level = atTheCaptainsLevel ? command.state()["level"].asInt() : 0;
        server::Crew(command).all().front().wear(server::Item::create(command, "jswq_01", 1, level));
        if (!atTheCaptainsLevel) server::Wallet(command).set(server::Currency::Silver, 0);
    });
    login(As::Beginner);
    pushBlankScreen();
    thePlayer().checkIsNewbie();
    tutorial::setStep(78);
    ui().showStrengthForm();
    form<StrengthForm>();
    settle();
    expect(textKey("newbieLater"));
    // From 78 the guide has gone past the hand on the button at 79 to the way out at 80, and
    // closing the form ends at 81 as in the full lesson.
    EXPECT_EQ(tutorial::step(), 80);
    tap(picture("all_guanbianniu.png").within(ofClass<NewbieForm>()));
    expectGone(ofClass<StrengthForm>());
    EXPECT_EQ(tutorial::step(), 81);
    EXPECT_TRUE(requests("upEquip").empty());
}

INSTANTIATE_TEST_SUITE_P(, StrengthLessonWithoutWayOnJourney, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Gives the two runs readable names in place of the bare index.
                             return info.param ? "PieceAtTheCaptainsLevel" : "SilverSpent";
                         });

}  // namespace
