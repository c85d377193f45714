#include <algorithm>

#include "Classes/SimpleSound.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/Sail.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/form/NewFunctionForm.h"
#include "Classes/gui/scene/Home/CoinHome.h"
#include "Classes/gui/scene/Home/FriendChatItem.h"
#include "Classes/gui/scene/Home/HomeBackImg.h"
#include "Classes/gui/scene/Home/HomeScene.h"
#include "Classes/gui/widget/ChainItem.h"
#include "Classes/gui/widget/CutItem.h"
#include "Classes/gui/widget/Finger.h"
#include "tarsex/tarsex_gui/controls/CheckBox.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

TEST_F(HomeJourney, TheHarbourSnapsToItsNearerPage) {
    arrive(As::Veteran);
    const auto& panorama = expect<HomeBackImg>();
    swipe(-200);
    EXPECT_EQ(panorama.getPositionX(), 0);
    swipe(-300);
    EXPECT_EQ(panorama.getPositionX(), 960 - 1442);
    wait(4.4);
    shot("second-page");
    fireEvent(GBE_BACK_TO_FIRST);
    wait(0.5);
    EXPECT_EQ(panorama.getPositionX(), 0);
}

TEST_F(HomeJourney, ACounterFlashesAndThenShowsTheLastNumberInItsOwnColour) {
    arrive(As::Veteran);
    const std::string silver = thePlayer().queryStr("coin");
    auto& number = dynamic_cast<FontText&>(*expect(text(silver).within(ofClass<CoinHome>())).node);
    const engine::Color3 ink = number.getColor();
    thePlayer().setCoin(7);
    wait(0.1);
    EXPECT_NE(number.getColor(), ink);
    EXPECT_EQ(number.shownText(), silver);
    thePlayer().setCoin(199'999'999);
    wait(0.7);
    EXPECT_EQ(number.shownText(), "19999W");
    EXPECT_EQ(number.getColor(), ink);
}

TEST_F(HomeJourney, ThePowerBarCountsDownToTheNextPoint) {
    editRole(As::Veteran,
             [](server::Command& command) { server::Wallet(command).set(server::Currency::Power, 40); });
    arrive(As::Veteran);
    wait(2.5);
    EXPECT_TRUE(sees(text(thePlayer().getNextRecoverTime())));
    EXPECT_FALSE(sees(textKey("item431")));
    shot("recovering");
}

TEST_F(HomeJourney, TheMusicSwitchIsRemembered) {
    start();
    arrive(As::Veteran);
    EXPECT_TRUE(SimpleSound::instance()->isBackgroundMusicPlaying());
    tap(picture("main_yinyue.png"));
    quit();

    start();
    arrive(As::Veteran);
    EXPECT_FALSE(SimpleSound::instance()->isBackgroundMusicPlaying());
    tap(picture("main_guanyinyue.png"));
    EXPECT_TRUE(SimpleSound::instance()->isBackgroundMusicPlaying());
}

TEST_F(HomeJourney, FeaturesOpenByLevel) {
    arrive(As::Beginner);
    shot("beginner");
    EXPECT_TRUE(widget("main_chuanwu.png").clickTarget);
    EXPECT_FALSE(widget("main_shop.png").clickTarget);
    EXPECT_FALSE(sees(picture("main_zhenxing.png")));
    tap(picture("main_hudong.png"));
    expectMessageText("Opens at level 14.");

    thePlayer().m_json["level"] = 15;
    thePlayer().m_newFuncLevel = "15";
    form<HomeForm>().onActive(nullptr);
    EXPECT_TRUE(widget("main_shop.png").clickTarget);
    EXPECT_TRUE(sees(picture("main_zhenxing.png")));
    EXPECT_FALSE(sees(ofClass<gui::Finger>()));
    confirm();
    wait(1);
    EXPECT_NEAR(expect<gui::Finger>().getPositionX(), widget("main_cangku.png").worldBox().centre().x, 50);
    shot("level-15");
    // The bar scrolled back to its first buttons: the finger goes along with the bag's button.
    const float bagBefore = widget("main_cangku.png").worldBox().centre().x;
    const Vec2 bar{300, 60};
    drag({bar, bar + Vec2{200, 0}});
    wait(1);
    const float bagAfter = widget("main_cangku.png").worldBox().centre().x;
    EXPECT_GT(bagAfter, bagBefore + 100);
    EXPECT_NEAR(expect<gui::Finger>().getPositionX(), bagAfter, 50);
    shot("level-15-bar-scrolled");
    swipe(-300);
    EXPECT_FALSE(widget("main_jjc.png").clickTarget);
    swipe(300);

    thePlayer().setLevelNum(16, 0, 100);
    wait(0.5);
    EXPECT_LT(expect<HomeBackImg>().getPositionX(), 0);
    waitUntil("the level-up has been shown", [] { return !thePlayer().m_newFuncLevel.empty(); });
    form<HomeForm>().onActive(nullptr);
    form<NewFunctionForm>();
    wait(1);
    shot("arena-opens");
    confirm();
    EXPECT_EQ(thePlayer().getClientSet("firstArenaOpen"), "1");
    tap(picture("main_jjc.png"));
    EXPECT_EQ(thePlayer().getClientSet("firstArenaOpen"), "0");
}

