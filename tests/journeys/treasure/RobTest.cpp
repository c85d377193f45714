#include "Classes/entity/TreasureList.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleForm.h"
#include "Classes/gui/scene/treasure/PreyItem.h"
#include "Classes/gui/scene/treasure/RobForm.h"
#include "Classes/gui/scene/treasure/TreasureItem.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

class TreasureJourney : public BlankScreenJourney {
protected:
    void SetUp() override {}

    void openRobForm(const std::string& pieceId, const std::function<void(server::Command&)>& change = {}) {
        if (change) editRole(As::Veteran, change);
        BlankScreenJourney::SetUp();
        ui().showRobForm(pieceId);
        expect<RobForm>();
        settle();
    }

    static int robTimes() { return thePlayer().queryInt("robTimes"); }
    static TreasureList& treasures() { return thePlayer().currentTreasureList(); }
};

TEST_F(TreasureJourney, TheHoldersOfAPieceAreFoundAndRobbedAtSea) {
    openRobForm("bw_3_1");
    EXPECT_EQ(lastRequest("findTreasure").params, (ParamMap{{"treasureID", "bw_3_1"}}));
    expect(ofClass<PreyItem>());
    const auto cards = form<RobForm>().cards();
    ASSERT_EQ(cards.size(), treasures().m_otherRoles.size());
    expect(text(std::to_string(robTimes())));
    shot("holders");

    const int before = robTimes();
    const std::string holder = cards.front()->m_holderId;
    tap(picture("showroom_duobao.png"));
    EXPECT_EQ(lastRequest("robTreasure").params, (ParamMap{{"holderID", holder}, {"treasureID", "bw_3_1"}}));
    form<SeaBattleForm>();
    EXPECT_EQ(robTimes(), before - 1);
    shot("sea-battle");
}

TEST_F(TreasureJourney, ThePiecesOfEverySetFillAPageEach) {
    openRobForm("bw_4_3");  // the third set held, of five pieces
    const auto buttons = form<gui::PageView>().itemsAs<TreasureItem>();
    ASSERT_EQ(buttons.size(), 7u * treasures().m_treasures.size());
    EXPECT_EQ(form<gui::PageView>().getCurPage(), 2);
    EXPECT_FALSE(buttons[3]->clickTarget);  // the set of three pieces ends with empty slots
    shot("third-set");

    tap(picture("showroom_xiliedi.png"));
    EXPECT_EQ(lastRequest("findTreasure").params.at("treasureID"), buttons[14]->treasureId());
}

TEST_F(TreasureJourney, RobTimesAreBoughtWhenNoneIsLeft) {
    openRobForm("bw_3_1", [](server::Command& command) { server::Ledger::today(command)["robTimes"] = 0; });
    tap(picture("showroom_duobao.png"));
    expectMessage("showroom07");
    confirm();
    EXPECT_EQ(lastRequest("robSupply").params, (ParamMap{{"count", "1"}}));
    expectMessage("showroom06");
    EXPECT_EQ(robTimes(), 1);
    EXPECT_TRUE(requests("robTreasure").empty());

    tap(picture("all_jiahaoanniu.png").within(ofClass<RobForm>()));
    shot("buy");
    tap(picture("buy_yici.png"));
    EXPECT_EQ(lastRequest("robSupply").params, (ParamMap{{"count", "1"}}));
    expect(text("2"));
}

TEST_F(TreasureJourney, WithoutGoldARobTimeIsNotBought) {
    openRobForm("bw_3_1", [](server::Command& command) {
        server::Ledger::today(command)["robTimes"] = 0;
        server::Wallet(command).drain(server::Currency::Gold, 1 << 30);
    });
    tap(picture("showroom_duobao.png"));
    expectMessage("showroom07");
    confirm();
    expectMessage("team18");
    confirm();
    expectMessageText(tr("item320"));
    EXPECT_TRUE(requests("robSupply").empty());
}

}  // namespace
