// From the launch to the game: loading, the start screen, the server list, role creation and the story.
#include "Classes/Keltra.h"
#include "Classes/entity/Player.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/TipBox.h"
#include "Classes/gui/scene/Home/NewbieAnimateForm1.h"
#include "Classes/gui/scene/Loading/ReloadMgr.h"
#include "Classes/gui/scene/Loading/ReloadingForm.h"
#include "Classes/gui/scene/Logo/LogoForm.h"
#include "Classes/gui/scene/SelectRole/RoleItem.h"
#include "Classes/gui/scene/SelectRole/SelectRoleForm.h"
#include "Classes/gui/scene/Server/ServerForm.h"
#include "Classes/gui/scene/Server/ServerItem.h"
#include "Classes/gui/scene/Tale/TalePages.h"
#include "Classes/gui/widget/LoadingBar.h"
#include "Classes/login/LogoMgr.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "engine/audio/Audio.h"
#include "engine/input/EditBox.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressNode.h"
#include "tarsex/tarsex_gui/ainmate/AnimationLoader.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tests/journeys/Journey.h"

using testing::ElementsAre;

namespace {

const drive::Target kStart = picture("login_kaishiyouxi.png");
const drive::Target kServerButton = picture("login_kestro_fwq.png");
const drive::Target kAccountButton = picture("login_kestro_zhanghao.png");
const drive::Target kEnter = picture("login_queding.png");
// Where the story's pages are tapped: a tap while lines are still to come brings them out, and the
// next one turns the page.
constexpr engine::Vec2 kAnywhere{300, 500};

class StartJourney : public Journey {
protected:
    static GBStatusID status() { return Keltra::instance()->getCurrentStatus(); }
    // Finds a story line by its words in the configuration, so tale(5) looks for whatever "tale_5"
    // holds and the tests survive a rewording.
    static drive::Target tale(int number) {
        return text(
            json::asString(ConfigDataCenter::instance()->taleText(), "tale_" + std::to_string(number)));
    }

