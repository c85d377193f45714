/*
 * Builds the settlement board from the player's m_sail: the loot goes into a horizontal scroll
 * view, the name, experience and silver into a frame below it. init() builds all of it once, so
 * later changes to m_sail do not show. The end button leads out: its handler fires the close event
 * and then disposes of the form.
 */
#include "Classes/gui/scene/sailing/SailSettleForm.h"

#include <algorithm>

#include "Classes/entity/Dock/Sail.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/sailing/SailGetItem.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

constexpr Size kBoardSize{766, 500};
constexpr int kChainLength = 80;
constexpr int kChainInset = 30;
constexpr float kCentreX = kBoardSize.width / 2;

constexpr Size kLootPanelSize{722, 154};
// The panel hangs by its top edge at 500 - 62 = 438 and, being 154 high, reaches down to 284.
constexpr Placement kLootPanel = at(kCentreX, kBoardSize.height - 62).anchor(kTop);
constexpr Size kLootViewSize{625, 160};
constexpr float kLootGap = 50;
/// Between the labels of two loot entries: wider than a space, so that each reads as its own.
constexpr float kLootLabelGap = 20;
constexpr float kLootOffset = -18;
constexpr std::size_t kLootInView = 4;
// 625 / 2 + 22 = 334.5 from the view's middle, which puts each arrow 22 past the view's side.
constexpr float kArrowDistance = kLootViewSize.width / 2 + 22;
constexpr float kArrowDrop = -10;

constexpr Placement kGainsPanel = at(kCentreX, 174);
constexpr Size kGainsPanelSize{728, 210};
constexpr Size kGainsFrameSize{700, 180};
// A name of any length starts here and the experience follows it, inside the frame.
constexpr Vec2 kRoleNameAt{40, 100};
constexpr Placement kRoleName = at(kRoleNameAt).anchor(kLeft);
constexpr float kExpIconGap = 20;
constexpr float kExpTextGap = 8;
constexpr Vec2 kCoinIconAt{380, 100};
/// A long name pushes the silver along, at least this far after the experience; where the silver would then
/// run past the frame, it takes the row under the name.
constexpr float kCoinAfterExp = 30;
constexpr float kCoinTextAfterIcon = 40;
constexpr float kFrameMargin = 20;
constexpr float kRowPitch = 40;
constexpr Placement kEndButton = at(kCentreX, 40);

constexpr int kStepShowEndButton = 264;
constexpr int kStepPressEndButton = 265;

}  // namespace

SailSettleForm::SailSettleForm(gui::Root* root)
    : ChainWoodForm(root, kBoardSize, kChainLength, kChainInset) {}

bool SailSettleForm::init() {
    if (!ChainWoodForm::init()) return false;
    setTitleImg("quest_jiesuanbt.png");
    m_exitBtn->setVisible(false);
    buildLoot();
    buildGains();
    m_endBtn = addButton(m_board, "quest_jieshu.png", kEndButton, this, &SailSettleForm::onCancelBtnClick);
    return true;
}

// Needs the end button from init(). Moving the step on from 264 to 265 keeps a second entry from
// pointing again, and 265 is the step at which onCancelBtnClick() closes the guide.
void SailSettleForm::entry() {
    ChainWoodForm::entry();
    if (!tutorial::isAt(kStepShowEndButton)) return;
    m_guide.point(m_endBtn, POINT_RIGHT);
    tutorial::setStep(kStepPressEndButton);
}

// Before buildGains() has run there is no frame, and the answer is an empty rectangle.
engine::Rect SailSettleForm::tipsStandAbove() const {
    return m_gains ? m_gains->boundingBoxToScene() : engine::Rect{};
}

void SailSettleForm::buildLoot() {
    auto* panel = addPanel(m_board, "all_di3_", kCornerEdgeAndCentre, kLootPanelSize, kLootPanel);
    gui::ScrollView::Items cells;
    for (const auto& loot : thePlayer().m_sail->m_sailItems) {
        auto* cell = createInst<SailGetItem>(getRoot(), *loot);
        // A label may be 30 wider than its cell (50 - 20). The middles of neighbouring cells lie
        // one cell width plus 50 apart, so two labels of full width still keep 20 between them.
        cell->fitLabel(cell->getWidth() + kLootGap - kLootLabelGap);
        cells.emplace_back(cell);
    }
    // Without loot neither the view nor the arrows are made. Both arrow pointers stay null, which
    // does no harm because the handler that uses them is bound only at the end of this method.
    if (cells.empty()) {
        addText(panel, gui::getMessageStringID("ocean47"), "white_1", centreOf(panel));
        return;
    }

    auto* view = add<gui::ScrollView>(panel, centreOf(panel).offset(0, 20), kLootViewSize.width,
                                      kLootViewSize.height, /*lineCount=*/1);
    view->m_iDirection = gui::SCROLL_HORIZONTAL;
    view->m_iClipMode = gui::CLIP_HORIZONTALLY;
    view->m_fGapX = kLootGap;
    view->m_fOffsetX = kLootOffset;
    view->setItems(cells);

    m_leftArrow = addImage(panel, "all_jiantou.png",
                           beside(view, -kArrowDistance, kArrowDrop).visible(cells.size() > kLootInView));
    m_leftArrow->setFlipX(true);
    m_rightArrow = addImage(panel, "all_jiantou.png", beside(view, kArrowDistance, kArrowDrop).hidden());
    // Bound after both arrows exist, since the handler uses them without a check.
    view->bindEvtOnHidePart(this, &SailSettleForm::onItemSVMove);
}

