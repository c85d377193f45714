// Where the lessons' hands stand against what they point at, and what the lines beside them ask for.
#include <cctype>
#include <iterator>
#include <set>
#include <string>

#include "Classes/gui/TipManager.h"
#include "Classes/gui/form/Frame.h"
#include "Classes/gui/scene/sailing/SailForm.h"
#include "Classes/gui/scene/teamlist/Formation/FormationAdvItem.h"
#include "Classes/gui/scene/teamlist/Formation/FormationForm.h"
#include "Classes/gui/widget/FormationItem.h"
#include "server/model/Crew.h"
#include "server/model/Tasks.h"
#include "server/model/Teammate.h"
#include "tests/journeys/firststeps/FirstStepsJourney.h"

namespace {

// The harbour's own hand stays with its button: it goes when the bar gives way to the friend bar and comes
// back with it, and it follows the button along the bar.
TEST_F(FirstStepsJourney, TheSkillHandGoesWithTheBarThatFriendsFoldsAndComesBackWithIt) {
    constexpr int kFriendsLevel = 14;
    takeUpAt({.savedStep = 0, .held = {"quest_yd_08"}, .level = kFriendsLevel});
    followToStep(374);
    settle();
    expectLoneHandOn(picture("main_jineng.png"));

    tap(picture("main_hudong.png"));
    expect(picture("main_maoxian.png"));
    wait(1);
    shot("374-friend-bar");
    EXPECT_FALSE(sees(picture("quest_hand.png"))) << "the hand stays where the skill button was";

    tap(picture("main_maoxian.png"));
    expect(picture("main_jineng.png"));
    wait(1);
    expectLoneHandOn(picture("main_jineng.png"));

    // Scrolled away by the player, the button takes the hand along; scrolled back, it brings it back.
    const engine::Rect bar = expect(picture("main_maoxiandilan.png")).box;
    drag({bar.centre(), bar.centre() + engine::Vec2{-200, 0}});
    wait(1);
    shot("374-bar-scrolled");
    EXPECT_FALSE(sees(picture("quest_hand.png")))
        << "the hand stays where the bar has scrolled its button away";
    drag({bar.centre(), bar.centre() + engine::Vec2{200, 0}});
    wait(1);
    expectLoneHandOn(picture("main_jineng.png"));
}

// What the dialogue shows, its words run together in small letters, so that a phrase is found across the
// pieces of a line and its highlights.
std::string shownLine() {
    std::string line;
    for (const drive::Sight& sight :
         drive::where("a text", [](const drive::Sight& each) { return !each.text.empty(); })
             .within(drive::ofClass<DialogForm>())
             .find()) {
        for (const char letter : sight.text) {
            if (std::isalpha(static_cast<unsigned char>(letter)))
                line += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
    }
    return line;
}

// The last line before a hand names what the hand is on: here the Set sail button, at the first ship and at
// the second sea.
TEST_F(FirstStepsJourney, TheLineBeforeTheSailHandNamesSetSail) {
    struct Lesson {
        server::StoryPoint point;
        int handStep;
        const char* button;
    };
    const Lesson lessons[] = {
        {{.savedStep = 0, .held = {"quest_yd_01"}}, 7, "all_chuhai.png"},
        {{.savedStep = 0, .held = {server::kSecondSeaLesson}}, 324, "all_chuhai.png"},
    };
    for (const Lesson& lesson : lessons) {
        takeUpAt(lesson.point);
        std::string lastLine;
        followUntil(
            [&lastLine, &lesson] {
                if (const std::string line = shownLine(); !line.empty()) lastLine = line;
                return tutorial::step() == lesson.handStep && sees(ofClass<NewbieForm>());
            },
            "the hand on Set sail");
        ASSERT_NE(lifted(), nullptr);
        EXPECT_EQ(lifted()->pictureName(), lesson.button);
        EXPECT_NE(lastLine.find("setsail"), std::string::npos)
            << "the hand is on Set sail after the line \"" << lastLine << "\"";
        shot("sail-hand-at-" + std::to_string(lesson.handStep));
        quit();
    }
}

}  // namespace

namespace {

// The formation's hand starts its sweep with its fingertip on the bench's mate, pointing at him, and its body
// on none of the words round him.
TEST_F(FirstStepsJourney, TheFormationSweepStartsOnTheMateOffTheBenchsWords) {
    constexpr float kJump = 40;  // the hand put back on the bench moves this far in one frame
    constexpr float kOverlap = 4;
    takeUpAt({.savedStep = 397, .held = {"quest_lv_04"}});
    engine::Ptr<engine::Node> keep;
    const gui::Widget& hand = sweepingHandOfTheFormation(keep);
    // From one return to the bench to the next: the whole sweep.
    std::vector<Aim> sweep;
    Rect startBox;
    for (int frame = 0, returns = 0; frame < 600 && returns < 2; ++frame) {
        const Aim now = aimOf(hand);
        const bool jumped = !sweep.empty() && now.tip.distanceTo(sweep.back().tip) > kJump;
        if (jumped && ++returns == 2) break;
        if (jumped) sweep.clear();
        if (sweep.empty()) startBox = hand.worldBox();
        sweep.push_back(now);
        step();
    }
    ASSERT_GT(sweep.size(), 2u);
    const Aim start = sweep.front();
    shot("403-sweep-start");
    const bool onAMate =
        std::ranges::any_of(ofClass<FormationItem>().find(),
                            [&start](const drive::Sight& card) { return card.box.contains(start.tip); });
    EXPECT_TRUE(onAMate) << "the sweep starts beside the mate at " << start.tip.x << ", " << start.tip.y;
    const bool pointsIn = std::ranges::any_of(
        ofClass<FormationItem>().find(),
        [&start](const drive::Sight& card) { return card.box.contains(start.tip + start.towards * 6); });
    EXPECT_TRUE(pointsIn) << "the hand points away from the mate";
    const Rect body{startBox.origin + Vec2{startBox.size.width * 0.15f, startBox.size.height * 0.15f},
                    {startBox.size.width * 0.7f, startBox.size.height * 0.7f}};
    for (const drive::Sight& words :
         drive::where("a text", [](const drive::Sight& each) { return !each.text.empty(); })
             .within(ofClass<FormationForm>())
             .find()) {
        const Rect both = body.intersection(words.box);
        EXPECT_LE(std::min(both.size.width, both.size.height), kOverlap)
            << "the hand starts its sweep on \"" << words.text << "\"";
    }
}

// A wayward tap on a mate opens his card on the board: the lesson's hand and arrow wait below it rather than
// cross it, and come back once it is closed.
TEST_F(FirstStepsJourney, TheFormationSweepWaitsWhileAMatesCardIsOpen) {
    takeUpAt({.savedStep = 397, .held = {"quest_lv_04"}});
    tap(picture("main_zhenxing.png"));
    form<FormationForm>();
    settle();
    const drive::Target hand = picture("quest_hand.png").within(ofClass<FormationForm>());
    const drive::Target arrow = picture("quest_jiantou.png").within(ofClass<FormationForm>());
    expect(hand);
    tap(ofClass<FormationItem>().within(ofClass<FormationForm>()));
    const auto& card = dynamic_cast<FormationAdvItem&>(*expect(ofClass<FormationAdvItem>()).node);
    wait(1);
    shot("403-mate-card");
    EXPECT_FALSE(sees(hand)) << "the hand crosses the mate's card";
    EXPECT_FALSE(sees(arrow)) << "the arrow crosses the mate's card";
    tap(card.okButton());
    expectGone(ofClass<FormationAdvItem>());
    wait(1);
    EXPECT_TRUE(sees(hand)) << "the hand does not come back with the board";
    EXPECT_TRUE(sees(arrow)) << "the arrow does not come back with the board";
}

// The helm's hand lies on nothing but the helm, all along its bounce: not on the sea's markers above it, as
// the whirlpool at the end of Gull Bay, nor on the bar's buttons beside it, nor on the "Sail" written on the
// helm's disc, which says what the helm does.
TEST_F(FirstStepsJourney, TheHelmsHandLiesOnNothingButTheHelm) {
    constexpr float kOverlap = 4;
    takeUpAt({.savedStep = 0, .held = {"quest_yd_11"}});
    followUntil([] { return sees(picture("quest_hangxinganniu.png").within(ofClass<NewbieForm>())); },
                "the helm's lesson");
    const auto& hand =
        dynamic_cast<gui::Widget&>(*expect(picture("quest_hand.png").within(ofClass<NewbieForm>())).node);
    const engine::Ptr<engine::Node> keep(const_cast<gui::Widget*>(&hand));
    std::vector<drive::Sight> others = ofClass<gui::Button>().within(ofClass<SailForm>()).find();
    for (const drive::Sight& marker :
         drive::where("a marker at sea",
                      [](const drive::Sight& each) { return each.picture.starts_with("event_"); })
             .within(ofClass<SailForm>())
             .find())
        others.push_back(marker);
    const std::vector<drive::Sight> sail = wordsOf(*expect(picture("quest_hangxing.png")).node);
    ASSERT_FALSE(sail.empty()) << "the helm's disc shows no words";
    std::ranges::copy(sail, std::back_inserter(others));
    shot("helm-hand");
    std::string covered;
    for (int frame = 0; frame < 60 && covered.empty(); ++frame) {
        for (const drive::Sight& other : others) {
            if (drawsWithin(hand, drawnPartOf(other), kOverlap)) covered = other.picture;
        }
        step();
    }
    EXPECT_EQ(covered, "") << "the helm's hand lies on " << covered;
}

// The lessons that end with "All done!" beside the exit, and the screens on which the bubble shows.
const FirstStepsJourney::LessonWay kAllDoneLessons[] = {
    {{.savedStep = 77, .held = {"quest_yd_05"}}, nullptr, {"StrengthForm"}},
    {{.savedStep = 397, .held = {"quest_lv_04"}}, "main_zhenxing.png", {"FormationForm"}},
    {{.savedStep = 0, .held = {"quest_yd_02"}}, nullptr, {"PubForm", "TaskListForm"}},
    {{.savedStep = 0, .held = {"quest_yd_10"}}, nullptr, {"ShipdeployForm", "ShipEquipShopForm"}},
    {{.savedStep = 182, .held = {"quest_yd_10"}}, nullptr, {"ShipBagForm"}},
    {{.savedStep = 0, .held = {"quest_yd_12"}}, nullptr, {"EquipUpgradeForm", "ShipBagForm"}},
    {{.savedStep = 0, .held = {"quest_yd_08"}}, nullptr, {"AdvancedSkillsForm"}},
    {{.savedStep = 0, .held = {"quest_lv_16"}}, nullptr, {"FriendForm"}},
};

drive::Target allDoneBubble() {
    return drive::textKey("newbie1").within(drive::ofClass<NewbieForm>());
}

// "All done!" stands beside the exit on no other button, be it grey or kept from the finger for the lesson,
// nor on a cell that holds something, and on none of the words and portraits of the board: on the forge, on
// the formation with its new mate, on the ship's hold.
TEST_F(FirstStepsJourney, TheAllDoneBubbleHidesNoButtonWordOrPortrait) {
    constexpr float kOverlap = 2;
    for (const LessonWay& lesson : kAllDoneLessons) {
        followToEach(lesson, allDoneBubble(), [this](const char* form) {
            settle();
            shot(std::string("all-done-") + form);
            const auto& text = dynamic_cast<gui::Widget&>(*expect(allDoneBubble()).node);
            const auto* pointer = dynamic_cast<const gui::Widget*>(text.getParent());
            ASSERT_NE(pointer, nullptr);
            // A button, grey or not, and whatever else takes a tap and shows something, as a bag's cell
            // with an item; not a view that scrolls, which holds them, nor a picture that fills the board.
            const auto seen = [](const drive::Sight& each) {
                const auto* widget = dynamic_cast<const gui::Widget*>(each.node);
                const Size window = winSize();
                const bool filled =
                    widget && std::ranges::any_of(widget->getChildren(),
                                                  [](const auto& child) { return child->isVisible(); });
                const bool control =
                    dynamic_cast<const gui::Button*>(each.node) ||
                    (widget && widget->clickTarget && filled && !dynamic_cast<const gui::Form*>(widget) &&
                     !drive::className(*widget).ends_with("View") &&
                     each.box.size.width * each.box.size.height <= window.width * window.height / 8);
                return (control && each.picture != "all_guanbianniu.png") || !each.text.empty() ||
                       each.picture.starts_with("npc");
            };
            for (const drive::Sight& other :
                 drive::where("a button, a text or a portrait", seen).within(ofClass(form)).find()) {
                // What the bubble draws, on what the other shows.
                EXPECT_FALSE(drawsWithin(*pointer, drawnPartOf(other), kOverlap))
                    << "the bubble lies on " << other.picture << " \"" << other.text << "\"";
            }
        });
    }
}

}  // namespace

namespace {

// The forge's hand leaves the caption that its button draws in its picture, "Upgrade", readable all along its
// tap, in every window, as it does the texts of a button that writes its caption apart.
using ForgeHandJourney = FirstStepsInWindowJourney;

TEST_P(ForgeHandJourney, TheHandOnUpgradeLeavesItsCaptionReadable) {
    takeUpAt({.savedStep = 77, .held = {"quest_yd_05"}});
    const drive::Target button = picture("all_qianghua.png").within(ofClass<NewbieForm>());
    followUntil(
        [&button] { return sees(button) && sees(picture("quest_hand.png").within(ofClass<NewbieForm>())); },
        "the hand on Upgrade");
    settle();
    const engine::Ptr<engine::Node> target(expect(button).node);
    const engine::Ptr<engine::Node> hand(
        expect(picture("quest_hand.png").within(ofClass<NewbieForm>())).node);
    const std::vector<drive::Sight> caption = wordsOf(*target, hand.get());
    ASSERT_FALSE(caption.empty()) << "the button's caption is not known";
    const std::string covered = coveredAlongTap(*hand, caption);
    shot("forge-hand");
    EXPECT_EQ(covered, "") << "the hand lies on " << covered;
}

INSTANTIATE_TEST_SUITE_P(, ForgeHandJourney, testing::ValuesIn(kFirstStepsWindows), windowSizeName);

// The harbour's hand on Skills, which comes while the lesson's light still plays over the button, leaves the
// names round it readable in every window, as the Shipyard's above the bar in a large one: the light holds
// the button's own place and is no control that the hand must keep clear of.
using SkillHandJourney = FirstStepsInWindowJourney;

TEST_P(SkillHandJourney, TheHandOnSkillsLeavesTheHarboursNamesReadable) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_08"}});
    followToStep(374);
    shot("skill-hand");
    expectLoneHandOn(picture("main_jineng.png"));
}

INSTANTIATE_TEST_SUITE_P(, SkillHandJourney, testing::ValuesIn(kFirstStepsWindows), windowSizeName);

// The Merchant's hand on the first window leaves the board's title, "Merchant", drawn in its picture,
// readable all along its tap, in every window: it comes from a side that is clear of the words that the
// pictures round its target draw, as it comes from one clear of their texts.
using MerchantHandJourney = FirstStepsInWindowJourney;

TEST_P(MerchantHandJourney, TheHandOnTheFirstOfferLeavesTheBoardsTitleReadable) {
    constexpr int kStepFirstOffer = 179;
    takeUpAt({.savedStep = 177, .held = {"quest_yd_10"}});
    const drive::Target hand = picture("quest_hand.png").within(ofClass<NewbieForm>());
    followUntil([&hand] { return tutorial::step() == kStepFirstOffer && sees(hand); },
                "the hand on the first offer");
    settle();
    ASSERT_EQ(tutorial::step(), kStepFirstOffer);
    const engine::Ptr<engine::Node> pointer(expect(hand).node);
    const std::vector<drive::Sight> title = wordsOf(*expect(picture("inventory_gxshopbiaoti.png")).node);
    ASSERT_FALSE(title.empty()) << "the board's title shows no words";
    const std::string covered = coveredAlongTap(*pointer, title);
    shot("merchant-hand");
    EXPECT_EQ(covered, "") << "the hand lies on " << covered;
}

INSTANTIATE_TEST_SUITE_P(, MerchantHandJourney, testing::ValuesIn(kFirstStepsWindows), windowSizeName);

// The hand that shows the course at sea rests on the ship's cell on none of what the chart writes, in every
// window: for the armed ship in the top row of the grid, not on the speed under its button above it.
using RouteHandJourney = FirstStepsInWindowJourney;

TEST_P(RouteHandJourney, TheCoursesHandRestsOnTheShipOffTheChartsWords) {
    constexpr int kRouteHandTag = 110;
    constexpr int kLoopFrames = 5 * 60;  // longer than the hand takes along the course and back
    takeUpAt({.savedStep = 0, .held = {"quest_yd_11"}},
             [](server::Command& command) { server::Tasks(command).finish("quest_yd_12"); });
    const auto routeHand = [] {
        for (const drive::Sight& sight : picture("quest_hand.png").within(ofClass<NewbieForm>()).find()) {
            auto* hand = dynamic_cast<gui::Widget*>(sight.node);
            if (hand && hand->getTag() == kRouteHandTag) return hand;
        }
        return static_cast<gui::Widget*>(nullptr);
    };
    followUntil([&routeHand] { return routeHand() != nullptr; }, "the course's hand");
    gui::Widget* found = routeHand();
    ASSERT_NE(found, nullptr);
    const engine::Ptr<engine::Node> hand(found);
    const SailForm& sail = form<SailForm>();
    ASSERT_FALSE(sail.fixedPath().empty());
    const Vec2 rest = sail.getSeaPointWgt(sail.fixedPath().front())->boundingBoxToScene().centre();
    const std::vector<drive::Sight> words = otherTexts({}, 1);
    ASSERT_FALSE(words.empty()) << "the chart shows no words";
    int framesAtRest = 0;
    std::string covered;
    for (int frame = 0; frame < kLoopFrames && hand->getParent(); ++frame) {
        const Vec2 fingertip = hand->getParent()->convertToWorldSpace(hand->getPosition());
        if (fingertip.distanceTo(rest) < 1) {
            ++framesAtRest;
            if (covered.empty()) covered = coveredBy(*hand, words);
        }
        step();
    }
    shot("course-hand-at-" + std::to_string(tutorial::step()));
    EXPECT_GT(framesAtRest, 0) << "the hand never rests on the ship";
    EXPECT_EQ(covered, "") << "the hand at rest on the ship lies on " << covered;
}

INSTANTIATE_TEST_SUITE_P(, RouteHandJourney, testing::ValuesIn(kFirstStepsWindows), windowSizeName);

// The tips that the last reply of a lesson raises, as "The sailor is at the post." when the crew's lesson
// ends, leave its "All done!" bubble readable all the while, in every window, also where no band across the
// screen is clear of the rows below them: they show beside it, or wait until the screen leaves them room. The
// formation, the ship's setup and the forge end their lessons with no tip.
using AllDoneTipsJourney = FirstStepsInWindowJourney;

TEST_P(AllDoneTipsJourney, TheTipsAtALessonsEndLeaveItsBubbleClear) {
    constexpr float kTipSeconds = 3;
    constexpr int kTipFrames = 180;  // as long
    const std::set<std::string> endingWithNoTip{"FormationForm", "ShipdeployForm", "EquipUpgradeForm"};
    for (const LessonWay& lesson : kAllDoneLessons) {
        followToEach(lesson, allDoneBubble(), [&](const char* form) {
            if (endingWithNoTip.contains(form)) return;
            waitUntil(
                std::string("a tip on ") + form, [] { return !TipManager::instance()->shownTips().empty(); },
                kTipSeconds);
            shot("all-done-tips-" + std::to_string(tutorial::step()) + "-" + form);
            const engine::Ptr<engine::Node> bubble(expect(allDoneBubble()).node->getParent());
            std::string covered;
            bool drawn = false;
            for (int frame = 0; frame < kTipFrames && covered.empty(); ++frame) {
                for (const notices::Shown& tip : notices::shownTips()) {
                    drawn = true;
                    if (bubble->isVisible() && notices::overlap(tip.box, bubble->worldBox()))
                        covered = tip.what;
                }
                step();
            }
            EXPECT_EQ(covered, "") << "lies on the bubble";
            if (drawn || form != *std::prev(lesson.forms.end())) return;
            // A tip that found no room waits: it shows once the board has closed.
            ASSERT_FALSE(TipManager::instance()->shownTips().empty()) << "the tip was lost";
            tap(picture(kClosePicture).within(ofClass<NewbieForm>()));
            waitUntil(
                std::string("the tip that waited on ") + form, [] { return !notices::shownTips().empty(); },
                kTipSeconds);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, AllDoneTipsJourney, testing::ValuesIn(kFirstStepsWindows), windowSizeName);

// The news at a board's lesson's end, as "Task complete: Fit for Battle", lies on none of the board's buttons
// and lines in any window: it stands below Seat All and Take All Off on the crew's board where the board
// leaves a band of its planks free below its panels, as in the windows of four by three, and waits until the
// board has closed where it fills the window. Where the board leaves those planks, the answers to what the
// player did, as "The sailor is at the post.", stand clear of them too.
using BoardButtonsTipsJourney = FirstStepsInWindowJourney;

TEST_P(BoardButtonsTipsJourney, TheTipsAtABoardsLessonsEndLieOnNoneOfItsButtonsAndLines) {
    constexpr int kTipFrames = 180;
    const bool leavesPlanks = GetParam() == Size{800, 600} || GetParam() == Size{1024, 768};
    int boardsWithATip = 0;
    for (const LessonWay& lesson : kAllDoneLessons) {
        followToEach(lesson, allDoneBubble(), [&](const char* form) {
            std::set<std::string> covered;
            bool tipped = false;
            for (int frame = 0; frame < kTipFrames; ++frame) {
                const std::vector<notices::Shown> tips = notices::shownTips();
                if (!tipped && !tips.empty()) shot(std::string("board-buttons-tips-") + form);
                tipped = tipped || !tips.empty();
                for (const drive::Sight& button :
                     drive::where("a button or a line",
                                  [](const drive::Sight& each) {
                                      const bool button = dynamic_cast<const gui::Button*>(each.node) &&
                                                          each.picture != kClosePicture;
                                      return (button || !each.text.empty()) &&
                                             !notices::listHolding(*each.node) &&
                                             notices::isOnABoard(*each.node);
                                  })
                         .within(ofClass(form))
                         .find()) {
                    for (const notices::Shown& tip : tips) {
                        if ((tip.unasked || leavesPlanks) && notices::overlap(tip.box, button.box))
                            covered.insert(tip.what + " on " + button.picture + " \"" + button.text + "\"");
                    }
                }
                step();
            }
            if (tipped) ++boardsWithATip;
            EXPECT_EQ(covered, std::set<std::string>{});
        });
    }
    EXPECT_GT(boardsWithATip, 0) << "no board's lesson ended with a tip";
}

INSTANTIATE_TEST_SUITE_P(, BoardButtonsTipsJourney, testing::ValuesIn(kFirstStepsWindows), windowSizeName);

}  // namespace

namespace {

// With two mates on the bench, the hand that carries the sturdiest of them to his seat, and the arrow that
// shows the way, run over no other mate's portrait or words, in every window.
using FormationSweepJourney = FirstStepsInWindowJourney;

TEST_P(FormationSweepJourney, TheSweepAndItsArrowRunOverNoOtherMateOnTheBench) {
    constexpr float kJump = 40;  // the hand put back on the bench moves this far in one frame
    constexpr int kMostFrames = 600;
    takeUpAt({.savedStep = 397, .held = {"quest_lv_04"}}, [](server::Command& command) {
        server::Crew(command).recruit(server::Teammate::roll(command, "adv_gun_1"));
    });
    engine::Ptr<engine::Node> keep;
    const gui::Widget& hand = sweepingHandOfTheFormation(keep);
    const engine::Node* arrow = expect(picture("quest_jiantou.png").within(ofClass<FormationForm>())).node;
    const std::vector<drive::Sight> cards = ofClass<FormationItem>().find();
    const auto cardAt = [&cards](Vec2 point) -> const engine::Node* {
        for (const drive::Sight& card : cards) {
            if (card.box.contains(point)) return card.node;
        }
        return nullptr;
    };
    // From one return to the bench to the next: a whole sweep, from the card that it carries.
    Vec2 last = aimOf(hand).tip;
    const engine::Node* carried = nullptr;
    std::vector<drive::Sight> others;
    std::string covered;
    int returns = 0;
    for (int frame = 0; frame < kMostFrames && returns < 2 && covered.empty(); ++frame) {
        step();
        const Vec2 tip = aimOf(hand).tip;
        if (tip.distanceTo(std::exchange(last, tip)) > kJump && ++returns == 1) {
            carried = cardAt(tip);
            ASSERT_NE(carried, nullptr) << "the sweep starts off the bench at " << tip.x << ", " << tip.y;
            // What the other mates' cards show: their portraits and frames, not the empty cards' backs.
            for (const drive::Sight& card : cards) {
                if (card.node == carried) continue;
                for (const drive::Sight& shown :
                     drive::where("a part of a card", [&card](const drive::Sight& each) {
                         return each.node->getParent() == card.node;
                     }).find())
                    others.push_back(shown);
            }
            ASSERT_FALSE(others.empty()) << "the bench shows one mate only";
            covered = coveredBy(*arrow, others);
            if (!covered.empty()) covered = "the arrow lies on " + covered;
        }
        if (returns == 1 && covered.empty()) {
            covered = coveredBy(hand, others);
            if (!covered.empty()) covered = "the hand sweeps over " + covered;
        }
    }
    shot("403-sweep-beside-the-bench");
    EXPECT_GE(returns, 1) << "the hand never starts a sweep again";
    EXPECT_EQ(covered, "");
}

INSTANTIATE_TEST_SUITE_P(, FormationSweepJourney, testing::ValuesIn(kFirstStepsWindows), windowSizeName);

}  // namespace