    // Leaves the start screen ready for use. The wait matters, since until the platform login has
    // succeeded the buttons ask for that login instead of doing their own work.
    void signIn() {
        skipLoading();
        waitUntil("the platform login", [] { return LogoMgr::instance()->isPlatformLoggedIn(); });
        settle();
    }
    // Turns to the next page, which must be a `Page`, with a single tap. The lines of the present
    // page have to be out already: otherwise the tap brings those out, no transition starts and
    // the first check fails.
    template <class Page>
    void turnTo() {
        tap(kAnywhere);
        EXPECT_TRUE(engine::Director::instance().isInTransition());
        settle();
        form<Page>();
    }
};

TEST_F(StartJourney, TheLogosAndTheBarLeadToTheStartScreenWithMusic) {
    launch();
    // The waits add up from the launch: the makers' logos are looked at after 1.2 seconds, the
    // platform's after 3.4 and the loading bar after 4.1.
    wait(1.2);
    shot("logos");
    wait(2.2);
    expect(picture("login_kestro.png"));
    shot("platform-logo");
    wait(0.7);
    EXPECT_FALSE(sees(text("Loading...")));

    LoadingBar& bar = expect<LoadingBar>();
    // The value is read right before the steps, so it doesn't matter how far the bar has come.
    // Each step must move it by 3, which makes 12 for the four.
    const int before = bar.m_curValue;
    for (int sheet = 0; sheet < 4; ++sheet) step();
    EXPECT_EQ(bar.m_curValue, before + 4 * 3);
    shot("loading");

    form<LogoForm>();
    EXPECT_EQ(engine::Audio::instance().currentMusic(), "datas/sound/bgm_login.ogg");
    expectGone(textKey("kestro01"));
    expect(text(LogoMgr::instance()->getPlatformDisplayName()));
    // The whole way to the start screen asks for the login once; a second entry would mean a
    // repeated dialogue.
    EXPECT_THAT(platformCalls(), ElementsAre("login"));
    shot("start");

    // The switch is stored before the game quits, because it is the next start that has to read it
    // and stay silent.
    engine::KeyValueStore::instance().setBool("sound", false);
    quit();
    start();
    EXPECT_FALSE(engine::Audio::instance().isMusicPlaying());
}

TEST_F(StartJourney, TheButtonsAskForThePlatformLoginUntilItHasSucceeded) {
    // Set before loading, since the first login is asked for on the way to the start screen and
    // has to be given up there.
    abandonLoginDialog(true);
    skipLoading();
    wait(0.1);
    for (const drive::Target& button : {kStart, kServerButton, kAccountButton}) {
        tap(button.find().front().node->worldBox().centre());
    }
    wait(0.5);
    // The first entry comes from the start itself, so the three quick taps together have added
    // just one.
    EXPECT_THAT(platformCalls(), ElementsAre("login", "login"));

    abandonLoginDialog(false);
    tap(kStart);
    expectGone(textKey("kestro02"));
    // With the login through, the same button that asked for it above now opens the member centre.
    tap(kAccountButton);
    wait(0.5);
    EXPECT_EQ(platformCalls().back(), "memberCenter");
}

TEST_F(StartJourney, ANewPlayerCreatesARoleReadsTheStoryAndComesBackToThatRole) {
    signIn();
    tap(kStart);
    auto& nameBox = expect<engine::EditBox>();
    shot("role-first");
    tap(picture("login_play3.png"));
    expect(picture("player3.png"));
    const std::string drawn = nameBox.getText();
    tap(picture("login_shaizi.png"));
    EXPECT_NE(nameBox.getText(), drawn);
    shot("role-third");

    for (const auto& [name, tip] : {std::pair{"Sixteen-letters!", "login05"}, {"A-b", "login06"}}) {
        // "Sixteen-letters!" has 16 characters, one more than typing leaves in the field further
        // down. Setting the text directly brings it to the confirm's own check.
        nameBox.setText(name);
        tap(kEnter);
        expectMessage(tip);
    }
    // The tips about the name leave the class's description, the portraits and the captain in sight.
    wait(0.5);
    // Gathers what has to stay in sight, with the boxes as they lie now, while the tips are still
    // up.
    std::vector<drive::Sight> kept = ofClass<RoleItem>().find();
    kept.push_back(expect(picture("login_shengpingdi.png")));
    kept.push_back(expect(picture("player3.png")));
    // Heights grow upwards, so a tip's maxY is its upper edge. A tip passes if it ends below the
    // window's top and its overlap with each of the kept sights is empty.
    for (const drive::Sight& shown : ofClass<TipBox>().find()) {
        EXPECT_LE(shown.box.maxY(), engine::winSize().height) << shown.text << " reaches out of the window";
        for (const drive::Sight& held : kept)
            EXPECT_TRUE(shown.box.intersection(held.box).size.empty())
                << shown.text << " over " << held.picture;
    }
    shot("role-name-tips");
    // The field takes as many letters as the confirm accepts, and another portrait keeps a typed name.
    fill(&nameBox, "Marinabellewaters");
    // Of the 17 letters typed 15 stay, and the closing "rs" is dropped.
    EXPECT_EQ(nameBox.getText(), "Marinabellewate");
    // A name of the widest letters shows whole in the field.
    fill(&nameBox, "WWWWWWWWWWWWWWW");
    shot("role-wide-name");  // which lays the field out
    const engine::Rect field = nameBox.worldBox();
    const engine::Rect typed = expect(text("WWWWWWWWWWWWWWW")).box;
    EXPECT_GE(typed.minX(), field.minX());
    EXPECT_LE(typed.maxX(), field.maxX());
    fill(&nameBox, "Marinabelle");
    tap(picture("login_play4.png"));
    expect(picture("player4.png"));
    EXPECT_EQ(nameBox.getText(), "Marinabelle");
    tap(picture("login_play3.png"));
    EXPECT_EQ(nameBox.getText(), "Marinabelle");
    shot("role-typed-name");
    tap(kEnter);
    EXPECT_EQ(lastRequest("login").params.at("rName"), "Marinabelle");
    // Portrait 4 was tapped in between, so a 3 here shows that the last choice is sent.
    EXPECT_EQ(lastRequest("login").params.at("imgID"), "3");

    // The numbers in the pages' class names are not their reading order, which is 1, 5, 2, 4, 3.
    form<Tale1Form>();
    wait(2);
    shot("story-1-revealing");
    tap(kAnywhere);
    expect(tale(5));
    turnTo<Tale5Form>();
    shot("story-2");
    expect(tale(9));
    EXPECT_FALSE(sees(tale(7)));
    tap(kAnywhere);
    expect(tale(12));
    shot("story-2-last");
    turnTo<Tale2Form>();
    tap(kAnywhere);
    shot("story-3");
    turnTo<Tale4Form>();
    // No tap hurries this page, so the wait has to outlast its lines; the tap in the next turnTo
    // would otherwise go to uncovering them.
    wait(4.5);  // its five lines uncover one after another once the page is in
    shot("story-4");
    turnTo<Tale3Form>();
    shot("story-5");
    tap(kAnywhere);
    // The last page takes two taps. After the first the game is still in the story, and the
    // second, 1.2 seconds later, enters the game.
    EXPECT_EQ(status(), GBS_STORY);
    wait(1.2);
    tap(kAnywhere);
    EXPECT_EQ(status(), GBS_IN_GAME);

    // The second launch finds the role made above, so the start button leads straight into the
    // game, past role creation and story.
    quit();
    signIn();
    tap(kStart);
    EXPECT_EQ(status(), GBS_IN_GAME);
    EXPECT_EQ(thePlayer().queryStr("rName"), "Marinabelle");
}

// A page whose lines uncover one after another starts them once the fade that brings it in is over: a line
// uncovered under the fade shows its words cut across as the picture comes up.
TEST_F(StartJourney, TheStorysLinesUncoverOnceThePageIsInFullView) {
    skipLoading();
    // The page is put up directly, which spares the test the role creation and the pages before
    // it.
    desktop().pushRoot(engine::create<Tale2Scene>());
    form<Tale2Form>();
    wait(1);
    tap(kAnywhere);  // the dawn's last lines
    tap(kAnywhere);
    // Has to hold before the loop, whose body would not run at all without a transition.
    ASSERT_TRUE(engine::Director::instance().isInTransition());
    std::size_t linesSeen = 0;
    while (engine::Director::instance().isInTransition()) {
        // Goes on by single steps, so that a line starting anywhere within the fade is caught at
        // the step where it does.
        step();
        for (const engine::ProgressNode* line : all<engine::ProgressNode>()) {
            ++linesSeen;
            EXPECT_EQ(line->getPercentage(), 0);
        }
    }
    // Without a line seen during the fade the checks in the loop would have passed on nothing.
    EXPECT_GT(linesSeen, 0u);
    form<Tale4Form>();
    wait(1);
    // The first line is complete a second after the page is in; those after it may still be
    // uncovering, so they are not asked about.
    EXPECT_EQ(all<engine::ProgressNode>().front()->getPercentage(), 100);
}

// The makers' logos keep apart in windows of every shape, as wide as the design's or narrower.
class LogoSizesJourney : public Journey, public testing::WithParamInterface<engine::Size> {
protected:
    LogoSizesJourney() : Journey(inWindow(GetParam())) {}
};

// Between the two logos lies at least this share of a logo's width, as at the design's size.
constexpr float kLogoGapShare = 0.3f;

TEST_P(LogoSizesJourney, TheMakersLogosStandApartInsideTheWindow) {
    launch();
    wait(1.2);
    const engine::Rect left = expect(picture("login_gongsilogo.png")).node->worldBox();
    const engine::Rect right = expect(picture("login_gongzuoshi.png")).node->worldBox();
    shot("logos-" + std::to_string(static_cast<int>(GetParam().width)) + "x" +
         std::to_string(static_cast<int>(GetParam().height)));
    // Gap and logo are both measured on the screen, so the share holds at any scale: a logo 200
    // wide asks for a gap of at least 60.
    EXPECT_GE(right.minX() - left.maxX(), kLogoGapShare * left.size.width)
        << "from " << left.maxX() << " to " << right.minX();
    EXPECT_GE(left.minX(), 0);
    EXPECT_LE(right.maxX(), engine::winSize().width);
}

// The empty first argument leaves the tests' names without a prefix, and windowSizeName supplies
// the ending that tells the sizes apart.
INSTANTIATE_TEST_SUITE_P(, LogoSizesJourney, testing::ValuesIn(kWindowSizes), windowSizeName);

TEST_F(StartJourney, TheServerListLeadsToTheReadyRoleAndThenShowsItOnTop) {
    signIn();
    tap(kServerButton);
    expect(picture("login_tuijian.png"));
    shot("servers-first");
    tap(picture("login_cha.png"));
    EXPECT_FALSE(sees(ofClass<ServerForm>()));

    tap(kServerButton);
    EXPECT_EQ(all<ServerItem>().size(), 2u);
    // Counting starts at 0, so this is the second server. It already holds a role, at level 40,
    // and tapping it enters the game with that role.
    tap(ofClass<ServerItem>().nth(1));
    EXPECT_EQ(thePlayer().level(), 40);

    quit();
    signIn();
    tap(kServerButton);
    expect(text("Lv.40"));
    shot("servers-last");
    // The server played last is now the one offered on top, so the confirm alone is enough and no
    // row is tapped.
    tap(kEnter);
    EXPECT_EQ(status(), GBS_IN_GAME);
}

TEST_F(StartJourney, AFullOrClosedServerIsRefusedWithItsTip) {
    // Set before signIn, because the list of servers comes with the reply to the login sent there.
    tamper({.command = "login", .edit = [](Json::Value& reply) {
                reply["sLst"][0]["server"]["state"] = protocol::SERVER_FULL;
                reply["sLst"][1]["server"]["state"] = protocol::SERVER_CLOSED;
            }});
    signIn();
    tap(kServerButton);
    tap(ofClass<ServerItem>().nth(0));
    expectMessage("login24");
    tap(ofClass<ServerItem>().nth(1));
    expectMessage("login23");
    shot("servers-closed");
    // The one request is the one that fetched the list. Both refusals come from the states in it,
    // without asking the server again.
    EXPECT_EQ(requests("login").size(), 1u);
}

TEST_F(StartJourney, AnEmptyServerListKeepsThePlateAndEntersNothing) {
    tamper({.command = "login", .edit = [](Json::Value& reply) { reply["sLst"].clear(); }});
    signIn();
    // The hint stays on the plate, as there is no server whose name could take its place.
    expect(textKey("kestro01"));
    tap(kStart);
    tap(kServerButton);
    tap(kEnter);
    EXPECT_EQ(requests("login").size(), 1u);
}

TEST_F(StartJourney, WithTheServerDownTheRetryBoxGetsThroughOnceItIsBack) {
    signIn();
    // Set after signIn, so the list still arrives and it is the start button's request that gets
    // lost. The retry goes through with nothing reset, so the fault uses itself up on one request.
    tamper({.command = "login", .fault = Fault::Drop});
    tap(kStart);
    expect(messageId("internet01"));
    shot("retry");
    tap(picture("all_queding.png"));
    form<SelectRoleForm>();
    tap(picture("login_fanhui.png"));
    form<LogoForm>();
}

TEST_F(StartJourney, ReloadingEndsAtTheServerList) {
    signIn();
    Keltra::instance()->changeStatus(GBS_RELOADING);
    wait(1);
    shot("reloading");
    EXPECT_NEAR(expect<LoadingBar>().m_curValue, 60, 1);
    form<ServerForm>();
    tap(picture("login_cha.png"));
    EXPECT_EQ(status(), GBS_LOGO);

    ReloadMgr::instance()->reloadAllTextures();
    ReloadMgr::instance()->reloadAllTextures();
    // The second call in a row must not pile another form onto the root, so the count stays at
    // two.
    EXPECT_EQ(gui::Desktop::currentRoot()->forms().size(), 2u);
}

TEST_F(StartJourney, ATutorialGiftFliesToItsPlaceAndCloses) {
    signIn();
    AnimationLoader::instance()->loadAnimations("datas/picture/cartoon/other/lighting.xml");
    gui::Desktop::currentRoot()->createForm<NewbieAnimateForm1>("login_shaizi.png", engine::Vec2{900, 60},
                                                                NewbieAnimateForm1::FLY_TO_POINT);
    // The Ptr keeps the node alive beyond its form, so its last position can still be read once
    // the form has closed.
    const engine::Ptr<engine::Node> light = expect(picture("login_shaizi.png")).node->getParent();
    expectGone(ofClass<NewbieAnimateForm1>());
    EXPECT_EQ(light->getPosition(), engine::Vec2(900, 60));
}

// In a window of any shape the shade under the story's lines of the raid and of the dawn runs from their top
// down to the window's foot and across the whole window, so that no strip of the picture shows beside it.
class StoryShadeJourney : public Journey, public testing::WithParamInterface<engine::Size> {
protected:
    StoryShadeJourney() : Journey(inWindow(GetParam())) {}
};

TEST_P(StoryShadeJourney, TheShadeUnderTheLinesReachesTheWindowsFootAndSides) {
    login(As::Veteran);
    const std::string size = std::to_string(static_cast<int>(GetParam().width)) + "x" +
                             std::to_string(static_cast<int>(GetParam().height));
    for (const bool dawn : {false, true}) {
        // The scenes are of different classes, so the cast gives both branches of the conditional
        // a common type.
        desktop().pushRoot(dawn ? static_cast<gui::Root*>(engine::create<Tale2Scene>())
                                : engine::create<Tale5Scene>());
        settle();
        shot(size + (dawn ? "-dawn" : "-raid"));
        const engine::Rect band = expect(picture("all_jindukuang.png")).node->worldBox();
        // The edges may miss the window's by a little, and the allowance grows with the scale at
        // which the window shows the design.
        const float slack = windowFitScale();
        EXPECT_LE(band.minY(), slack) << (dawn ? "dawn" : "raid");
        EXPECT_LE(band.minX(), slack) << (dawn ? "dawn" : "raid");
        EXPECT_GE(band.maxX(), winSize().width - slack) << (dawn ? "dawn" : "raid");
        // Takes the page away again, so that the second one starts from the same screen as the
        // first.
        desktop().popRoot();
        settle();
    }
}

// Two sizes are 4:3; 1136 by 640 and 1920 by 1080 are about 16:9, so both narrow and wide windows
// are covered at two scales.
INSTANTIATE_TEST_SUITE_P(, StoryShadeJourney,
                         testing::Values(engine::Size{1024, 768}, engine::Size{800, 600},
                                         engine::Size{1136, 640}, engine::Size{1920, 1080}));

}  // namespace