// The column's board frames a column of buttons: a single one, as the reports are before the demon lord and
// the bandits open, hangs by itself, and no box stands over the building at the window's edge.
TEST_F(HomeJourney, AColumnOfOneButtonHangsNoBoard) {
    arrive(As::Beginner);
    thePlayer().m_json["level"] = 15;
    form<HomeForm>().onActive(nullptr);
    wait(1);
    // The demon lord and the bandits, under the reports, open later.
    EXPECT_FALSE(sees(picture("main_mowang.png")));
    EXPECT_FALSE(sees(picture("main_daozei.png")));
    EXPECT_TRUE(sees(picture("main_haojiao.png")));
    EXPECT_FALSE(sees(picture("main_lanban_").within(ofClass<gui::ChainItem>())));
    shot("one-button-column");
}

// The harbour shows its chains open from its first frame: a slide at login showed its buttons cut by the
// edges of their arms.
TEST_F(HomeJourney, TheEventButtonsStandOpenFromTheHarboursFirstFrame) {
    login(As::Veteran);
    form<HomeForm>();
    const auto& demonLord = widget("main_mowang.png");
    const engine::Rect first = demonLord.worldBox();
    for (int frame = 0; frame < 12; ++frame) {
        wait(0.05);
        EXPECT_EQ(demonLord.worldBox().origin, first.origin) << "frame " << frame;
    }
}

TEST_F(HomeJourney, TheEventButtonsSlideOutOfTheToggleAndNeverShowUnderIt) {
    login(As::Veteran);
    form<HomeForm>();
    const auto& demonLord = widget("main_mowang.png");
    const gui::ChainItem* chain = nullptr;
    for (const engine::Node* node = &demonLord; node && !chain; node = node->getParent())
        chain = dynamic_cast<const gui::ChainItem*>(node);
    ASSERT_NE(chain, nullptr);
    // Folded, then out again.
    const Vec2 toggle = chain->getCenterButton()->worldBox().centre();
    tap(toggle);
    wait(1);
    tap(toggle);
    const drive::Target toggles = picture("main_shousuo.png");
    const drive::Target buttons = ofClass<gui::Button>().within(ofClass<gui::ChainItem>());
    const float firstY = demonLord.worldBox().origin.y;
    for (int frame = 0; frame < 12; ++frame) {
        for (const drive::Sight& toggle : toggles.find()) {
            // The round toggle turns as it unfolds the chain; its box would grow with the angle, the disc
            // does not.
            const float side = toggle.node->getContentSize().width * toggle.node->getScaleX();
            const engine::Rect disc{toggle.box.centre() - Vec2{side / 2, side / 2}, Size{side, side}};
            for (const drive::Sight& button : buttons.find()) {
                if (button.node == toggle.node) continue;
                // What the arm that the button slides in leaves of it.
                engine::Rect shown = button.box;
                for (const engine::Node* arm = button.node; arm; arm = arm->getParent()) {
                    if (const auto* cut = dynamic_cast<const gui::CutItem*>(arm))
                        shown = shown.intersection(cut->worldBox());
                }
                const engine::Rect under = shown.intersection(disc);
                EXPECT_TRUE(under.size.width < 1 || under.size.height < 1)
                    << button.picture << " shows under the toggle, frame " << frame;
            }
        }
        if (frame == 2) shot("chain-sliding");
        wait(0.05);
    }
    // The frames above were taken while the column slid out.
    EXPECT_NE(demonLord.worldBox().origin.y, firstY);
}

