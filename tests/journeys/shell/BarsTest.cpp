/*
 * Puts the counters and progress bars on a blank screen, changes the player's numbers or a bar's
 * own values, and checks what is then drawn. The tests share only the fixture's screen and
 * thePlayer(), whose setters the counters follow with a short delay. The power test goes further,
 * through the message boxes and the request to the server.
 */
#include "Classes/gui/widget/BaseBar.h"
#include "Classes/gui/widget/CultureStoneBar.h"
#include "Classes/gui/widget/GoldAndSilverBar.h"
#include "Classes/gui/widget/LoadingBar.h"
#include "Classes/gui/widget/PowerAndEnergyBar.h"
#include "Classes/gui/widget/PowerBar.h"
#include "Classes/gui/widget/PrestigeBar.h"
#include "server/model/Wallet.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

using BarsJourney = BlankScreenJourney;

TEST(AbbreviationTest, NineDigitsAndMoreAreCountedInTenThousands) {
    // 99999999 is the last number written in full. From 100000000 on it is divided by 10000 and
    // cut, not rounded: 2147483647 gives 214748W. Negative numbers stay in full, whatever their
    // size.
    const std::pair<int, const char*> kCases[] = {{0, "0"},
                                                  {99999999, "99999999"},
                                                  {100000000, "10000W"},
                                                  {2147483647, "214748W"},
                                                  {-200000000, "-200000000"}};
    for (const auto& [number, shown] : kCases) EXPECT_EQ(utils::getAbbrString(number), shown);
}

TEST_F(BarsJourney, CountersFlashBeforeTheyChangeAndAFrozenOneWaits) {
    auto* pair = add<gui::GoldAndSilverBar>(m_ground, at(480, 540));
    auto* prestige = add<gui::PrestigeBar>(m_ground, at(280, 450));
    auto* stones = add<gui::CultureStoneBar>(m_ground, at(480, 450));
    add<gui::BaseBar>(m_ground, at(680, 450), "quest_shengji.png")->setNum(123456789);
    add<gui::PowerAndEnergyBar>(m_ground, at(480, 350));
    // The old texts are kept before the setters run, because the checks below look for them while
    // the change is still pending.
    const std::string silver = thePlayer().queryStr("coin");
    const std::string gold = thePlayer().queryStr("money");
    expect(text(thePlayer().queryStr("prestige")).within(prestige));
    expect(text("100").within(stones));

    // The flag holds back the gold alone: the silver of the same pair still reaches 99999999.
    pair->setFlag(false);
    thePlayer().setMoney(77);
    thePlayer().setCoin(99999999);
    wait(0.4);
    EXPECT_TRUE(sees(text(silver).within(pair->silverBar())));
    expect(text("99999999").within(pair->silverBar()), 0.4);
    shot("counters");

    pair->setFlag(true);
    wait(1);
    // Lifting the flag does not bring up the 77 set meanwhile; the old gold stays until the next
    // setMoney().
    EXPECT_TRUE(sees(text(gold).within(pair->goldBar())));
    thePlayer().setMoney(78);
    expect(text("78").within(pair->goldBar()));
}

TEST_F(BarsJourney, ThePlusBuysPowerOrSaysWhyNot) {
    auto* bar = add<gui::PowerBar>(m_ground, at(480, 560));
    const auto plus = picture("all_jiahaoanniu.png").within(bar);

    const float fullWidth = bar->progressBar()->getBar()->getWidth();
    thePlayer().setPowerA(130);
    expect(text("130").within(bar));
    EXPECT_EQ(bar->progressBar()->getBar()->getWidth(), fullWidth);
    tap(plus);
    expectMessage("main03");

    // Client and server each hold the power, so both are set to 35 before the purchase.
    editRole(As::Veteran,
             [](server::Command& role) { server::Wallet(role).set(server::Currency::Power, 35); });
    thePlayer().setPowerA(35);
    // Worked out before the tap, since the purchase changes the money.
    const int goldLeft = thePlayer().queryInt("money") - thePlayer().queryInt("supCostP");
    tap(plus);
    expectMessage("main01");
    shot("power-offer");
    confirm();
    EXPECT_EQ(lastRequest("energySupply").params, (ParamMap{{"type", "1"}}));
    expect(text("100").within(bar));
    EXPECT_EQ(thePlayer().queryInt("money"), goldLeft);

    thePlayer().setPowerA(35);
    thePlayer().setPowerRestSup(json::asInt(thePlayer().vipPower(), "power"));
    tap(plus);
    expectMessage("main08");
    // The one request is the purchase; neither refusal sent any.
    EXPECT_EQ(requests("energySupply").size(), 1u);
}

TEST_F(BarsJourney, TheLoadingBarFillsFromTheLeftWithItsGlowAhead) {
    auto* bar = add<LoadingBar>(m_ground, centreOf(m_ground));
    const engine::Node* fill = expect(picture("all_loadingtiao.png").within(bar)).node;
    const engine::Node* glow = expect(picture("all_loadingyindao.png").within(bar)).node;

    bar->update(LoadingBar::kFromValues);
    EXPECT_EQ(fill->getWidth(), 0);

    bar->m_maxValue = 100;
    bar->m_curValue = 50;
    // The rows depend on their order. A quarter of 638 is 159.5, cut to 159; the negative ratio
    // leaves that width alone; 2 is held at the full 638; 50 of 100 gives 319.
    const std::pair<float, float> kWidths[] = {
        {0.25f, 159}, {-0.5f, 159}, {2, 638}, {LoadingBar::kFromValues, 319}};
    for (const auto& [ratio, width] : kWidths) {
        bar->update(ratio);
        EXPECT_EQ(fill->getWidth(), width) << ratio;
        EXPECT_EQ(glow->getPositionX(), width + 10) << ratio;
    }
    shot("loading");
}

}  // namespace
