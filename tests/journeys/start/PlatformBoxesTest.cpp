// What the desktop's stand-in for the platform answers, in windows of every shape: the start screen's account
// badge and a recharge speak in the game's own box, inside the window, and the game goes on meanwhile.
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/GUIMessageBox.h"
#include "Classes/gui/scene/vip/PutVIPForm.h"
#include "Classes/login/LogoMgr.h"
#include "Classes/network/HttpProxy.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tests/journeys/Journey.h"

namespace {

const drive::Target kBox = ofClass<GUIMessageBox_YES>();

bool holds(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.contains(inner.origin) && outer.contains({inner.maxX(), inner.maxY()});
}

class PlatformBoxesJourney : public Journey, public testing::WithParamInterface<engine::Size> {
protected:
    PlatformBoxesJourney() : Journey(inWindow(GetParam())) {}

    /// The game's box that the platform asked for with `id`: it stands whole inside the window, its text
    /// lies on its board and holds `words`, and a tap on its confirm closes it.
    void expectWholeBox(const std::string& id, const std::string& words, const std::string& shotName) {
        expectMessage(id);
        auto& box = expect<GUIMessageBox_YES>();
        const engine::Rect window{{0, 0}, engine::winSize()};
        const engine::Rect board = expect(picture("quest_shijiandi.png").within(kBox)).node->worldBox();
        EXPECT_TRUE(holds(window, board)) << id << " stands out of the window";
        EXPECT_TRUE(holds(board, box.getContentText()->worldBox())) << id << "'s text runs off its board";
        expect(text(words).within(kBox));
        shot(shotName + "-" + std::to_string(static_cast<int>(GetParam().width)) + "x" +
             std::to_string(static_cast<int>(GetParam().height)));
        tap(picture("all_queding.png").within(kBox));
        EXPECT_FALSE(sees(kBox));
    }
};

TEST_P(PlatformBoxesJourney, TheAccountBadgeAndARechargeAnswerInTheGamesOwnBox) {
    skipLoading();
    waitUntil("the platform login", [] { return LogoMgr::instance()->isPlatformLoggedIn(); });
    settle();
    tap(picture("login_kestro_zhanghao.png"));
    // The box points to what the start screen offers, by the names that it shows them under.
    expectWholeBox("platform03",
                   "You are signed in as tester. To play as somebody else, choose " + tr("kestro03") +
                       " or " + tr("kestro04") + " on the start screen.",
                   "member-centre");

    login(As::Veteran);
    ui().showChargeForm();
    form<PutVIPForm>();
    settle();
    tap(picture("pay_chongzhi.png").nth(1));
    expectWholeBox("platform04", "Thank you! 30 yuan are paid.", "recharge");
    EXPECT_EQ(platformCalls().back(), "pay 30 " + net::HttpProxy::instance()->getRoleID());
}

INSTANTIATE_TEST_SUITE_P(, PlatformBoxesJourney, testing::ValuesIn(kWindowSizes), windowSizeName);

}  // namespace
