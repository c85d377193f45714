// Tips, the tips about tasks, and scrolling notices.
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/TaskList.h"
#include "Classes/gui/Notice.h"
#include "Classes/gui/TipBox.h"
#include "Classes/gui/TipManager.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/form/Frame.h"
#include "Classes/gui/form/NewFunctionForm.h"
#include "Classes/gui/form/NewbieForm.h"
#include "Classes/gui/scene/Home/HomeForm.h"
#include "Classes/gui/scene/task/TasdkRewardItem.h"
#include "Classes/gui/scene/task/TaskChildItem.h"
#include "Classes/gui/scene/task/TaskListForm.h"
#include "Classes/gui/scene/teamlist/Formation/FormationForm.h"
#include "Classes/gui/widget/CheckPoint.h"
#include "Classes/gui/widget/Finger.h"
#include "engine/base/Clock.h"
#include "server/model/Tasks.h"
#include "tests/journeys/NoticesClear.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TipsJourney : public BlankScreenJourney {
protected:
    using BlankScreenJourney::BlankScreenJourney;

    void SetUp() override {
        BlankScreenJourney::SetUp();
        TipManager::destroyInstance();  // with whatever the login brought
    }

    /// Every tip shown lies whole in the window.
    static void expectInsideTheWindow(const std::vector<drive::Sight>& tips) {
        const engine::Size window = engine::winSize();
        for (const drive::Sight& tip : tips)
            EXPECT_TRUE(tip.box.minX() >= 0 && tip.box.minY() >= 0 && tip.box.maxX() <= window.width &&
                        tip.box.maxY() <= window.height)
                << "a tip reaches out of the window, to " << tip.box.maxY();
    }

    static Json::Value parsed(const std::string& source) {
        Json::Value value;
        EXPECT_TRUE(json::parse(source, value)) << source;
        return value;
    }

    /// The tips that `cause` asks for.
    std::vector<std::string> tipsOf(const std::function<void()>& cause) {
        const std::size_t before = messages().size();
        cause();
        std::vector<std::string> tips;
        for (std::size_t i = before; i < messages().size(); ++i) tips.push_back(messages()[i].text);
        return tips;
    }

    std::vector<std::string> pushTasks(const std::string& events) {
        thePlayer().m_taskList->m_lastTaskEvents = parsed(events);
        thePlayer().m_taskList->m_noTaskEventYet = false;
        return tipsOf([] { fireEvent(GBE_TASKS_UPDATED); });
    }
};

TEST_F(TipsJourney, ATipWaitsForBoxesThenLastsThreeAndAHalfSecondsOnAnyScreen) {
    gui::showTip("Fair winds");
    gui::showMessageBox("Land ho!");
    wait(5);
    EXPECT_FALSE(sees(text("Fair winds")));

    confirm();
    expect(text("Fair winds"), 0.1);
    pushScreen();
    wait(3.2);
    EXPECT_TRUE(sees(text("Fair winds")));
    expectGone(text("Fair winds"), 0.4);

    TipManager::instance()->m_waitForAlerts = false;
    gui::showMessageBox("Land ho!");
    gui::showTip("At sea");
    expect(text("At sea"), 0.1);
}

// Two tips stand one above the other; a third waits below them until the first has stayed its moment, so
// that each is read, and then pushes it away.
TEST_F(TipsJourney, ANewTipPushesTheLastUpAndTheOneBeforeAwayOnceItHasBeenRead) {
    for (const char* words : {"First", "Second"}) gui::showTip(words);
    gui::showTipID("quest12", tag1("Third"));
    wait(0.7);
    EXPECT_NEAR(expect(text("First")).box.centre().y - expect(text("Second")).box.centre().y, 52, 3);
    EXPECT_FALSE(sees(text("Third")));
    shot("two-tips");
    wait(1.5);
    EXPECT_FALSE(sees(text("First")));
    EXPECT_NEAR(expect(text("Second")).box.centre().y - expect(text("Third")).box.centre().y, 52, 3);
    shot("tips");
}