void SailSettleForm::buildGains() {
    auto* panel = addPanel(m_board, "all_di6_", kAllPieces, kGainsPanelSize, kGainsPanel);
    auto* frame = addPanel(m_board, "all_di7_", kHollowPieces, kGainsFrameSize, kGainsPanel.offset(0, 2));
    m_gains = frame;
    addImage(panel, "quest_hxjl.png", centreOf(panel).offset(0, 60));

    auto* name = addText(frame, thePlayer().queryStr("rName"), "brown_1", kRoleName);
    auto* expIcon = addImage(frame, "all_EXP.png", rightOf(name, kExpIconGap));
    auto* exp = addText(frame, "+" + std::to_string(thePlayer().m_sail->m_earnExp), "brown_1",
                        rightOf(expIcon, kExpTextGap));
    buildCoinLine(frame, exp);
}

// Places the silver by measuring first: icon and text are created unplaced, because the text's
// width decides which row they go to. A voyage that earned exactly 0 gets no line at all, not even
// for a loss.
void SailSettleForm::buildCoinLine(Widget* frame, const engine::Node* exp) {
    const Sail& voyage = *thePlayer().m_sail;
    const int earned = voyage.getSailCoin();
    if (earned == 0) return;

    const std::string loss =
        voyage.m_loseCoin != 0 ? gui::getMessageString(tr("sea25"), tag1(voyage.m_loseCoin)) : "";
    auto* icon = addImage(frame, "all_xiaoyinbi.png", unplaced());
    // Only the plus has to be added, as a negative number brings its own sign: 120 gives "+120",
    // -30 gives "-30". The loss is part of the same text, so its width counts below.
    auto* line =
        addText(frame, (earned > 0 ? "+" : "") + std::to_string(earned) + loss, "brown_1", unplaced());
    if (!loss.empty()) line->addTagText(loss, "red_1");

    // `where` is the middle of the icon, hence the half width. With an icon 40 wide and an
    // experience text 70 wide that starts at 200, 200 + 70 + 30 + 20 = 320 stays under 380, so the
    // icon stands at 380. If the text starts at 300, the icon moves to 420.
    const float half = icon->getContentSize().width / 2;
    Vec2 where{
        std::max(kCoinIconAt.x, exp->getPositionX() + exp->getContentSize().width + kCoinAfterExp + half),
        kCoinIconAt.y};
    // The text may end at 700 - 20 = 680 at most. An icon at 420 with a text 150 wide ends at 610
    // and stays; with 230 it would end at 690, so the pair drops to y 60, its left edge under the
    // name's.
    if (where.x + kCoinTextAfterIcon + line->getWidth() > kGainsFrameSize.width - kFrameMargin)
        where = {kRoleNameAt.x + half, kCoinIconAt.y - kRowPitch};
    place(icon, at(where));
    place(line, beside(icon, kCoinTextAfterIcon, 0).anchor(kLeft));
}

// Sets both arrows afresh on each call, so a part that is none of the three named here hides both.
void SailSettleForm::onItemSVMove(BaseObject*, const gui::SCHideArg& arg) {
    const bool atBothEnds = arg.part == gui::SCHideArg::BOTH_ENDS;
    m_leftArrow->setVisible(atBothEnds || arg.part == gui::SCHideArg::BEFORE_START);
    m_rightArrow->setVisible(atBothEnds || arg.part == gui::SCHideArg::AFTER_END);
}

void SailSettleForm::onCancelBtnClick(BaseObject*, const vek::EventArg& arg) {
    if (tutorial::isAt(kStepPressEndButton)) m_guide.close();
    arg.handled = true;
    // Fired before dispose(), so that the listeners run while the form is still in use.
    m_closeEvent.fire();
    dispose();
}
