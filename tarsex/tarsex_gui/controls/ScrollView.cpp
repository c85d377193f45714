/*
 * Lays items out as a grid on a panel and moves that panel along one axis inside the view.
 * refreshView has to come before scrolling, because it measures the content from which the limits
 * are computed. A drag moves the panel without limits; panelMove then glides it to an end or
 * leaves it, and reports which. fireHideMsg works out from the panel's place where content is cut
 * off, on each drag step and again once the panel rests.
 */
#include "tarsex/tarsex_gui/controls/ScrollView.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/input/Input.h"

namespace gui {
namespace {

namespace act = engine::act;

constexpr int kItemZ = 5;

}  // namespace

ScrollView::ScrollView(Root* root, float width, float height, int lineCount)
    : ScrollView(root, nullptr, width, height, lineCount) {}

ScrollView::ScrollView(Root* root, PictureSource background, float width, float height, int lineCount)
    : Container(root, width, height),
      m_background(std::move(background)),
      m_iLineCount(std::max(lineCount, 1)) {}

bool ScrollView::init() {
    if (!Container::init()) return false;
    setUpView(m_background, 0);
    clickTarget = true;
    moveReceiver = true;
    return true;
}

// Layout

void ScrollView::refreshView() {
    m_pPanel->removeAllChildren();
    if (m_items.empty()) return;
    const engine::Size cell = m_items.front()->getContentSize();
    if (m_iDirection == SCROLL_VERTICAL) layOutRows(cell);
    if (m_iDirection == SCROLL_HORIZONTAL) layOutColumns(cell);
    m_pPanel->setContentSize({m_fContentWidth, m_fContentHeight});
}

int ScrollView::countLines() const {
    // With all items visible, 7 items at 3 a line give 2 full lines and one more for the
    // remainder.
    return itemVisibleNum() / m_iLineCount + (itemNum() % m_iLineCount != 0);
}

// A hidden item leaves its cell empty.
void ScrollView::layOutRows(engine::Size cell) {
    const engine::Vec2 pitch{cell.width + m_fGapX, cell.height + m_fGapY};
    m_fContentWidth = m_fGapX + pitch.x * m_iLineCount;
    m_fContentHeight = m_fGapY + pitch.y * countLines();
    m_pPanel->setAnchorPoint({0, 1});
    m_pPanel->setPosition(m_fOffsetX, m_fHeight + m_fOffsetY);

    // A copy, so that a refresh handler that changes m_items does not disturb the loop. The event
    // reaches the last item first here, but the first item first in layOutColumns.
    const Items items = m_items;
    for (int index = itemNum() - 1; index >= 0; --index) {
        Widget* item = items[index];
        if (!item->isVisible()) continue;
        announce(item);
        const int row = index / m_iLineCount, column = index % m_iLineCount;
        item->setAnchorPoint({0, 1});
        // This is the item's top left corner. With gaps of 10, cells of 100 by 50 and 3 a row, 7
        // items make the content 190 high, and item 4, in row 1 and column 1, goes to x 120 and y
        // 190 - 70 = 120.
        item->setPosition(m_fGapX + pitch.x * column, m_fContentHeight - (m_fGapY + pitch.y * row));
        m_pPanel->addChild(item, kItemZ);
    }
}

// Hidden items take no cell.
void ScrollView::layOutColumns(engine::Size cell) {
    const engine::Vec2 pitch{cell.width + m_fGapX, cell.height + m_fGapY};
    m_fContentWidth = m_fGapX + pitch.x * countLines();
    m_fContentHeight = m_fGapY + pitch.y * m_iLineCount;
    m_pPanel->setAnchorPoint({0, 0});
    m_pPanel->setPosition(m_fOffsetX, m_fOffsetY);

    int placed = 0;
    for (Widget* item : Items(m_items)) {
        if (!item->isVisible()) continue;
        announce(item);
        // Fills one column before the next: with 2 a column, the third visible item goes to column
        // 1, row 0.
        const int column = placed / m_iLineCount, row = placed % m_iLineCount;
        item->setPosition(m_fGapX + pitch.x * column + cell.width / 2,
                          pitch.y * (m_iLineCount - row) + m_fGapY - cell.height / 2);
        m_pPanel->addChild(item, kItemZ);
        ++placed;
    }
}

void ScrollView::announce(Widget* item) {
    m_evtRefreshItem.fire({{}, item});
}

// Scrolling

void ScrollView::onTouchMoved(engine::Touch* touch) {
    Container::onTouchMoved(touch);
    const engine::Vec2 delta = touch->getDelta();
    if (m_iDirection == SCROLL_VERTICAL) m_pPanel->setPositionY(m_pPanel->getPositionY() + delta.y);
    if (m_iDirection == SCROLL_HORIZONTAL) m_pPanel->setPositionX(m_pPanel->getPositionX() + delta.x);
    fireHideMsg();
}

bool ScrollView::onTouchEnded(engine::Touch*) {
    panelMove();
    return true;
}

void ScrollView::onTouchCancelled(engine::Touch* touch) {
    Container::onTouchCancelled(touch);
    onUncaped();
}

void ScrollView::moveToItem(int index) {
    const Widget* item = itemAt(index);
    if (!item) return;
    const engine::Vec2 panel = m_pPanel->getPosition(), place = item->getPosition();
    if (m_iDirection == SCROLL_VERTICAL) {
        // Brings the item's top to the view's top. Without offsets, in a view 100 high with
        // content 190 high, an item at y 120 puts the panel's top at 190 - (120 - 100) = 170.
        m_pPanel->setPosition(panel.x + m_fOffsetX, m_fOffsetY + m_fContentHeight - (place.y - m_fHeight));
    } else if (m_iDirection == SCROLL_HORIZONTAL) {
        m_pPanel->setPosition(m_fOffsetX - place.x + m_fGapX + item->getWidth() / 2, panel.y + m_fOffsetY);
    }
    panelMove();
}

void ScrollView::showItem(int index) {
    moveToItem(index);
    // moveToItem may have started a glide. Stopping it also drops the hide event at its end, so
    // that is fired below instead.
    m_pPanel->stopAllActions();
    engine::Vec2 place = m_pPanel->getPosition();
    if (m_iDirection == SCROLL_HORIZONTAL) {
        // Kept from going below 0, since std::clamp needs a lower bound that is not above the
        // upper one.
        const float overhang = std::max(0.0f, m_fContentWidth - m_fWidth);
        place.x = std::clamp(place.x, m_fOffsetX - overhang, m_fOffsetX);
    } else {
        place.y =
            std::clamp(place.y, m_fHeight + m_fOffsetY, std::max(m_fHeight, m_fContentHeight) + m_fOffsetY);
    }
    m_pPanel->setPosition(place);
    fireHideMsg();
}

void ScrollView::panelMove() {
    if (m_iDirection == SCROLL_VERTICAL) restVertically();
    if (m_iDirection == SCROLL_HORIZONTAL) restHorizontally();
}

void ScrollView::restVertically() {
    const float top = m_pPanel->getPositionY();
    // With a view 100 high, content of 190 and a gap of 10, a top below 90 springs to the start
    // and one above 180 to the end; between them the panel stays. Content shorter than the view
    // goes to the start from wherever it is.
    if (top < m_fHeight - m_fGapY || m_pPanel->getHeight() < m_fHeight) {
        springTo({m_fOffsetX, m_fHeight + m_fOffsetY}, SCMoveArg::AT_START);
    } else if (top > m_fContentHeight - m_fGapY) {
        springTo({m_fOffsetX, m_fContentHeight + m_fOffsetY}, SCMoveArg::AT_END);
    } else {
        stay();
    }
}

void ScrollView::restHorizontally() {
    const float left = m_pPanel->getPositionX();
    // Content 500 wide in a view of 300 has an overhang of 200. With a gap of 10, a left edge
    // above 0 springs back to the start, and one below -190 springs to -200.
    const float overhang = m_fContentWidth - m_fWidth;
    if (left > 0 || m_pPanel->getWidth() < m_fWidth) {
        springTo({m_fOffsetX, m_fOffsetY}, SCMoveArg::AT_START);
    } else if (left < m_fGapX - overhang) {
        springTo({m_fOffsetX - overhang, m_fOffsetY}, SCMoveArg::AT_END);
    } else {
        stay();
    }
}

void ScrollView::springTo(engine::Vec2 place, SCMoveArg::Position position) {
    // The hide event is computed from the panel's place, so it waits for the end of the glide. The
    // move event goes out as the glide starts.
    m_pPanel->runAction(
        act::sequence(act::moveTo(kGlideSeconds, place), act::call(this, &ScrollView::fireHideMsg)));
    firePanelMove(position);
}

void ScrollView::stay() {
    firePanelMove(SCMoveArg::IN_MIDDLE);
    fireHideMsg();
}

void ScrollView::firePanelMove(SCMoveArg::Position position) {
    m_evtPanelMove.fire({{}, position});
}

void ScrollView::fireHideMsg() {
    const engine::Vec2 panel = m_pPanel->getPosition();
    bool before = false, after = false;
    if (m_iDirection == SCROLL_HORIZONTAL) {
        before = panel.x + m_fOffsetX < 0;
        after = panel.x + m_pPanel->getWidth() - m_fGapX + m_fOffsetX > m_fWidth;
    } else if (m_iDirection == SCROLL_VERTICAL) {
        const float top = panel.y - m_fOffsetY;
        before = top > m_fHeight;
        // The gap after the last row does not count as content: with a panel 190 high and a gap of
        // 10, nothing is cut off below once the top reaches 180.
        after = top - m_pPanel->getHeight() + m_fGapY < 0;
    }
    const SCHideArg::Part part = before ? (after ? SCHideArg::BOTH_ENDS : SCHideArg::BEFORE_START)
                                        : (after ? SCHideArg::AFTER_END : SCHideArg::NEITHER_END);
    m_evtHidePart.fire({{}, part});
}

}  // namespace gui
