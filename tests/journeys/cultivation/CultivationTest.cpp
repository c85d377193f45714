/*
 * Drives the cultivation form from the player's side: a wash is requested, its result is shown as
 * rises and falls, and the player accepts or discards it. The fixture opens the form by teammate
 * name and can log the role in again with changed server data. The tests compare three views of
 * one wash: the pictures and texts on screen, the requests sent, and the values held by the player
 * and the teammate. A result stays provisional until it is accepted, so several checks assert that
 * no confirmation was sent.
 */
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/scene/cultivation/TrainForm.h"
#include "server/model/Bag.h"
#include "server/model/Wallet.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

class CultivationJourney : public BlankScreenJourney {
protected:
    // Scans the current team for the first match by name. A missing name throws a failure that
    // quotes it, so callers can use the returned reference without a null check.
    static Teammate& teammate(const std::string& name) {
        for (Teammate* each : thePlayer().currentTeam().teammates()) {
            if (each->queryStr("name") == name) return *each;
        }
        throw drive::Failure("nobody is called " + name);
    }

    // The form is looked up by the teammate's pID, so the readable name is translated first. The
    // returned reference is to the form that is on screen after settling.
    TrainForm& open(const std::string& name) {
        ui().showTrainForm(teammate(name).queryStr("pID"));
        TrainForm& shown = form<TrainForm>();
        settle();
        return shown;
    }

    // The cast is to a reference, so a target that is no widget throws instead of being read as
    // disabled.
    bool isEnabled(const drive::Target& target) {
        return dynamic_cast<gui::Widget&>(*expect(target).node).isEnabled();
    }

    // The change is made to the stored role between two sessions, and the new login brings it to
    // the client. Pending alert dialogs are cleared before a new blank screen is pushed, so what
    // the login raised does not mix with the checks that follow.
    void relogin(const std::function<void(server::Command&)>& change) {
        quit();
        editRole(As::Veteran, change);
        login(As::Veteran);
        AlertDialogManager::instance()->clear();
        pushScreen();
    }
};

TEST_F(CultivationJourney, AResultShowsRisesAndFallsAndIsKeptOnlyWhenAccepted) {
    open("Dusty Quill");
    const int hpBefore = teammate("Dusty Quill").queryInt("upHp");
    expect(text("5"));
    expect(text(teammate("Dusty Quill").queryStr("washMoney")));
    EXPECT_FALSE(sees(picture("all_jieshou.png")));
    shot("wash");

    // The scripted reply fixes the numbers to look for: hpAdd 3 must appear as a green "3", and
    // strAdd -2 as a red "2", since the colour and the arrow picture carry the sign.
    answerNext("washQuality", R"({"hpAdd": 3, "strAdd": -2, "defAdd": 0, "stoneLst": []})");
    tap(picture("team_putongpeiyang.png"));
    EXPECT_EQ(lastRequest("washQuality").params.at("type"), "1");
    expect(picture("all_jieshou.png"));
    EXPECT_FALSE(sees(picture("team_putongpeiyang.png")));
    expect(picture("team_xj.png"));
    EXPECT_EQ(dynamic_cast<FontText&>(*expect(text("2")).node).getKey(), "red_1") << "a fall of 2";
    EXPECT_EQ(dynamic_cast<FontText&>(*expect(text("3")).node).getKey(), "green_1");
    shot("result");

    tap(picture("all_jieshou.png"));
    expectMessage("team20");
    // Refusing the warning about falling values must leave the result pending: nothing is sent and
    // the accept button is still there.
    cancel();
    EXPECT_TRUE(requests("washConfir").empty());
    expect(picture("all_jieshou.png"));

    tap(picture("all_quxiao.png"));
    expect(picture("team_putongpeiyang.png"));
    EXPECT_FALSE(sees(picture("team_xj.png")));
    EXPECT_TRUE(requests("washConfir").empty());
    EXPECT_EQ(teammate("Dusty Quill").queryInt("upHp"), hpBefore);
}

TEST_F(CultivationJourney, AnAcceptedWashIsConfirmedAndStays) {
    open("Dusty Quill");
    const int stones = thePlayer().m_kitbag->getGoodsItemCount("PYS");
    const int gold = thePlayer().queryInt("money");
    tap(picture("team_peiyang.png"));
    EXPECT_EQ(lastRequest("washQuality").params.at("type"), "0");
    expect(picture("all_jieshou.png"));
    EXPECT_EQ(thePlayer().m_kitbag->getGoodsItemCount("PYS"), stones) << "gold washes take no stones";
    // The price is due when the wash is made, before the result is accepted or discarded.
    EXPECT_EQ(thePlayer().queryInt("money"), gold - teammate("Dusty Quill").queryInt("washMoney"));

    // Discarding the gold result brings the wash buttons back, which the stone wash below needs.
    tap(picture("all_quxiao.png"));
    tap(picture("team_putongpeiyang.png"));
    EXPECT_EQ(thePlayer().m_kitbag->getGoodsItemCount("PYS"), stones - 5);
    // This reply is not scripted, so whether a value falls is read from the screen before
    // accepting. Only then does the extra question have to be answered.
    const bool falls = sees(picture("team_xj.png"));
    tap(picture("all_jieshou.png"));
    if (falls) {
        expectMessage("team20");
        confirm();
    }
    expectMessage("team19");
    ASSERT_EQ(requests("washConfir").size(), 1u);
    EXPECT_TRUE(requests("washConfir").front().params.size() <= 1u) << "only the command";
    const int kept = teammate("Dusty Quill").queryInt("upHp");
    expect(text(std::to_string(kept) + "/" + teammate("Dusty Quill").queryStr("upHpMax")));
    expect(picture("team_putongpeiyang.png"));
    shot("accepted");

    // A fresh login shows that the accepted value was stored by the server and not just held by
    // the client.
    quit();
    login(As::Veteran);
    EXPECT_EQ(teammate("Dusty Quill").queryInt("upHp"), kept);
}

TEST_F(CultivationJourney, NoWashAtTheLimitsOrWithoutStonesOrGold) {
    open("Lucky Finn");
    EXPECT_FALSE(isEnabled(picture("team_putongpeiyang.png")));
    EXPECT_FALSE(isEnabled(picture("team_peiyang.png")));
    shot("at-the-limits");

    relogin([](server::Command& command) {
        // Taking all but four leaves the role one short of the five stones that a wash costs. With
        // 20 stones, 16 are taken.
        server::Bag(command).take("PYS", server::Bag(command).count("PYS") - 4);
        server::Wallet(command).set(server::Currency::Gold, 1);
    });
    open("Dusty Quill");
    tap(picture("team_putongpeiyang.png"));
    expectMessage("team37");
    tap(picture("team_peiyang.png"));
    expectMessage("team18");
    cancel();
    EXPECT_TRUE(requests("washQuality").empty());
}

TEST_F(CultivationJourney, NothingOpensForATeammateWhoIsNotThere) {
    EXPECT_EQ(ui().showTrainForm("nobody"), nullptr);
    step();
    EXPECT_FALSE(sees(ofClass<TrainForm>()));
    EXPECT_TRUE(takesTouches());
}

}  // namespace
