// The small widgets that screens share.
#include "Classes/entity/TaskList.h"
#include "Classes/gui/scene/MissionZone/battle/WaringMessage.h"
#include "Classes/gui/widget/AttrItem.h"
#include "Classes/gui/widget/AttributeItem.h"
#include "Classes/gui/widget/BattleTopBar.h"
#include "Classes/gui/widget/ChainItem.h"
#include "Classes/gui/widget/CheckPoint.h"
#include "Classes/gui/widget/CoinBar.h"
#include "Classes/gui/widget/Dialog.h"
#include "Classes/gui/widget/Finger.h"
#include "Classes/gui/widget/ImageEx.h"
#include "Classes/gui/widget/ItemVIPItem.h"
#include "Classes/gui/widget/PrayerBar.h"
#include "Classes/gui/widget/RedFrameWgt.h"
#include "Classes/gui/widget/SailSayForm.h"
#include "Classes/gui/widget/TaskCount.h"
#include "Classes/gui/widget/VIPImage.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

// Adds only a picture count to the blank screen; each case puts its own widgets on m_ground.
class WidgetsJourney : public BlankScreenJourney {
protected:
    // Counts what a find turns up at the moment of the call, so the widgets must be added and set
    // up before a count is compared.
    static std::size_t countOf(const std::string& name) { return picture(name).find().size(); }
};

TEST_F(WidgetsJourney, TheMenuLinesUpItsVisibleButtonsAndFoldsThemOutOfReach) {
    auto* menu = add<gui::ChainItem>(m_ground);
    int taps = 0;
    const auto item = [&] {
        auto* button = createInst<gui::Button>(m_ground->getRoot(), "all_landi.png");
        // The items share one counter, so a tap that reaches any of them shows up in it.
        button->bindEvtClick(this, [&] { ++taps; });
        return button;
    };
    // The hidden button takes index 0 of the left arm but no room in it, and with nothing else in
    // the chain the menu itself stays hidden. The visible items of that arm therefore start at
    // index 1.
    gui::Button* hidden = place(item(), unplaced().hidden());
    menu->addChain(gui::CHAIN_LEFT, hidden);
    EXPECT_FALSE(menu->isVisible());

    menu->addChains(gui::CHAIN_LEFT, {item(), item()});
    for (auto direction : {gui::CHAIN_RIGHT, gui::CHAIN_DOWN, gui::CHAIN_UP})
        menu->addChain(direction, item());
    // The margin lies between the centre button and the first item, the gap between one item and
    // the next. Both are set after the items went in, so updateView has to follow to lay the arm
    // out with them.
    menu->m_marginX[gui::CHAIN_LEFT] = 10;
    menu->m_gapX[gui::CHAIN_LEFT] = 20;
    menu->updateView();
    shot("menu");

    // The centre button is 56 across and an item 105.
    const auto offsetOf = [&](gui::eChainDirection direction, int index) {
        return menu->getItem(direction, index)->worldBox().centre() - Vec2{480, 320};
    };
    // Half the centre button, the margin and half an item make 28 + 10 + 52.5 = 90.5; the next
    // item lies 105 + 20 further, at 215.5. The arms without a margin start at 28 + 52.5 = 80.5.
    EXPECT_LT(offsetOf(gui::CHAIN_LEFT, 1).distanceTo({-90, 0}), 1);
    EXPECT_LT(offsetOf(gui::CHAIN_LEFT, 2).distanceTo({-215, 0}), 1);
    EXPECT_LT(offsetOf(gui::CHAIN_RIGHT, 0).distanceTo({80, 0}), 1);
    EXPECT_LT(offsetOf(gui::CHAIN_DOWN, 0).distanceTo({0, -80}), 1);
    EXPECT_LT(offsetOf(gui::CHAIN_UP, 0).distanceTo({0, 80}), 1);

    const Vec2 farLeft{480 - 215, 320};
    // The first tap on the centre folds the arms, so the tap where the outermost left item stood
    // counts nothing. The second unfolds them and the same spot counts one. The wait lets the
    // movement end before the spot is tried.
    for (int expected : {0, 1}) {
        tap(menu->getCenterButton());
        wait(0.6);
        tap(farLeft);
        EXPECT_EQ(taps, expected);
    }
}