TEST_F(TipsJourney, TipsStandBelowTheTopRowsOfAFormOnAPlateThatFitsTheirText) {
    const auto tipsOfAClaim = [this] {
        gui::showTipID("quest13", tag1("Sea Legs"));
        gui::showTipID("quest01");
        wait(0.8);
        return ofClass<TipBox>().find();
    };
    const auto expectBelow = [](const std::vector<drive::Sight>& tips, const drive::Target& row) {
        ASSERT_FALSE(row.find().empty()) << row.description();
        for (const drive::Sight& top : row.find()) {
            for (const drive::Sight& tip : tips)
                EXPECT_LT(tip.box.maxY(), top.box.minY()) << row.description();
        }
    };

    // The title, the tabs, the tree's first row and the goal's heading of the task list.
    ui().showTaskListForm();
    form<TaskListForm>();
    settle();
    std::vector<drive::Sight> tips = tipsOfAClaim();
    ASSERT_EQ(tips.size(), 2u);
    for (const char* top :
         {"quest_biaoti.png", "quest_xuanshang.png", "quest_juqing.png", "quest_mubiao.png"}) {
        expectBelow(tips, picture(top));
    }
    shot("over-tasks");
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<TaskListForm>());
    wait(4);

    // The formation's captions.
    ui().showFormationForm();
    form<FormationForm>();
    settle();
    tips = tipsOfAClaim();
    ASSERT_EQ(tips.size(), 2u);
    expectBelow(tips, textKey("team9"));
    expectBelow(tips, picture("team_zhenxingyindao.png"));
    shot("over-formation");
    tap(picture("all_guanbianniu.png"));
    wait(4);

    // A tip of three lines and the one that it pushes up each keep their text on their plate.
    gui::showTip("Lower the boats");
    gui::showTip("The Gold Chest holds\nKraken Claw x1\nScholar Scroll III x2");
    wait(0.8);
    const drive::Sight low = expect(ofClass<TipBox>().showing(text("Kraken Claw")));
    const drive::Sight high = expect(ofClass<TipBox>().showing(text("Lower the boats")));
    for (const drive::Sight& tip : {low, high}) {
        const engine::Rect words = expect(ofClass<FontText>().within(tip.node)).box;
        EXPECT_TRUE(tip.box.contains(words.origin) && tip.box.contains({words.maxX(), words.maxY()}))
            << words.minY() << " to " << words.maxY() << " on " << tip.box.minY() << " to " << tip.box.maxY();
    }
    EXPECT_GT(high.box.minY(), low.box.maxY());
    shot("three-lines");
}

// A tip narrowed to a form's column, as the task list's, breaks its words onto lines rather than shrink them
// to a size that does not read, and keeps its names in their colours; a name is never cut across lines.
TEST_F(TipsJourney, ANarrowedTipTakesMoreLinesAndKeepsTheSizeOfItsWords) {
    const auto backInPort = [this] {
        gui::showTipID("ocean58", {{"*tag1*", {"Old Admiral", "green_1"}}, {"*tag2*", {"34", "green_1"}}});
        wait(0.8);
        return expect(ofClass<TipBox>().showing(text("Old Admiral is back in port. Experience +34.")));
    };
    const auto textOf = [this](const drive::Sight& tip) {
        return expect(ofClass<FontText>().within(tip.node));
    };
    const auto partsOf = [](const drive::Sight& tip) {
        return ofClass<FontText>().within(tip.node).find().size();
    };

    const drive::Sight wide = backInPort();
    const float lineHeight = textOf(wide).box.size.height;
    const std::size_t parts = partsOf(wide);
    EXPECT_GT(parts, 1u) << "the names have no colours of their own";
    wait(4);

    ui().showTaskListForm();
    form<TaskListForm>();
    settle();
    const drive::Sight narrowed = backInPort();
    const drive::Sight words = textOf(narrowed);
    shot("narrowed");
    EXPECT_LT(narrowed.box.size.width, wide.box.size.width / 2);
    EXPECT_GE(words.box.size.height, 2.5f * lineHeight) << "the words shrink onto fewer lines";
    EXPECT_TRUE(narrowed.box.contains(words.box.origin) &&
                narrowed.box.contains({words.box.maxX(), words.box.maxY()}));
    EXPECT_EQ(partsOf(narrowed), parts);
    EXPECT_EQ(TipManager::instance()->shownTips().back()->getTipText()->getRawText(),
              "Old Admiral is\nback in port.\nExperience +34.");
}

// A tip that moves to a narrower room while it fades is laid out again: its coloured count fades with it,
// instead of standing out bright where the rest has almost gone.
TEST_F(TipsJourney, ATipLaidOutAgainWhileItFadesFadesWhole) {
    gui::showTipID("quest17", {{"tag2", {"1/1", "white_1"}}});
    wait(2.5);
    const drive::Sight tip = expect(ofClass<TipBox>().showing(text("Equipment strengthened: 1/1")));
    auto* box = dynamic_cast<TipBox*>(tip.node);
    ASSERT_NE(box, nullptr);
    ASSERT_GT(box->getOpacity(), 0);
    ASSERT_LT(box->getOpacity(), 200) << "the tip is not fading yet";

    box->fitWidth(tip.box.size.width / 3);
    const std::vector<drive::Sight> parts = ofClass<FontText>().within(tip.node).find();
    ASSERT_GT(parts.size(), 1u) << "the count has no colour of its own";
    for (const drive::Sight& part : parts) EXPECT_EQ(int{part.node->getOpacity()}, int{box->getOpacity()});
}

// A story dialogue keeps its lines in sight: the tips of what it brings, such as a task done and a sailor
// who joins, stand above its box, and come down again when it has ended.
TEST_F(TipsJourney, TipsStandAboveAStoryDialoguesBox) {
    DialogForm::play(gui::Desktop::currentRoot(), "quest_yd_01");
    form<DialogForm>();
    gui::showTipID("quest13", tag1("A Famous Guest"));
    gui::showTip("Isla Tidewell joins your crew!\nMore heroes come from the pub or\na Hero's Letter.");
    wait(0.8);
    // The box, and the speaker's portrait that stands on it.
    const engine::Rect box = expect(picture("quest_duikuangkuang.png")).box;
    float top = box.maxY();
    for (const drive::Sight& picture : ofClass("Image").within(ofClass<DialogForm>()).find())
        top = std::max(top, picture.box.maxY());
    EXPECT_GT(top, box.maxY() + 20) << "the portrait stands above the box";
    const std::vector<drive::Sight> tips = ofClass<TipBox>().find();
    ASSERT_EQ(tips.size(), 2u);
    for (const drive::Sight& tip : tips) EXPECT_GT(tip.box.minY(), top);
    shot("over-dialogue");

    while (sees(ofClass<DialogForm>())) tap(engine::Vec2{480, 320});
    gui::showTip("Land ho!");
    wait(0.8);
    EXPECT_NEAR(expect(ofClass<TipBox>().showing(text("Land ho!"))).box.centre().y, 640 * 0.25f, 1);
}