// The harbour lays the chain out again whenever it refreshes, also while the toggle turns: the arms still
// begin at the rim of the toggle at rest, not at the box around the turned one.
TEST_F(HomeJourney, AChainLaidOutWhileItsToggleTurnsKeepsItsArmsAtTheRim) {
    login(As::Veteran);
    form<HomeForm>();
    wait(1);
    const auto arms = [] {
        std::vector<engine::Vec2> corners;
        for (const drive::Sight& arm : ofClass<gui::CutItem>().within(ofClass<gui::ChainItem>()).find())
            corners.push_back(arm.node->getPosition());
        return corners;
    };
    const std::vector<engine::Vec2> atRest = arms();
    ASSERT_FALSE(atRest.empty());
    auto& toggle = widget("main_shousuo.png");
    const float angle = toggle.getRotation();
    toggle.setRotation(angle + 45);
    for (gui::ChainItem* chain : all<gui::ChainItem>()) chain->updateView();
    EXPECT_EQ(arms(), atRest);
    toggle.setRotation(angle);
}

class WideHarbourJourney : public HomeJourney {
protected:
    WideHarbourJourney() : HomeJourney(wideWindow()) {}

    static drive::DriverOptions wideWindow() {
        drive::DriverOptions options;
        options.width = 1136;
        options.height = 640;
        return options;
    }
};

TEST_F(WideHarbourJourney, TheBottomBarsWoodReachesBothSidesOfTheWindow) {
    // A height in the bar's planks, in its own points from its foot.
    constexpr float kPlanks = 50;
    arrive(As::Veteran);
    const gui::Widget& bar = widget("main_maoxiandilan.png");
    const engine::Rect box = bar.worldBox();
    const float y = box.minY() + kPlanks * box.size.height / bar.getHeight();
    for (const float x : {1.0f, winSize().width - 1}) {
        const bool wood = std::ranges::any_of(drive::look(), [&](const drive::Sight& sight) {
            bool inBar = false;
            for (const engine::Node* node = sight.node; node; node = node->getParent()) inBar |= node == &bar;
            return inBar && !sight.picture.empty() && sight.box.contains({x, y});
        });
        EXPECT_TRUE(wood) << "sea beside the bar at x " << x;
    }
}

TEST_F(HomeJourney, TheWayToSeaNeedsSuppliesAndAShip) {
    editRole(As::Veteran, [](server::Command& command) {
        for (const auto supply : {server::Currency::Food, server::Currency::Endurance})
            server::Wallet(command).set(supply, 0);
    });
    arrive(As::Veteran);
    tap(picture("all_chuhai.png"));
    EXPECT_THAT(expectMessage("ship55").text,
                testing::HasSubstr(" " + thePlayer().queryStr("supCostE") + " gold"));
    wait(0.5);
    shot("no-supplies");
    confirm();
    expectMessage("ship43");
    EXPECT_FALSE(thePlayer().currentDock().isEmptyState());

    thePlayer().currentDock().m_ships.clear();
    pushBlankScreen();
    HomeScene::showSailScene("haiyu02");
    EXPECT_EQ(form<DialogForm>().dialogId(), "tishi_1");
}

TEST_F(HomeJourney, TheLastVoyageIsResumed) {
    arrive(As::Veteran);
    thePlayer().m_sail->m_oceanID = "haiyu02";
    answerNext("startNavigation", R"({"areaRec": {}})");
    tap(picture("all_chuhai.png"));
    EXPECT_EQ(lastRequest("startNavigation").params, (ParamMap{{"oceanID", "haiyu02"}, {"compass", "0"}}));
}

class HomeLayoutJourney : public HomeJourney, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    HomeLayoutJourney() : HomeJourney({.width = GetParam().first, .height = GetParam().second}) {}
};