// A board fills its arm behind the items, takes the taps that fall between them, folds away with them and
// goes when the last of them is hidden.
TEST_F(WidgetsJourney, AnArmsBoardFillsItAndFoldsWithItsItems) {
    int beneath = 0;
    // Three times its size, the button reaches under the whole stretch between the two items, and
    // the menu's higher z keeps the board in front of it.
    auto* ground = addButton(m_ground, "all_landi.png", at(480, 140).scaled(3), this, [&] { ++beneath; });
    auto* menu = add<gui::ChainItem>(m_ground, unplaced().z(1));
    const auto item = [&] { return createInst<gui::Button>(m_ground->getRoot(), "all_landi.png"); };
    menu->addChains(gui::CHAIN_DOWN, {item(), item()});
    menu->m_marginX[gui::CHAIN_DOWN] = 12;
    menu->m_gapY[gui::CHAIN_DOWN] = 30;
    menu->setBoard(gui::CHAIN_DOWN, "main_lanban_");
    menu->updateView();
    shot("board");

    ASSERT_NE(menu->getBoard(gui::CHAIN_DOWN), nullptr);
    EXPECT_EQ(menu->getItem(gui::CHAIN_DOWN, 2), nullptr) << "the board is no item";
    const engine::Rect board = menu->getBoard(gui::CHAIN_DOWN)->worldBox();
    const engine::Rect top = menu->getItem(gui::CHAIN_DOWN, 0)->worldBox();
    const engine::Rect bottom = menu->getItem(gui::CHAIN_DOWN, 1)->worldBox();
    // The horizontal margin of 12 is added on both sides of the items, which makes 24.
    EXPECT_NEAR(board.size.width, top.size.width + 24, 1);
    // Heights grow upwards here, so the top edge of the board is its maxY and meets the lower edge
    // of the centre button.
    EXPECT_NEAR(board.maxY(), menu->getCenterButton()->worldBox().minY(), 1);
    EXPECT_LT(board.minY(), bottom.minY());
    // Without the ground behind the board, a count of zero below would prove nothing about the
    // board taking the tap.
    ASSERT_TRUE(ground->worldBox().contains(board.centre()));

    // Half way between the lower edge of the upper item and the upper edge of the lower one. With
    // items about 105 high and a gap of 30, that leaves some 15 points to either of them.
    const Vec2 between{board.centre().x, (top.minY() + bottom.maxY()) / 2};
    tap(between);
    EXPECT_EQ(beneath, 0) << "a tap between the items went through the board";
    tap(menu->getCenterButton());
    wait(0.6);
    tap(between);
    EXPECT_EQ(beneath, 1) << "the folded board still took the tap";

    // The arm is unfolded again first, so that the board can only be hidden because its items are,
    // not because of the fold.
    tap(menu->getCenterButton());
    wait(0.6);
    for (int index : {1, 0}) menu->getItem(gui::CHAIN_DOWN, index)->setVisible(false);
    menu->updateChainPos();
    EXPECT_FALSE(menu->getBoard(gui::CHAIN_DOWN)->isVisible());
}

// The fingertip rests a little inside the edge of the coin as it is drawn, a few points inside the box of its
// picture, so that a tap at the tip reaches the coin, and taps half way into the small coin, never off it.
TEST_F(WidgetsJourney, TheHandTouchesItsTargetFromEachSideAndTapsIntoIt) {
    constexpr float kDrawnEdge = 3;
    auto* target = addImage(m_ground, "all_jinbi.png", at(480, 320));
    // Each tip lies 21 points from the coin's centre at (480, 320), on the side that the direction
    // names: 480 - 459 = 21 for the left.
    const std::pair<gui::FINGER_DIRECTION, Vec2> tips[] = {{gui::FINGER_LEFT, {459, 320}},
                                                           {gui::FINGER_BOTTOM, {480, 299}},
                                                           {gui::FINGER_RIGHT, {501, 320}},
                                                           {gui::FINGER_TOP, {480, 341}}};
    for (const auto& [direction, tip] : tips) {
        auto* finger = add<gui::Finger>(m_ground, {}, direction);
        finger->setFingerPosition(m_ground, target);
        EXPECT_LE(finger->getPosition().distanceTo(tip), kDrawnEdge) << direction;
        wait(0.5);
        // The stroke is about 23 points long and the centre lies 21 from the tip, so the hand ends
        // some 2 points past the centre. That is the 2 in both tolerances, with the drawn edge
        // added to it.
        EXPECT_NEAR(finger->getPosition().distanceTo(tip), 23, 2 + kDrawnEdge) << direction;
        EXPECT_NEAR(finger->getPosition().distanceTo({480, 320}), 0, 2 + kDrawnEdge) << direction;
    }
    shot("fingers");
}