// A lesson's hand keeps its place for the tips all along its swing: a tip just beside it stands still.
TEST_F(TipsJourney, ATipBesideASwingingHandStandsStill) {
    constexpr int kSwingFrames = 60;  // a whole swing, there and back
    auto* lesson = gui::Desktop::currentRoot()->createForm<NewbieForm>(1.0f);
    lesson->addFinger({{430, 100}, {100, 40}}, POINT_TOP);
    gui::showTip("Land ho!");
    wait(0.8);
    const engine::Rect hand = expect(picture("quest_hand.png")).box;
    const drive::Target tip = ofClass<TipBox>().showing(text("Land ho!"));
    const engine::Rect first = expect(tip).box;
    ASSERT_LT(std::max(hand.minY() - first.maxY(), first.minY() - hand.maxY()), 30)
        << "the tip stands away from the hand";
    float lowest = first.minY();
    float highest = lowest;
    std::set<std::string> faults;
    for (int frame = 0; frame < kSwingFrames; ++frame) {
        step();
        lowest = std::min(lowest, expect(tip).box.minY());
        highest = std::max(highest, expect(tip).box.minY());
        for (const std::string& fault : notices::faults()) faults.insert(fault);
    }
    shot("beside-a-swinging-hand");
    EXPECT_NEAR(lowest, highest, 0.5f) << "the tip bobs with the hand";
    EXPECT_THAT(faults, IsEmpty());
}

// A hand or a marker that a screen shows by itself, as the defeat screen's hand at a way to grow stronger or
// the sea chart's marker that a lesson lifts, is kept clear as a lesson's hand is, all along its bounce, be
// it placed where it was added or at a target: a tip on the line where it would stand stands off it, and
// stands still. A hidden one keeps nothing clear.
TEST_F(TipsJourney, ATipKeepsClearOfAScreensOwnPointerAllAlongItsBounce) {
    constexpr float kWanted = 640 * 0.25f;
    constexpr int kBounceFrames = 60;  // a whole bounce, there and back
    auto* coin = addImage(m_ground, "all_jinbi.png", at(480, kWanted - 10));
    TutorialGuide guide;
    struct Shown {
        gui::Widget* widget;  // what hides it
        const PointsTheWay* pointer;
        const engine::Node* drawn;
    };
    struct Case {
        const char* name;
        std::function<Shown()> show;
    };
    const Case cases[] = {
        {"hand-at-a-target",
         [&] {
             auto* finger = add<gui::Finger>(m_ground, unplaced(), gui::FINGER_TOP);
             finger->setFingerPosition(m_ground, coin);
             return Shown{finger, finger, finger};
         }},
        {"hand-where-added",
         [&] {
             auto* finger = add<gui::Finger>(m_ground, at(300, kWanted), gui::FINGER_LEFT);
             return Shown{finger, finger, finger};
         }},
        {"lifted-marker",
         [&] {
             auto* point = add<CheckPoint>(m_ground, at(700, kWanted - 50), false);
             point->setName("Whirlpool Strait");
             point->setActive(true);
             guide.lift(point);
             return Shown{point, point, expect(picture("quest_zhizhen.png")).node};
         }},
    };
    const drive::Target tip = ofClass<TipBox>().showing(text("Land ho!"));
    for (const auto& [name, show] : cases) {
        SCOPED_TRACE(name);
        const auto [widget, pointer, drawn] = show();
        gui::showTip("Land ho!");
        wait(0.8);
        const engine::Rect swept = pointer->sweptBox();
        float lowest = expect(tip).box.minY();
        float highest = lowest;
        std::set<std::string> faults;
        for (int frame = 0; frame < kBounceFrames; ++frame) {
            step();
            const engine::Rect shown = drawn->worldBox();
            const engine::Rect box = expect(tip).box;
            if (shown.minX() < swept.minX() - 0.5f || shown.maxX() > swept.maxX() + 0.5f ||
                shown.minY() < swept.minY() - 0.5f || shown.maxY() > swept.maxY() + 0.5f)
                faults.insert("the pointer bounces out of its swept box");
            if (notices::overlap(box, shown)) faults.insert("the tip lies on the pointer");
            lowest = std::min(lowest, box.minY());
            highest = std::max(highest, box.minY());
        }
        EXPECT_THAT(faults, IsEmpty());
        EXPECT_NEAR(lowest, highest, 0.5f) << "the tip bobs with the pointer";
        shot(std::string("beside-a-screens-own-") + name);
        widget->setVisible(false);
        EXPECT_EQ(pointer->sweptBox().size, engine::Size{});
        wait(0.5);
        EXPECT_NEAR(expect(tip).box.centre().y, kWanted, 1) << "a hidden pointer moves the tip";
        guide.close();
        widget->removeFromParent();
        expectGone(tip, 4);
    }
}