TEST_P(HomeLayoutJourney, TheCountersFitAndNoBuildingCoversAnotherNorTheChatLineAny) {
    arrive(As::Veteran);
    shot(std::to_string(GetParam().first));
    float taken = 0;
    for (const drive::Sight& sight : picture("main_qianbikuang.png").find()) {
        EXPECT_GE(sight.node->worldBox().origin.x, taken);
        taken = sight.node->worldBox().maxX();
    }
    EXPECT_GE(widget("pay_chongzhi.png").worldBox().origin.x, taken);
    EXPECT_LE(widget("pay_chongzhi.png").worldBox().maxX(), winSize().width);

    const auto buildings = ofClass<gui::Button>().within(ofClass<HomeBackImg>()).find();
    ASSERT_GE(buildings.size(), 7u);
    for (const drive::Sight& a : buildings) {
        for (const drive::Sight& b : buildings) {
            EXPECT_EQ(a.node->worldBox().contains(b.node->worldBox().centre()), a.node == b.node);
        }
    }

    // The world channel's two lines lie on the water before the quay.
    const engine::Rect chat = widget("friend_liaotiandi.png").worldBox();
    for (const drive::Sight& building : buildings) {
        EXPECT_FALSE(chat.intersects(building.node->worldBox())) << building.picture;
    }
    for (const drive::Sight& plate : picture("all_jianzhudi.png").within(ofClass<HomeBackImg>()).find()) {
        EXPECT_FALSE(chat.intersects(plate.node->worldBox())) << plate.text;
    }
}

/// What stands over the harbour and does not scroll with its panorama: its buttons and switches and, with
/// `alsoLineAndBoard`, the chat line and the column's board.
drive::Target controlsOver(const HomeBackImg& panorama, bool alsoLineAndBoard) {
    return drive::where(
        "a control over the harbour", [&panorama, alsoLineAndBoard](const drive::Sight& sight) {
            for (const engine::Node* node = sight.node; node; node = node->getParent()) {
                if (node == &panorama) return false;
            }
            return dynamic_cast<gui::Button*>(sight.node) || dynamic_cast<gui::CheckBox*>(sight.node) ||
                   (alsoLineAndBoard &&
                    (dynamic_cast<FriendChatItem*>(sight.node) || sight.picture.starts_with("main_lanban_")));
        });
}

// What a picture draws: its box keeps a few points of clear pixels round its edges.
engine::Rect drawnBox(const engine::Node& node) {
    constexpr float kClearRim = 4;
    const Size size = node.getContentSize();
    return node.nodeToWorldTransform().apply(
        engine::Rect{{kClearRim, kClearRim}, {size.width - 2 * kClearRim, size.height - 2 * kClearRim}});
}

// The bars and buttons stand over the panorama as they do in a window of 960x640, and the column at the
// window's edge hangs on a board: in the first view no building shows under a button at any shape of window,
// and on either page the buildings' names lie clear of the buttons and of the board.
using HomeNamesJourney = HomeLayoutJourney;

TEST_P(HomeNamesJourney, NoButtonOfTheHarbourLiesOnABuildingOrItsName) {
    arrive(As::Veteran);
    auto& panorama = expect<HomeBackImg>();
    const drive::Target buttons = controlsOver(panorama, false);
    const drive::Target names =
        ofClass<FontText>().within(picture("all_jianzhudi.png").within(ofClass<HomeBackImg>()));
    const drive::Target buildings = ofClass<gui::Button>().within(ofClass<HomeBackImg>());
    const auto boards = picture("main_lanban_").within(ofClass<gui::ChainItem>()).find();
    const engine::Rect board = boards.empty() ? engine::Rect{} : boards.front().box;
    const engine::Rect window{{0, 0}, winSize()};
    const auto underAButton = [&](Vec2 point) {
        for (const drive::Sight& button : buttons.find()) {
            if (button.box.contains(point)) return button.picture;
        }
        return std::string();
    };
    const std::string size = std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);

    // Every point of a building's picture that shows in the first view takes a tap for it.
    constexpr float kStep = 4;
    for (const drive::Sight& building : buildings.find()) {
        const engine::Rect shown = drawnBox(*building.node).intersection(window);
        for (float x = shown.minX(); x <= shown.maxX(); x += kStep) {
            for (float y = shown.minY(); y <= shown.maxY(); y += kStep) {
                if (board.contains({x, y})) continue;
                const std::string cover = underAButton({x, y});
                ASSERT_TRUE(cover.empty())
                    << cover << " lies on " << building.picture << " at " << x << ", " << y;
            }
        }
    }
    // The board takes what falls between its buttons.
    const Vec2 between{
        board.centre().x,
        (widget("main_mowang.png").worldBox().minY() + widget("main_daozei.png").worldBox().maxY()) / 2};
    ASSERT_TRUE(underAButton(between).empty());
    const auto screens = desktop().roots().size();
    tap(between);
    wait(0.5);
    EXPECT_EQ(desktop().roots().size(), screens)
        << "a tap on the column's board at " << between.x << ", " << between.y << " went through it";

    // The panorama rests on one of its two pages; the buttons stay where they are.
    for (const char* page : {"first", "second"}) {
        if (page != std::string("first")) {
            panorama.moveToNext();
            wait(0.5);
        }
        const auto shown = names.find();
        ASSERT_GE(shown.size(), 4u) << page;
        for (const drive::Sight& name : shown) {
            // A name wholly under the board, or off the window, does not show.
            const engine::Rect seen = name.box.intersection(window);
            if (seen.size.width <= 0 ||
                (board.contains(seen.origin) &&
                 board.contains(seen.origin + Vec2{seen.size.width, seen.size.height})))
                continue;
            EXPECT_FALSE(name.box.intersects(board))
                << name.text << " shows cut by the column's board on the " << page << " page";
            for (const drive::Sight& button : buttons.find()) {
                EXPECT_FALSE(name.box.intersects(button.box))
                    << button.picture << " lies on " << name.text << " on the " << page
                    << " page: " << name.box.minX() << ".." << name.box.maxX() << " x " << name.box.minY()
                    << ".." << name.box.maxY() << " under " << button.box.minX() << ".." << button.box.maxX()
                    << " x " << button.box.minY() << ".." << button.box.maxY();
            }
        }
        shot(size + "-names-" + page);
    }
}