TEST_F(WidgetsJourney, ACheckPointShowsItsLockOrItsProgress) {
    auto* stage = add<CheckPoint>(m_ground, at(200, 320), true);
    auto* area = add<CheckPoint>(m_ground, at(480, 320), false);
    auto* locked = add<CheckPoint>(m_ground, at(760, 320), true);
    for (CheckPoint* point : {stage, area, locked}) {
        point->setName("Gull Cay");
        point->setIndex(3);
        point->setProgress(2);
        point->setIsLocked(true);
    }
    // All three points were locked in the loop, so these calls have to come after it. Making the
    // stage active takes its lock away just as unlocking does for the area, which leaves one lock
    // and two progress bars.
    stage->setActive(true);
    area->setIsLocked(false);
    EXPECT_EQ(countOf("quest_lock.png"), 1u);
    EXPECT_EQ(countOf("quest_wanchengtiao.png"), 2u);
    EXPECT_EQ(countOf("quest_zhizhen.png"), 1u);
    shot("checkpoints");

    BaseObject* clicked = nullptr;
    locked->bindEvtClick(this, [&](BaseObject* sender, const vek::EventArg&) { clicked = sender; });
    // Only one lock is on show, so the picture's name is enough to find the locked point. It still
    // reports the click, with itself as the sender.
    tap(picture("quest_lock.png"));
    EXPECT_EQ(clicked, locked);
}

TEST_F(WidgetsJourney, AnItemCellShowsAQualityLetterOnlyForReelsSoulsAndInvitations) {
    auto* cell = add<ItemVIPItem>(m_ground, at(480, 320));
    // One picture is the icon alone, two are the icon with its letter.
    const auto shownPictures = [&] { return ofClass<gui::Image>().within(cell).find().size(); };
    const Json::Value& items = tables().item();
    // One cell goes through the whole item table, so a letter left over from the item before would
    // be counted with the next. Type 16 is lettered only where the id begins with YQH.
    for (const std::string& id : items.getMemberNames()) {
        const int type = items[id]["type"].asInt();
        const bool lettered = type == 7 || type == 17 || type == 19 || (type == 16 && id.starts_with("YQH"));
        cell->setItem(id);
        EXPECT_EQ(shownPictures(), lettered ? 2u : 1u) << id;
    }
    // These are no ordinary item ids: two name a currency and get its coin, and the last is a
    // picture's file name, which is shown as it is.
    for (const auto& [id, icon] :
         {std::pair{"money", "jinbi.png"}, {"coin", "yinbi.png"}, {"all_S.png", "all_S.png"}}) {
        cell->setItem(id);
        EXPECT_TRUE(sees(picture(icon))) << id;
    }
}

TEST_F(WidgetsJourney, CountersAndBadgesShowWhatTheyAreGiven) {
    auto* coins = add<CoinBar>(m_ground, at(200, 420), "all_mingshengkuang.png", "all_yinbi.png");
    // Eight digits are written out, while 123,456,789 is divided by 10,000 and cut, not rounded,
    // to 12345W. A negative amount stays in full however large it is.
    const std::pair<int, const char*> amounts[] = {
        {99'999'999, "99999999"}, {-250'000'000, "-250000000"}, {123'456'789, "12345W"}};
    for (const auto& [amount, shown] : amounts) {
        coins->setNum(amount);
        EXPECT_EQ(expect(ofClass<gui::StaticText>()).text, shown);
    }

    auto* badge = add<VIPImage>(m_ground, at(480, 420));
    // The calls with 0 and 10 come after 9, and the badge still ends on the picture for 9.
    for (int level : {9, 0, 10}) badge->setItem(level);
    EXPECT_EQ(badge->pictureName(), "pay_9.png");

    auto* prayers = add<gui::PrayerBar>(m_ground, at(760, 420), 5);
    // A value of -1 after 3 leaves three of the five lit.
    for (int value : {3, -1}) prayers->setValue(value);
    EXPECT_EQ(countOf("battle_lvtiao.png"), 3u);

    // The task badge counts the tasks that are ready to claim, as the task list does, and hides without any.
    Json::Value held;
    for (const char* id : {"quest_zx_07", "quest_zx_08", "quest_fz_04"}) {
        Json::Value& task = held.append(Json::objectValue);
        task["resID"] = id;
        task["process"] = 0;
        // Making one side a std::string compares the letters; two plain char pointers would
        // compare addresses.
        task["state"] = id == std::string("quest_zx_08") ? 1 : 0;
    }
    // The list has to be in place before the badge is added, as the badge shows its count without
    // waiting for an event. Only the task with state 1 is counted.
    thePlayer().m_taskList = std::make_unique<TaskList>(held);
    auto* tasks = add<gui::TaskCount>(m_ground, at(200, 300), "main_renwushuliang.png");
    EXPECT_EQ(expect(ofClass<FontText>().within(tasks)).text, "1");
    thePlayer().m_taskList->m_tasks.clear();
    // Clearing the tasks directly tells nobody, so the event is fired by hand to make the badge
    // count again.
    fireEvent(GBE_TASKS_UPDATED);
    EXPECT_FALSE(sees(ofClass<gui::TaskCount>()));

    auto* level = add<gui::AttributeItem>(m_ground, at(480, 300), "all_Lv.png", 40);
    // A text replaces what is shown, while the number given at the start is still what getValue
    // returns.
    level->setValue("None");
    EXPECT_TRUE(sees(text("None")) && level->getValue() == 40);

    add<AttrItem>(m_ground, at(760, 300), "all_mingshengkuang.png", "all_gongji.png", "Attack", "white_1",
                  "1250", "green_1");
    EXPECT_NEAR(expect(text("1250")).node->boundingBox().minX(), 116, 1);

    add<gui::BattleTopBar>(m_ground, {}, "Anne Bonny", "Captain Barnacle");
    add<gui::Dialog>(m_ground, at(480, 180), "Broadside!");
    add<gui::RedFrameWgt>(m_ground);
    shot("small");
}