// Where a lesson's hands reach across the whole window, no room beside them is left: a tip waits unseen until
// they go, and then stands whole in the window, on a plate as wide as its words.
TEST_F(TipsJourney, WhereTheHandsSpanTheWindowATipWaitsForThem) {
    engine::Ptr<NewbieForm> lesson(gui::Desktop::currentRoot()->createForm<NewbieForm>(1.0f));
    lesson->addFinger({{10, 300}, {20, 20}}, POINT_LEFT);
    lesson->addFinger({{940, 300}, {20, 20}}, POINT_RIGHT);
    // A column of hands down the window, which no band across the window passes.
    for (float y = 0; y < 640; y += 40) lesson->addFinger({{640, y}, {20, 20}}, POINT_LEFT);
    gui::showTip("Land ho!");
    wait(0.8);
    shot("hands-across");
    EXPECT_EQ(TipManager::instance()->shownTips().size(), 1u);
    EXPECT_THAT(notices::shownTips(), IsEmpty()) << "a tip is drawn where no room is left";
    gui::Desktop::currentRoot()->deleteForm(lesson.get());
    wait(0.8);
    const std::vector<notices::Shown> tips = notices::shownTips();
    ASSERT_EQ(tips.size(), 1u);
    const engine::Rect tip = tips.front().box;
    EXPECT_TRUE(tip.minX() >= 0 && tip.maxX() <= engine::winSize().width)
        << "the tip reaches out of the window, from " << tip.minX() << " to " << tip.maxX();
}

// The tips know the lessons' overlays that stand in a scene without a look through every screen: an overlay
// counts while it shows on the screen on top, and neither hidden nor once it has gone.
TEST_F(TipsJourney, OnlyTheLessonOverlaysOnTheScreenMoveTheTips) {
    constexpr float kWanted = 640 * 0.25f;
    const drive::Target tip = ofClass<TipBox>().showing(text("Land ho!"));
    engine::Ptr<NewbieForm> lesson(gui::Desktop::currentRoot()->createForm<NewbieForm>(1.0f));
    lesson->addFinger({{430, 130}, {100, 40}}, POINT_TOP);
    EXPECT_THAT(NewbieForm::live(), ElementsAre(lesson.get()));
    gui::showTip("Land ho!");
    wait(0.8);
    EXPECT_GT(std::abs(expect(tip).box.centre().y - kWanted), 10) << "the tip stands on the hand";
    lesson->setVisible(false);
    wait(0.5);
    EXPECT_NEAR(expect(tip).box.centre().y, kWanted, 1) << "a hidden hand moves the tip";
    lesson->setVisible(true);
    gui::Desktop::currentRoot()->deleteForm(lesson.get());
    wait(0.5);
    EXPECT_THAT(NewbieForm::live(), IsEmpty());
    EXPECT_NEAR(expect(tip).box.centre().y, kWanted, 1) << "a hand that has gone moves the tip";
}

// Tips that a box comes over before they have been read give way to it, as to the level-up's or a feature's
// announcement, and come again once it has been answered, news and answers alike.
TEST_F(TipsJourney, TipsGiveWayToABoxAndComeAgainAfterIt) {
    gui::showNews("Task complete: Sea Legs");
    gui::showTip("Fair winds");
    wait(1);
    ASSERT_EQ(notices::shownTips().size(), 2u);
    gui::showMessageBox("Land ho!");
    wait(0.5);
    EXPECT_THAT(notices::shownTips(), IsEmpty()) << "a tip stands over the box";
    shot("tips-behind-a-box");
    confirm();
    expect(ofClass<TipBox>().showing(text("Fair winds")), 0.3);
    expect(ofClass<TipBox>().showing(text("Task complete: Sea Legs")), 1.5);
}

// A box that waits in the queue for its turn, as an announcement for the dialogue that still speaks, takes no
// tip away from the screen before it shows.
TEST_F(TipsJourney, ABoxThatWaitsItsTurnTakesNoTipAway) {
    gui::showTip("Fair winds");
    wait(0.5);
    DialogForm::play(gui::Desktop::currentRoot(), "quest_yd_01");
    form<DialogForm>();
    ui().showNewOceanForm("You can now sail to Crown Deep.");
    wait(0.3);
    EXPECT_FALSE(sees(ofClass<NewFunctionForm>()));
    EXPECT_EQ(notices::shownTips().size(), 1u) << "the tip went for a box that does not show";
}

// The tips of a reply that also brings a box, as a claim that raises a level, come once the box has gone: the
// answer at once, the news after its moment.
TEST_F(TipsJourney, TheTipsOfAReplyWithABoxComeAfterIt) {
    gui::showNews("New task: Old Lookout");
    gui::showTip("Reward received!");
    gui::showMessageBox("Level up!");
    wait(1);
    EXPECT_THAT(notices::shownTips(), IsEmpty());
    confirm();
    std::set<std::string> answered;
    std::set<std::string> seen;
    for (const double end = engine::Clock::now() + 4; engine::Clock::now() < end;) {
        for (const notices::Shown& tip : notices::shownTips()) {
            seen.insert(tip.what);
            if (engine::Clock::now() < end - 3.7) answered.insert(tip.what);
        }
        step();
    }
    EXPECT_EQ(seen,
              (std::set<std::string>{"the tip \"New task: Old Lookout\"", "the tip \"Reward received!\""}));
    EXPECT_EQ(answered, std::set<std::string>{"the tip \"Reward received!\""})
        << "the answer waits for the news";
}

