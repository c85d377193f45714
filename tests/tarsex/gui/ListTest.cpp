/*
 * Drives the scrolling widgets with a simulated finger and checks where their panels come to rest,
 * which buttons still get their click and which events are fired. The lists are filled with
 * numbered buttons whose clicks land in the fixture's events, so a test can tell which one the
 * finger met. Expected positions follow from the view's size, the items' size and a gap of 10
 * around the items of the scroll and page views.
 */
#include "tarsex/tarsex_gui/controls/GxScrollView.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
#include "tests/tarsex/gui/GuiTest.h"

namespace gui {
namespace {

using engine::Size;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// Views stand at the window's origin, so that their coordinates are the finger's.
constexpr Placement kAtOrigin = at(0, 0).anchor(kBottomLeft);

class Lists : public GuiTest {
protected:
    // A red button that records its number when clicked.
    Button* item(int number, Size size) {
        auto* button =
            createInst<Button>(m_root, addFrame("item.png", size.width, size.height, {255, 0, 0, 255}));
        // The sorting and tree tests recognise items by this tag after their places have changed.
        button->setTag(number);
        button->bindEvtClick(this, record("click " + std::to_string(number)));
        return button;
    }
    void fill(Container* list, int count, Size size) {
        for (int number = 0; number < count; ++number) list->addItem(item(number, size));
    }
    static void dragAndSettle(Vec2 from, Vec2 offset) {
        drag(from, from + offset);
        // Gives the panel time to spring back or finish turning a page, since the tests compare
        // resting positions.
        step(0.3f);
    }
};

TEST_F(Lists, AVerticalListLaysOutRowsClipsThemAndSpringsIntoRange) {
    auto* list = add<ScrollView>(m_form, kAtOrigin.offset(0, 100), 230, 300, 2);
    fill(list, 15, {100, 50});
    // Two columns make 8 rows of 15 items: 8 * 50 plus 9 gaps of 10 is 490 high, and 2 * 100 plus
    // 3 gaps is 230 wide. Item 1 has its top left corner at 10 + 100 + 10 = 120 and 490 - 10 =
    // 480.
    EXPECT_EQ(list->getPanel()->getContentSize(), Size(230, 490));
    EXPECT_EQ(list->itemAt(1)->getPosition(), Vec2(120, 480));
    const engine::Bitmap picture = screenshot();
    // The view covers y 100 to 400. The fifth row spans 100 to 150 and shows red at 110; the sixth
    // would span 40 to 90, so black at 60 proves that it is clipped.
    EXPECT_TRUE(looksLike(pixelAt(picture, {50, 110}), engine::kRed));
    EXPECT_TRUE(looksLike(pixelAt(picture, {50, 60}), engine::kBlack));

    int position = -1;
    list->bindEvtOnPanelMove(this, [&](BaseObject*, const SCMoveArg& arg) { position = arg.position; });
    const struct {
        // The position is that of the panel's top edge, which may rest between 300, the view's
        // height, and 490, the panel's. The drags build on each other: 300 - 60 springs back to
        // 300, 300 + 60 stays at 360, and 360 + 240 = 600 springs back to 490.
        float dragged, restingTop;
        int position;
    } drags[] = {
        {-60, 300, SCMoveArg::AT_START}, {60, 360, SCMoveArg::IN_MIDDLE}, {240, 490, SCMoveArg::AT_END}};
    for (const auto& expected : drags) {
        dragAndSettle({115, 200}, {0, expected.dragged});
        EXPECT_NEAR(list->getPanel()->getPositionY(), expected.restingTop, 0.01);
        EXPECT_EQ(position, expected.position);
    }
    // Item 2 begins the second row, 10 + 50 + 10 = 70 below the panel's top, so 300 + 70 brings it
    // to the view's upper edge.
    list->moveToItem(2);
    EXPECT_NEAR(list->getPanel()->getPositionY(), 370, 0.01);
}

TEST_F(Lists, AButtonInAListKeepsItsPressUntilTheFingerHasTravelledFifteenPoints) {
    auto* list = add<ScrollView>(m_form, kAtOrigin, 230, 300, 2);
    fill(list, 20, {100, 50});
    // The finger goes down on item 0, which spans y 240 to 290. After 14 points the button is
    // still clicked and the panel has not moved; after 30 the list has taken the touch over and
    // the click is lost.
    dragAndSettle({50, 250}, {0, 14});
    EXPECT_THAT(takeEvents(), ElementsAre("click 0"));
    EXPECT_EQ(list->getPanel()->getPositionY(), 300);

    dragAndSettle({50, 250}, {0, 30});
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_GT(list->getPanel()->getPositionY(), 310);
}

TEST_F(Lists, AStripTellsAtWhichEndsItIsCutOff) {
    auto* strip = add<ScrollView>(m_form, kAtOrigin.offset(300, 0), 300, 70, 1);
    strip->m_iDirection = SCROLL_HORIZONTAL;
    int part = -1;
    strip->bindEvtOnHidePart(this, [&](BaseObject*, const SCHideArg& arg) { part = arg.part; });
    // Two items take 230 of the strip's 300, so neither end is cut off. Three more make it 560
    // wide, which leaves 260 to scroll: a drag by 60 springs back to the start, -60 stops in
    // between, and a further -300 ends at the limit of -260.
    fill(strip, 2, {100, 50});
    strip->fireHideMsg();
    EXPECT_EQ(part, SCHideArg::NEITHER_END);

    fill(strip, 3, {100, 50});
    for (const auto& [dragged, expected] : {std::pair{60, SCHideArg::AFTER_END},
                                            {-60, SCHideArg::BOTH_ENDS},
                                            {-300, SCHideArg::BEFORE_START}}) {
        dragAndSettle({500, 5}, {dragged, 0});
        EXPECT_EQ(part, expected);
    }
}

TEST_F(Lists, SortingIsStableAndCanBeLimitedToARange) {
    auto* list = add<ScrollView>(m_form, kAtOrigin, 230, 300, 1);
    fill(list, 20, {10, 10});
    const auto firstTags = [&] {
        std::vector<int> tags;
        for (int index = 0; index < 6; ++index) tags.push_back(list->itemAt(index)->getTag());
        return tags;
    };
    // The order compares parity alone, so tags of equal parity count as equal and must keep their
    // sequence, the even ones first.
    list->sortAs<Button>([](Button* a, Button* b) { return a->getTag() % 2 < b->getTag() % 2; });
    EXPECT_THAT(firstTags(), ElementsAre(0, 2, 4, 6, 8, 10));
    // Sorts three items from index 2 on: 4, 6, 8 become 8, 6, 4 while their neighbours stay.
    list->sort([](Widget* a, Widget* b) { return a->getTag() > b->getTag(); }, 2, 3);
    EXPECT_THAT(firstTags(), ElementsAre(0, 2, 8, 6, 4, 10));
}

TEST_F(Lists, ASwipeOfMoreThanAFifthTurnsThePage) {
    auto* pages = add<PageView>(m_form, kAtOrigin, addFrame("dot.png", 20, 20), 2, 2, 300, 200, 10, 10);
    pages->showPageFlag(true);
    fill(pages, 10, {100, 50});
    // Positions here are those of the items' centres. A page takes 2 * (100 + 10) = 220, so item
    // 4, the first of the second page, is at 220 + 10 + 50 = 280 and 200 - 10 - 25 = 165.
    EXPECT_EQ(pages->itemAt(4)->getPosition(), Vec2(280, 165));
    std::string turns;
    pages->bindEvtChangePage(this, [&](BaseObject*, const ChangePageEventArg& arg) {
        turns += std::to_string(arg.lastPageIndex) + ">" + std::to_string(arg.pageIndex) + " ";
    });

    // A fifth of the 220 is 44: the swipe by 40 falls short, the next two by 50 turn to pages 1
    // and 2, the fourth finds no page after the last and reports nothing, and the last goes back
    // to page 1.
    for (float swipe : {-40, -50, -50, -50, 50}) dragAndSettle({150, 50}, {swipe, 0});
    EXPECT_EQ(turns, "0>1 1>2 2>1 ");
    EXPECT_EQ(pages->getPanel()->getPositionX(), -220);
    const engine::Bitmap picture = screenshot();
    EXPECT_TRUE(looksLike(pixelAt(picture, {130, 15}), kPressedTint));
    EXPECT_TRUE(looksLike(pixelAt(picture, {155, 15}), kNormalTint));

    pages->gotoPage(5);
    // With page 1 shown the panel stands at -220, which puts item 4 from x 280 under the finger at
    // 60.
    tap({60, 165});
    EXPECT_THAT(takeEvents(), ElementsAre("click 4"));
    pages->clear();
    EXPECT_THAT(pages->getPanel()->getChildren(), IsEmpty());
}

TEST_F(Lists, PagesWhoseEndsMeetGoRoundOnlyWhenASwipeGoesPastAnEnd) {
    auto* pages = add<PageView>(m_form, kAtOrigin, addFrame("dot.png", 20, 20), 2, 2, 300, 200, 10, 10);
    // Makes a swipe that finds no further page fire the event too; without it the handler would
    // not hear of the swipes that must go round.
    pages->m_bAlwaysFire = true;
    fill(pages, 6, {100, 50});
    pages->bindEvtChangePage(
        this, [pages](BaseObject*, const ChangePageEventArg& arg) { pages->wrapPastEnds(arg); });
    // Six items make two pages. The second swipe goes past the last page and the third past the
    // first, so these go round; the other two are plain turns between the same pages and must not
    // be turned back.
    for (const auto& [swipe, page] : {std::pair{-100.0f, 1}, {-100.0f, 0}, {100.0f, 1}, {100.0f, 0}}) {
        dragAndSettle({150, 50}, {swipe, 0});
        EXPECT_EQ(pages->getCurPage(), page) << "after a swipe by " << swipe;
    }
}

TEST_F(Lists, ATreeFoldsItsRowsAwayAndKeepsChildrenWithTheirParent) {
    auto* tree = add<ScrollTreeView>(m_form, kAtOrigin, Size{204, 300});
    for (int parent = 0; parent < 3; ++parent) tree->addItem(item(parent, {200, 40}));
    tree->addItem(0, item(10, {200, 30}));
    tree->addItem(2, item(30, {200, 30}));
    // The parents have the indices 0 to 2, so a child for parent 3 is refused.
    EXPECT_FALSE(tree->addItem(3, item(40, {200, 30})));
    step();

    // The same point meets the child of parent 0 while it is unfolded, and parent 1 once the child
    // is folded away and the rows below have moved up.
    const Vec2 secondRow{100, 240};
    tap(secondRow);
    tree->setChildsVisit(0, false);
    step();
    tap(secondRow);
    EXPECT_THAT(takeEvents(), ElementsAre("click 10", "click 1"));

    dragAndSettle(secondRow, {0, 50});
    // The rows are lower than the view together, so there is nothing to scroll and the panel
    // returns to the top.
    EXPECT_EQ(tree->getPanel()->getPositionY(), 300);
    tree->removeItem(0);
    // Parent 2 has moved up to index 1 and brought its child along.
    EXPECT_EQ(tree->findItem(1, 0)->getTag(), 30);
}

TEST_F(Lists, AFreeViewGlidesOnAndSpringsBackFromItsInset) {
    auto* view = add<GxScrollView>(m_form, kAtOrigin, Size{200, 300}, Size{200, 900});
    drag({100, 250}, {100, 190});
    // The offset at the moment of release tells the glide that follows from the drag itself.
    const float released = view->getContentOffset().y;
    step(2);
    EXPECT_LT(view->getContentOffset().y, released - 50);

    view->setContentOffset({}, false);
    drag({100, 50}, {100, 250});
    // The content already stands at its lower end, so a pull of 200 shifts it by 30 at most before
    // it springs back.
    EXPECT_GT(view->getContentOffset().y, 0);
    EXPECT_LE(view->getContentOffset().y, 30);
    step(0.3f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

}  // namespace
}  // namespace gui