// A player sees the harbour at rest on either page, with the column open or folded: every name that shows,
// and every building that bears one, stands whole in the window, and no building nor name lies under a
// button, the column's board or the chat line. What lies wholly off the window, or wholly behind the column's
// board, does not show. The heroes' statue bears no name: it stands in the square's fountain, which the
// second page cuts at the window's edge as it cuts the palms. The folded column, which takes its board with
// it, leaves the harbour as it scrolls: a building at the window's edge, beyond which the panorama runs on,
// shows cut there, as the player drags it into view.
using HomeAtRestJourney = HomeLayoutJourney;

TEST_P(HomeAtRestJourney, NoBuildingNorNameShowsCutOrUnderAControl) {
    arrive(As::Veteran);
    auto& panorama = expect<HomeBackImg>();
    const drive::Target controls = controlsOver(panorama, true);
    const drive::Target buildings = ofClass<gui::Button>().within(ofClass<HomeBackImg>());
    const drive::Target plates = picture("all_jianzhudi.png").within(ofClass<HomeBackImg>());
    const engine::Rect window{{0, 0}, winSize()};
    // Outlines and soft edges may touch.
    const float slack = 4 * windowFitScale();
    const auto judge = [&](const engine::Rect& box, const std::string& what, const std::string& view,
                           bool whole, bool folded) {
        const engine::Rect seen = box.intersection(window);
        const engine::Rect shown = panorama.worldBox();
        const bool runsOn = (box.maxX() > window.maxX() && shown.maxX() > window.maxX()) ||
                            (box.minX() < window.minX() && shown.minX() < window.minX());
        whole &= !(folded && runsOn);
        if (seen.size.width <= slack || seen.size.height <= slack) return;
        for (const drive::Sight& board : picture("main_lanban_").within(ofClass<gui::ChainItem>()).find()) {
            if (board.box.contains(seen.origin) &&
                board.box.contains(seen.origin + Vec2{seen.size.width, seen.size.height}))
                return;
        }
        EXPECT_TRUE(!whole || (seen.size.width >= box.size.width - slack &&
                               seen.size.height >= box.size.height - slack))
            << what << " shows cut by the window's edge " << view << ": " << box.minX() << ".." << box.maxX();
        for (const drive::Sight& control : controls.find()) {
            const engine::Rect common = control.box.intersection(seen);
            EXPECT_FALSE(common.size.width > slack && common.size.height > slack)
                << control.picture << " lies on " << what << " " << view << ": " << box.minX() << ".."
                << box.maxX() << " x " << box.minY() << ".." << box.maxY() << " under " << control.box.minX()
                << ".." << control.box.maxX() << " x " << control.box.minY() << ".." << control.box.maxY();
        }
    };
    const std::string size = std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    for (const bool second : {false, true}) {
        if (second) {
            panorama.moveToNext();
        } else {
            panorama.showFirst();
        }
        for (const bool folded : {false, true}) {
            if (folded) tap(picture("main_shousuo.png"));
            wait(0.6);
            const std::string view = std::string("on the ") + (second ? "second" : "first") + " page" +
                                     (folded ? " with the column folded" : "");
            const auto shownPlates = plates.find();
            for (const drive::Sight& building : buildings.find()) {
                const bool named = std::ranges::any_of(shownPlates, [&](const drive::Sight& plate) {
                    return plate.node->getParent() == building.node;
                });
                judge(drawnBox(*building.node), building.picture, view, named, folded);
            }
            for (const drive::Sight& plate : shownPlates) {
                const auto* building = dynamic_cast<const gui::Widget*>(plate.node->getParent());
                judge(plate.node->worldBox(), "the name of " + building->pictureName(), view, true, folded);
            }
            if (folded) {
                shot(size + "-at-rest-" + (second ? "second" : "first") + "-folded");
                tap(picture("main_shousuo.png"));
            }
        }
    }
}