/// A screen that lays itself out as it enters, in the frame that switches to it: here it shows a lesson's
/// hands across the whole window.
class LaidOutOnEntering : public gui::Form {
public:
    using gui::Form::Form;
    void onEnter() override {
        gui::Form::onEnter();
        if (m_shows) m_shows->setVisible(true);
    }
    engine::Node* m_shows = nullptr;
};

// A tip asked for as the screen changes stands on the screen that comes as that one has laid itself out, and
// not where the screen that leaves had room: where the new one leaves it none, it waits unseen.
TEST_F(TipsJourney, ATipAskedForAsTheScreenChangesIsPlacedOnTheScreenThatComes) {
    gui::showTip("Land ho!");
    auto* root = engine::create<KeypadRoot>();
    desktop().pushRoot(root);
    auto* arriving = root->createForm<LaidOutOnEntering>();
    auto* lesson = root->createForm<NewbieForm>(1.0f);
    for (float y = 0; y < 640; y += 40) lesson->addFinger({{640, y}, {20, 20}}, POINT_LEFT);
    lesson->addFinger({{10, 300}, {20, 20}}, POINT_LEFT);
    lesson->addFinger({{940, 300}, {20, 20}}, POINT_RIGHT);
    lesson->setVisible(false);
    arriving->m_shows = lesson;
    wait(0.8);
    EXPECT_TRUE(lesson->isVisible());
    EXPECT_THAT(notices::shownTips(), IsEmpty()) << "the tip was placed on the screen that left";
    shot("tip-as-the-screen-changes");
    root->deleteForm(lesson);
    wait(0.8);
    EXPECT_EQ(notices::shownTips().size(), 1u);
}

/// Gives the ready role the branch tasks that it has not done yet, which fill the task list's column.
void giveTheBranchTasks(server::Command& command) {
    server::Tasks tasks(command);
    for (int i = 1; i <= 15; ++i) {
        const std::string id = (i < 10 ? "quest_fz_0" : "quest_fz_") + std::to_string(i);
        if (!tasks.holds(id) && !command.state()["finishedTasks"].isMember(id)) tasks.give(id);
    }
}

/// The ready role with the branch tasks that it has not done yet, which fill the task list's column, in
/// each window.
class FullTaskListJourney : public TipsJourney, public testing::WithParamInterface<Size> {
protected:
    FullTaskListJourney() : TipsJourney(inWindow(GetParam())) {}

    void SetUp() override {
        editRole(As::Veteran, giveTheBranchTasks);
        TipsJourney::SetUp();
    }

    /// The tips of a claim, frame by frame while they show: each appears in its turn, and none lies on
    /// another, on a row of the list, or on a box that opens meanwhile.
    /// `tipsShown`, where set, is how many of the claim's three tips show together at first.
    void expectTheTipsOfAClaimClear(std::string name, std::optional<std::size_t> tipsShown,
                                    bool withABox = false) {
        name += "-" + std::to_string(static_cast<int>(GetParam().width));
        gui::showTipID("quest13", tag1("Sea Legs"));
        gui::showTipID("quest12", tag1("A First Mate"));
        gui::showTipID("quest01");
        std::set<std::string> faults;
        std::set<std::string> appeared;
        // The chosen task's reward cells, a picture with its name and count, as well.
        watchFrames([&faults, &appeared] {
            for (const std::string& fault : notices::faults()) faults.insert(fault);
            for (const notices::Shown& tip : notices::shownTips()) {
                appeared.insert(tip.what);
                for (const drive::Sight& cell : ofClass<TasdkRewardItem>().find()) {
                    if (notices::overlap(tip.box, cell.box)) faults.insert(tip.what + " lies on a reward");
                }
            }
        });
        wait(0.8);
        if (tipsShown) EXPECT_EQ(ofClass<TipBox>().find().size(), *tipsShown);
        shot(name);
        if (withABox) {
            ui().showNewOceanForm("You can now sail to Crown Deep.");
            wait(0.5);
            shot(name + "-box");
            wait(3);
            confirm();
        }
        // One at a time where the screen leaves room for only one: each waits for the one before to go.
        wait(12);
        watchFrames({});
        EXPECT_THAT(faults, IsEmpty());
        EXPECT_THAT(appeared,
                    ElementsAre("the tip \"New task: A First Mate\"", "the tip \"Reward received!\"",
                                "the tip \"Task complete: Sea Legs\""));
    }
};