TEST_F(WidgetsJourney, ACloudRowDriftsWithTheCloudsItKeeps) {
    const auto cloudsOf = [](const gui::SailSayForm* row) { return row->getChildren().size(); };
    // A row built with 0 has no clouds and must also report no width, since its width is what a
    // caller drifts it by.
    auto* bare = add<gui::SailSayForm>(m_ground, unplaced(), gui::SAYLAYOUT_DOWN, 0);
    EXPECT_EQ(cloudsOf(bare), 0u);
    EXPECT_EQ(bare->GetSelfWidth(), 0);

    auto* row = add<gui::SailSayForm>(m_ground, unplaced(), gui::SAYLAYOUT_UP, 100);
    ASSERT_EQ(cloudsOf(row), 5u);
    // The argument is the number of clouds to keep: 5 of 5 changes nothing, 3 leaves three.
    row->SetSurplusSayImg(5);
    row->SetSurplusSayImg(3);
    ASSERT_EQ(cloudsOf(row), 3u);
    // The row owns the cloud, so the pointer holds only as long as the row is not trimmed again.
    // Its place is noted before the clouds are set out anew and the row drifts by its own width,
    // and neither may move the cloud within its row.
    const engine::Node* last = row->getChildren().back().get();
    const float place = last->getPositionX();
    row->SetSaysPoint();
    row->RunSayAction(-row->GetSelfWidth(), 1);
    wait(1.5);
    EXPECT_FLOAT_EQ(last->getPositionX(), place);
}

TEST_F(WidgetsJourney, AnImageExKeepsTouchesFromTheButtonUnderIt) {
    std::string heard;
    auto* button = addButton(m_ground, "all_landi.png", at(480, 320), this, [&] { heard += "button"; });
    // The image is a child of the button and sits at its centre, so the tap falls on both. Had the
    // button heard it as well, the string would hold both words.
    auto* image = add<ImageEx>(button, centreOf(button), "all_jinbi.png");
    image->bindEvtTouchDown(this, [&] { heard += "image"; });
    tap(image);
    EXPECT_EQ(heard, "image");
    // A null picture name still makes an image.
    EXPECT_NE(add<ImageEx>(m_ground, {}, nullptr), nullptr);
}

TEST_F(WidgetsJourney, AWarningBlinksRedAndOverlappingOnesStayRedUntilTheLastEnds) {
    auto* warning = add<WaringMessage>(m_ground, at(480, 320), "Hull breached!");
    auto* text = dynamic_cast<FontText*>(warning->getChildren().front().get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getKey(), "white_1");

    // Called with false, the warning leaves its text in the white style.
    warning->waringMessageAction(false);
    wait(0.1);
    EXPECT_EQ(text->getKey(), "white_1");

    warning->waringMessageAction(true);
    wait(0.3);
    EXPECT_EQ(text->getKey(), "red_1");
    shot("warning");
    // The second blink starts about 0.3 into the first. After 0.4 more the first is 0.7 old and
    // over, the second only 0.4 old, so the end of the first must not turn the text white.
    warning->waringMessageAction(true);
    wait(0.4);  // the first has ended, the second has not
    EXPECT_EQ(text->getKey(), "red_1");
    wait(0.4);
    EXPECT_EQ(text->getKey(), "white_1");
    // A blink must not leave the text hidden when it ends.
    EXPECT_TRUE(text->isVisible());
}

}  // namespace
