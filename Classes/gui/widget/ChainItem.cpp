/*
 * Lays out up to four arms round a centre button and slides their contents in and out. Each arm is
 * a clipping area whose content holds the items and, if set, a board behind them.
 * updateChainsPos() puts the arms at the button's rim, while updateChainPos() sizes each arm to
 * its visible items and lines these up. Folding moves only the content, so the arm stays where it
 * is and cuts off what slides past its edge.
 */
#include "Classes/gui/widget/ChainItem.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/CutItem.h"
#include "tarsex/tarsex_gui/controls/SpliceImageWith9.h"

namespace gui {
namespace {

constexpr float kFoldSeconds = 0.5f;
constexpr float kUnfoldedAngle = 180;
constexpr std::size_t kLeastItemsOnBoard = 2;

constexpr eChainDirection kDirections[] = {CHAIN_LEFT, CHAIN_RIGHT, CHAIN_DOWN, CHAIN_UP};

/// An arm's geometry, told by the unit vector that points away from the centre button.
struct Axis {
    // One component is 0 and the other 1 or -1; horizontal() and the rim arithmetic rely on that.
    Vec2 outward;

    bool horizontal() const { return outward.x != 0; }
    float along(const engine::Node* node) const {
        return horizontal() ? node->getWidth() : node->getHeight();
    }
    float across(const engine::Node* node) const {
        return horizontal() ? node->getHeight() : node->getWidth();
    }
    Size size(float length, float breadth) const {
        return horizontal() ? Size{length, breadth} : Size{breadth, length};
    }
    /// The middle of the edge that touches the button.
    Vec2 anchor() const { return kCentre - outward / 2; }
};

// Indexed by eChainDirection, so the order must stay left, right, down, up. The left arm, with
// (-1, 0), gets the anchor (1, 0.5), the middle of its right edge.
constexpr Axis kAxes[] = {{{-1, 0}}, {{1, 0}}, {{0, -1}}, {{0, 1}}};

}  // namespace

bool ChainItem::init() {
    setContentSize(winSize());
    setPosition(winSize().centre());
    // Drawn above the arms, which are at z 1.
    m_centerButton =
        addButton(this, "all_S.png", centreOf(this).z(2), this, [this] { setIsShow(!m_isShow); });
    // The arms start without a size and get one in layOutArm(), once they have items.
    for (CutItem*& arm : m_arms) arm = add<CutItem>(this, unplaced().z(1), Size());
    updateChainsPos();
    return true;
}

void ChainItem::addChains(eChainDirection direction, const std::vector<engine::Node*>& items) {
    // Items go to the content rather than to the arm, since only the content slides. The arms are
    // laid out once, after the last item is in.
    for (engine::Node* item : items) m_arms[direction]->getContent()->addChild(item);
    updateChainPos();
}

Widget* ChainItem::getItem(eChainDirection direction, int index) const {
    std::vector<Widget*> items;
    for (const auto& child : m_arms[direction]->getContent()->getChildren()) {
        auto* item = dynamic_cast<Widget*>(child.get());
        // The board is a child of the same content and would shift the indices. Hidden items do
        // count, so an index stays valid when a button before it is hidden.
        if (item && item != m_boards[direction]) items.push_back(item);
    }
    return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

// The board hangs on the content that slides, and folds away with the items.
void ChainItem::setBoard(eChainDirection direction, const std::string& pieces) {
    Widget* content = m_arms[direction]->getContent();
    // An arm has at most one board, so a new one replaces the old.
    if (m_boards[direction]) m_boards[direction]->removeFromParent();
    m_boards[direction] = addPanel(content, pieces, kAllPieces, content->getContentSize(), unplaced().z(-1));
    m_boards[direction]->clickTarget = true;
    updateChainPos();
}

void ChainItem::updateView() {
    // The arms are siblings of the button, not its children, so they follow neither its scale nor
    // its position by themselves. Call this again after changing either.
    for (CutItem* arm : m_arms) arm->scale(m_centerButton->scaleX(), m_centerButton->scaleY());
    updateChainsPos();
    updateChainPos();
}

// An arm begins at the button's rim, so that what slides out of it never shows under the button. The rim is
// that of the button at rest: the box around it grows while it turns.
void ChainItem::updateChainsPos() {
    const Vec2 centre = m_centerButton->boundingBox().centre();
    const Size size = m_centerButton->getContentSize();
    for (eChainDirection direction : kDirections) {
        const Axis& axis = kAxes[direction];
        // A button 80 wide at scale 0.5 has its rim 20 from its centre.
        const float rim = axis.horizontal() ? size.width * m_centerButton->scaleX() / 2
                                            : size.height * m_centerButton->scaleY() / 2;
        place(m_arms[direction], at(centre + axis.outward * rim).anchor(axis.anchor()));
    }
}

void ChainItem::updateChainPos() {
    bool anyShown = false;
    // The |= has no short circuit, unlike ||: every arm must be laid out even when an earlier one
    // already shows an item.
    for (eChainDirection direction : kDirections) anyShown |= layOutArm(direction);
    setVisible(anyShown);
}

bool ChainItem::layOutArm(eChainDirection direction) {
    CutItem* arm = m_arms[direction];
    auto items = arm->getContent()->childWidgets();
    SpliceImage* board = m_boards[direction];
    std::erase(items, board);
    // Hidden first and shown again only at the end, so that each early or empty outcome leaves no
    // board behind.
    if (board) board->setVisible(false);
    if (items.empty()) return false;

    const Axis& axis = kAxes[direction];
    const int margin = (axis.horizontal() ? m_marginX : m_marginY)[direction];
    const int sideMargin = (axis.horizontal() ? m_marginY : m_marginX)[direction];
    const int gap = (axis.horizontal() ? m_gapX : m_gapY)[direction];
    const int padding = 2 * (direction == CHAIN_LEFT ? sideMargin : std::abs(sideMargin));

    float breadth = 0;
    // Measured before the hidden items are dropped, so the arm keeps its breadth when its widest
    // item is hidden.
    for (const Widget* item : items) breadth = std::max(breadth, axis.across(item) + padding);
    std::erase_if(items, [](const Widget* item) { return !item->isVisible(); });

    const float start = margin;
    // Starts one gap short because the loop adds a gap before each item, the first included. With
    // margin 10, gap 5 and two items of 40, end goes from 5 to 50 to 95, and the arm becomes 95 +
    // 10 = 105 long.
    float end = start - gap;
    for (const Widget* item : items) end += gap + axis.along(item);
    arm->resize(axis.size(std::abs(end) + std::abs(margin), breadth));

    float edge = start;
    for (Widget* item : items) {
        // Distances run outward from the edge at the button to the item's middle. In the same
        // example the items land at 30 and 75. Truncation keeps the middles on whole points, and
        // the next edge follows from the truncated value.
        const float distance = std::trunc(edge + axis.along(item) / 2);
        place(item, at(arm->anchorPoint() + axis.outward * distance));
        edge = distance + axis.along(item) / 2 + gap;
    }
    // A board frames a column: a single button hangs by itself, as the screen's other round buttons do,
    // rather than in a box of its own.
    if (board && items.size() >= kLeastItemsOnBoard) {
        const Size size = arm->getContentSize();
        board->setSize(static_cast<int>(size.width), static_cast<int>(size.height));
        place(board, at(size.centre()).z(-1));
        board->setVisible(true);
    }
    return !items.empty();
}

void ChainItem::setIsShow(bool show) {
    m_isShow = show;
    m_centerButton->stopAllActions();
    // Jumps to the opposite end before turning, so a call in the middle of a slide restarts the
    // whole movement instead of continuing from where it stood.
    m_centerButton->setRotation(show ? 0 : kUnfoldedAngle);
    m_centerButton->runAction(act::rotateTo(kFoldSeconds, show ? kUnfoldedAngle : 0));

    for (eChainDirection direction : kDirections) {
        const Axis& axis = kAxes[direction];
        Widget* content = m_arms[direction]->getContent();
        // Behind the button, where the arm clips it away.
        const Vec2 folded = -axis.outward * axis.along(content);
        content->stopAllActions();
        content->setPosition(show ? folded : Vec2());
        // An unfolded content rests at the arm's origin. A left arm 105 long folds to (105, 0),
        // towards the button and wholly outside its own clip area.
        content->runAction(act::moveTo(kFoldSeconds, show ? Vec2() : folded));
    }
}

// Sets the same end state as setIsShow(true). The running actions have to be stopped first, or
// they would go on moving the button and the contents afterwards.
void ChainItem::showAtRest() {
    m_isShow = true;
    m_centerButton->stopAllActions();
    m_centerButton->setRotation(kUnfoldedAngle);
    for (eChainDirection direction : kDirections) {
        Widget* content = m_arms[direction]->getContent();
        content->stopAllActions();
        content->setPosition(Vec2());
    }
}

}  // namespace gui