TEST_P(FullTaskListJourney, TipsStandClearOfEachOtherAndOfTheListsRowsAndBoxes) {
    ui().showTaskListForm();
    form<TaskListForm>();
    settle();
    // The third tip waits for the first to be read, and then pushes it away.
    expectTheTipsOfAClaimClear("column-with-room", 2, true);
    // The branch tasks fill the column, and the tips stand beside it, below the board where the window
    // leaves room there, or else in a band of the chosen task's details, which holds only the newest.
    tap(picture("quest_zhixian.png"));
    settle();
    tap(text("Bounty Hunter"));
    settle();
    expectTheTipsOfAClaimClear("column-full", std::nullopt);
    EXPECT_GE(ofClass<TaskChildItem>().find().size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(, FullTaskListJourney, testing::ValuesIn(kWindowSizes), windowSizeName);

// A feature's announcement waits for the story dialogue that it would cover, and comes when it has spoken.
TEST_F(TipsJourney, AnAnnouncementWaitsForTheDialogueThatStillSpeaks) {
    DialogForm::play(gui::Desktop::currentRoot(), "quest_yd_01");
    form<DialogForm>();
    ui().showNewOceanForm("You can now sail to Crown Deep.");
    wait(2);
    EXPECT_FALSE(sees(ofClass<NewFunctionForm>()));
    shot("dialogue-before-announcement");
    constexpr int kMostLines = 20;
    for (int line = 0; line < kMostLines && sees(ofClass<DialogForm>()); ++line) tap(engine::Vec2{480, 320});
    expect(ofClass<NewFunctionForm>());
    shot("announcement-after-dialogue");
    confirm();
    expectGone(ofClass<NewFunctionForm>());
}

// The tips of a reward collected, a bounty accepted or a use of the fortune cat stand above the row of
// buttons that the player taps one after another, in windows of the design's shape and in taller ones.
class ButtonRowTipsJourney : public TipsJourney, public testing::WithParamInterface<Size> {
protected:
    ButtonRowTipsJourney() : TipsJourney(inWindow(GetParam())) {}
};

TEST_P(ButtonRowTipsJourney, TheTipsOfATapLeaveTheRowOfButtonsInSight) {
    struct Row {
        const char* name;
        void (*open)();
        std::vector<const char*> buttons;
    };
    const Row rows[] = {
        {"sign-in", [] { ui().showDayRewardForm(); }, {"login_lingqu.png", "login_qiandaoanniu.png"}},
        {"festival", [] { ui().showMidAutForm(); }, {"login_lingqu.png"}},
        {"fortune-cat", [] { ui().showMoneyCatForm(); }, {"main_zhaocai.png", "main_yijianxuyuan.png"}},
        {"bounties", [] { ui().createRewardTaskForm(); }, {"all_jieshou.png"}},
        {"bandits", [] { ui().showThiefInfoForm(); }, {"activity_zhandou.png"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.open();
        settle();
        wait(1);
        gui::showTipID("quest12", tag1("Sea Legs"));
        gui::showTipID("quest01");
        wait(0.8);
        // Both tips, but where the older would reach the board's title bar: then the newest alone.
        const std::vector<drive::Sight> tips = ofClass<TipBox>().find();
        ASSERT_TRUE(tips.size() == 1 || tips.size() == 2) << tips.size();
        expect(ofClass<TipBox>().showing(text("Reward received!")));
        if (tips.size() == 1) {
            // The older, as tall, would have stood just above it.
            const engine::Rect& newest = tips.front().box;
            EXPECT_GT(newest.maxY() + 4 + newest.size.height, expect(picture(kClosePicture)).box.minY())
                << "the older tip went where both had room";
        }
        expectInsideTheWindow(tips);
        for (const char* button : row.buttons) {
            const std::vector<drive::Sight> shown = picture(button).find();
            ASSERT_FALSE(shown.empty()) << button;
            for (const drive::Sight& tip : tips) {
                for (const drive::Sight& each : shown)
                    EXPECT_FALSE(tip.box.intersects(each.box)) << "a tip lies on " << button;
            }
        }
        for (const drive::Sight& close : picture(kClosePicture).find()) {
            for (const drive::Sight& tip : tips)
                EXPECT_FALSE(notices::overlap(tip.box, close.box)) << "a tip lies on the title bar";
        }
        shot(std::string(row.name) + "-" + std::to_string(static_cast<int>(GetParam().width)));
        desktop().getCurrentRoot()->deleteForm(drive::visibleForms().front());
        wait(4);
    }
}

INSTANTIATE_TEST_SUITE_P(, ButtonRowTipsJourney, testing::ValuesIn(kWindowSizes), windowSizeName);

// What a board names, its title, its tabs and the buttons of its title bar, stays readable: a tip that finds
// no line clear of the board's rows and of a lesson's hands stands beside the hands, never on the title bar,
// in every window.
using TitleBarTipsJourney = ButtonRowTipsJourney;

Ship* firstShip() {
    const auto& ships = thePlayer().currentDock().m_ships;
    return ships.empty() ? nullptr : ships.front().get();
}

TEST_P(TitleBarTipsJourney, ATipPushedByTheLessonsHandsLeavesTheBoardsTitleBarReadable) {
    struct Board {
        const char* name;
        void (*open)();
        std::vector<const char*> titleBar;
    };
    const Board boards[] = {
        {"merchant", [] { ui().showShipEquipShopForm(); }, {"inventory_gxshopbiaoti.png"}},
        {"ship-gear",
         [] { ui().showShipBagForm(BAGTYPE_EQUIP, firstShip()); },
         {"shipyard_czpeizhi.png", "shipyard_shipqianghua.png", "shipyard_cypeizhi.png"}},
        {"sailors",
         [] { ui().showShipBagForm(BAGTYPE_SAILOR, firstShip()); },
         {"shipyard_peizhi.png", "shipyard_shipqianghua.png", "shipyard_equip.png"}},
        {"crew", [] { ui().showFirstTeammateInfoForm(); }, {"all_qianghua2.png"}},
    };
    ASSERT_NE(firstShip(), nullptr);
    // Also while the lesson lifts the board's close button above its dimming, as it does at a lesson's end.
    for (const bool liftsClose : {false, true}) {
        for (const Board& board : boards) {
            SCOPED_TRACE(std::string(board.name) + (liftsClose ? ", its close button lifted" : ""));
            board.open();
            settle();
            wait(1);
            const drive::Sight closeButton = expect(picture(kClosePicture));
            const engine::Rect close = closeButton.box;
            // A column of hands up the middle of the window, from its foot to just below the title bar, which
            // no band across the board passes but over the title bar.
            engine::Ptr<NewbieForm> lesson(gui::Desktop::currentRoot()->createForm<NewbieForm>(1.0f));
            const float x = engine::winSize().width / 2;
            for (float y = 0; y < close.minY() - 60; y += 40)
                lesson->addFinger({{x, y}, {20, 20}}, POINT_LEFT);
            if (liftsClose) lesson->addDragNode(dynamic_cast<gui::Widget*>(closeButton.node));
            gui::showTip("The sailor is at the post.");
            wait(0.8);
            const std::vector<drive::Sight> tips = ofClass<TipBox>().find();
            ASSERT_EQ(tips.size(), 1u);
            expectInsideTheWindow(tips);
            std::vector<const char*> named = board.titleBar;
            named.push_back(kClosePicture);
            for (const char* each : named) {
                const std::vector<drive::Sight> shown = picture(each).find();
                ASSERT_FALSE(shown.empty()) << each;
                for (const drive::Sight& sight : shown)
                    EXPECT_FALSE(notices::overlap(tips.front().box, sight.box)) << "the tip lies on " << each;
            }
            for (const drive::Sight& hand : picture("quest_hand.png").within(ofClass<NewbieForm>()).find())
                EXPECT_FALSE(notices::overlap(tips.front().box, hand.box)) << "the tip lies on a hand";
            shot(std::string("title-bar-") + board.name + (liftsClose ? "-lifted-" : "-") +
                 std::to_string(static_cast<int>(GetParam().width)));
            gui::Desktop::currentRoot()->deleteForm(lesson.get());
            desktop().getCurrentRoot()->deleteForm(drive::visibleForms().front());
            wait(4);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, TitleBarTipsJourney, testing::ValuesIn(kWindowSizes), windowSizeName);

// What a board hides of the screen below it, as the harbour's bar of buttons under Ship Setup, leaves the
// tips its room: a tip of the lesson's last step stands there, off the board's title bar, in every window.
class BoardOverTheHarbourJourney : public Journey, public testing::WithParamInterface<Size> {
protected:
    BoardOverTheHarbourJourney() : Journey(inWindow(GetParam())) {}

    void SetUp() override {
        login(As::Veteran);
        TipManager::destroyInstance();  // with whatever the login brought
    }
};

TEST_P(BoardOverTheHarbourJourney, ATipOfALessonsEndLeavesTheTitleBarReadable) {
    expect(ofClass<HomeForm>());
    ASSERT_NE(firstShip(), nullptr);
    ui().showShipBagForm(BAGTYPE_EQUIP, firstShip());
    settle();
    wait(1);
    TutorialGuide guide;
    guide.explain(dynamic_cast<gui::Widget*>(expect(picture(kClosePicture)).node), "newbie1");
    gui::showTip("Long Nine is fitted.");
    wait(0.8);
    const drive::Sight tip = expect(ofClass<TipBox>());
    for (const char* named :
         {"shipyard_czpeizhi.png", "shipyard_shipqianghua.png", "shipyard_cypeizhi.png", kClosePicture}) {
        for (const drive::Sight& sight : picture(named).find())
            EXPECT_FALSE(notices::overlap(tip.box, sight.box)) << "the tip lies on " << named;
    }
    shot("ship-setup-over-the-harbour-" + std::to_string(static_cast<int>(GetParam().width)));
    guide.close();
}

INSTANTIATE_TEST_SUITE_P(, BoardOverTheHarbourJourney, testing::ValuesIn(kWindowSizes), windowSizeName);

// Over the harbour, whose bar of buttons the task list hides, a tip beside the list's full column stands
// below the chosen task's card in a window of four by three, where the board leaves room, and on none of the
// card's headings: "Reward received!" of a claim, not across "Rewards".
class TaskListOverTheHarbourJourney : public Journey, public testing::WithParamInterface<Size> {
protected:
    TaskListOverTheHarbourJourney() : Journey(inWindow(GetParam())) {}

    void SetUp() override {
        editRole(As::Veteran, giveTheBranchTasks);
        login(As::Veteran);
        TipManager::destroyInstance();  // with whatever the login brought
    }
};

TEST_P(TaskListOverTheHarbourJourney, ATipBesideTheFullColumnLiesOnNoHeadingOfTheCard) {
    expect(ofClass<HomeForm>());
    ui().showTaskListForm();
    expect(ofClass<TaskListForm>());
    settle();
    tap(picture("quest_zhixian.png"));
    settle();
    tap(text("Bounty Hunter"));
    settle();
    gui::showTip("Reward received!");
    wait(0.8);
    const drive::Sight tip = expect(ofClass<TipBox>());
    for (const char* heading : {"quest_mubiao.png", "quest_miaoshu.png", "quest_jiangli.png"})
        EXPECT_FALSE(notices::overlap(tip.box, expect(picture(heading)).box))
            << "the tip lies on " << heading;
    EXPECT_THAT(notices::faults(), IsEmpty());
    shot("task-list-over-the-harbour-" + std::to_string(static_cast<int>(GetParam().width)));
}

INSTANTIATE_TEST_SUITE_P(, TaskListOverTheHarbourJourney, testing::Values(Size{800, 600}, Size{1024, 768}),
                         windowSizeName);

TEST_F(TipsJourney, TipsAndNoticesEndWithTheirManager) {
    TipManager::instance()->m_noticeEnabled = true;
    TipManager::instance()->pushNoticeByServer(parsed(R"([{"type": 1, "content": "Adrift"}])"));
    expect(text("Adrift"));
    gui::showTip("Fading");
    wait(2);

    TipManager::destroyInstance();
    wait(15);
    EXPECT_EQ(TipManager::existingInstance(), nullptr);
    EXPECT_FALSE(sees(text("Fading")) || sees(text("Adrift")));
}

TEST_F(TipsJourney, NoticesScrollByOneBehindTheOtherOnceTheyAreEnabled) {
    TipManager::instance()->pushNoticeByServer(parsed(R"([
        {"type": 1, "contentType": 3, "content": "Anne has sunk a Kraken!",
         "extraContents": [{"content": "Anne", "color": "green_1"}]},
        {"type": 2, "contentType": 1, "content": "Long over", "endTime": 1},
        {"type": 9, "content": "Never"}])"));
    wait(4);
    EXPECT_FALSE(sees(ofClass<Notice>()));

    TipManager::instance()->m_noticeEnabled = true;
    const auto texts = expect<Notice>(3).getChildren();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[1]->boundingBox().minX() - texts[0]->boundingBox().maxX(), 100, 1);
    wait(10);
    EXPECT_NEAR(texts[0]->getPositionX(), 960 - 10 * 80, 4);
    shot("notices");
    expectGone(ofClass<Notice>(), 15);
}

TEST_F(TipsJourney, ATableNoticeIsShownOnlyInItsMinute) {
    TipManager::instance()->m_noticeEnabled = true;
    const NoticeInfo evening = TipManager::instance()->notices().at(1);
    EXPECT_FALSE(evening.isDue(evening.startTime - 1) || evening.isDue(evening.startTime + 61));

    skipTime(evening.startTime - engine::Clock::wallSeconds());
    expect(text("[Event] The Demon Lord rises at eight"), 4);
    EXPECT_EQ(TipManager::instance()->notices().size(), 1u);
}

TEST(NoticeInfoTest, RepeatsAtItsIntervalUntilItsEnd) {
    NoticeInfo notice{.showType = NOTICE_SHOW_REPEAT, .startTime = 100, .endTime = 165, .interval = 30};
    EXPECT_FALSE(notice.isDue(99));
    EXPECT_TRUE(notice.isDue(102) && notice.planRepeat(102));
    EXPECT_FALSE(notice.isDue(131));
    EXPECT_FALSE(notice.planRepeat(135));
}

TEST_F(TipsJourney, TaskTipsComeAsProgressThenCompletionsThenNewTasks) {
    EXPECT_THAT(pushTasks(R"([{"eType": 1, "taskID": "quest_yd_02", "state": 1},
                              {"eType": 2, "taskID": "quest_fz_01", "process": 10, "state": 1},
                              {"eType": 2, "taskID": "quest_fz_07", "process": 0},
                              {"eType": 2, "taskID": "quest_fz_04", "process": 3}])"),
                ElementsAre("Sailed 10/10 leagues", "Equipment strengthened: 3/5", "Task complete: Sea Legs",
                            "New task: A First Mate", "Task complete: A First Mate"));
    // The cannon's task is done by mounting it, so its line for a bought cannon stays away.
    EXPECT_THAT(pushTasks(R"([{"eType": 2, "taskID": "quest_yd_10", "process": 1},
                              {"eType": 2, "taskID": "quest_fz_04", "process": 3}])"),
                ElementsAre("Equipment strengthened: 3/5"));
}

TEST_F(TipsJourney, TipsOfBattleTasksWaitForTheResultAndComeOnce) {
    EXPECT_THAT(pushTasks(R"([{"eType": 2, "taskID": "quest_fz_02", "process": 1}])"), IsEmpty());
    const auto confirmWin = [] { fireEvent(GBE_BATTLE_WIN_CONFIRMED); };
    EXPECT_THAT(tipsOf(confirmWin), ElementsAre("Bilge Rats defeated: 1/4"));
    EXPECT_THAT(tipsOf(confirmWin), IsEmpty());
}

}  // namespace