// Folded, the column takes its board away with its buttons in every window: a board left behind would stand
// as an empty plank over the harbour. Open, the board stands behind its buttons.
using FoldedColumnJourney = HomeLayoutJourney;

TEST_P(FoldedColumnJourney, TheFoldedColumnTakesItsBoardAwayWithItsButtons) {
    arrive(As::Veteran);
    // What the arm shows of each board, and how many buttons of the column lie on that: the arm clips what
    // has slid away behind the toggle.
    const auto shownBoards = [] {
        std::vector<std::pair<engine::Rect, int>> shown;
        for (const drive::Sight& board : picture("main_lanban_").within(ofClass<gui::ChainItem>()).find()) {
            const engine::Node* arm = board.node->getParent();
            while (arm && !dynamic_cast<const gui::CutItem*>(arm)) arm = arm->getParent();
            if (!arm) {
                ADD_FAILURE() << "a board of the column outside its arm";
                continue;
            }
            const engine::Rect seen = board.box.intersection(arm->worldBox());
            if (seen.size.width <= 1 || seen.size.height <= 1) continue;
            int buttons = 0;
            for (const drive::Sight& button :
                 ofClass<gui::Button>().within(ofClass<gui::ChainItem>()).find()) {
                const engine::Rect on = button.box.intersection(seen);
                if (button.node->getParent() == board.node->getParent() && on.size.width > 1 &&
                    on.size.height > 1)
                    ++buttons;
            }
            shown.emplace_back(seen, buttons);
        }
        return shown;
    };
    const std::string size = std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    const auto open = shownBoards();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_GE(open.front().second, 2) << "the open column's board holds no buttons";
    tap(picture("main_shousuo.png"));
    wait(0.6);
    for (const auto& [seen, buttons] : shownBoards()) {
        ADD_FAILURE() << "the folded column leaves its board at " << seen.minX() << ".." << seen.maxX()
                      << " x " << seen.minY() << ".." << seen.maxY() << " with " << buttons
                      << " buttons on it";
    }
    shot(size + "-folded");
}

INSTANTIATE_TEST_SUITE_P(, FoldedColumnJourney,
                         testing::Values(std::pair{960, 640}, std::pair{1024, 768}, std::pair{800, 600},
                                         std::pair{1136, 640}, std::pair{1920, 1080}));

INSTANTIATE_TEST_SUITE_P(, HomeLayoutJourney,
                         testing::Values(std::pair{960, 640}, std::pair{1136, 640}, std::pair{1024, 768}));

INSTANTIATE_TEST_SUITE_P(, HomeNamesJourney,
                         testing::Values(std::pair{960, 640}, std::pair{1024, 768}, std::pair{1136, 640},
                                         std::pair{1920, 1080}, std::pair{800, 600}));

// In windows wider than 3:2 the panorama shows more than 960 of its points, and its first page rests with the
// training ground half under the column's board.
INSTANTIATE_TEST_SUITE_P(, HomeAtRestJourney,
                         testing::Values(std::pair{960, 640}, std::pair{1024, 768}, std::pair{800, 600}));

}  // namespace
