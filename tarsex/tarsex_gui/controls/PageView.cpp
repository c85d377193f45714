/*
 * Puts items in a grid on a panel that holds the pages side by side, and shows page p by placing
 * the panel at -p times the page width. Adding items measures that width, and refreshView() counts
 * the pages and places items and marks. A drag shifts the panel; lifting the finger picks a page
 * and moveToPage() glides there. The current page changes when the glide ends, in fireChangeMsg(),
 * or at once in gotoPage().
 */
#include "tarsex/tarsex_gui/controls/PageView.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/input/Input.h"
#include "tarsex/tarsex_gui/common/Clickable.h"

namespace gui {
namespace {

namespace act = engine::act;

constexpr int kFlagZ = 1;
constexpr int kItemZ = 2;
constexpr float kFlagGap = 5;
constexpr float kFlagDrop = 5;
// A swipe of more than this part of a page turns it.
constexpr float kTurningFraction = 0.2f;

}  // namespace

PageView::PageView(Root* root, PictureSource flag, int cols, int rows, float width, float height, int spaceX,
                   int spaceY)
    : PageView(root, nullptr, std::move(flag), cols, rows, width, height, spaceX, spaceY) {}

PageView::PageView(Root* root, PictureSource background, PictureSource flag, int cols, int rows, int spaceX,
                   int spaceY)
    : PageView(root, std::move(background), std::move(flag), cols, rows, 0, 0, spaceX, spaceY) {}

PageView::PageView(Root* root, PictureSource background, PictureSource flag, int cols, int rows, float width,
                   float height, int spaceX, int spaceY)
    : Container(root, width, height),
      m_background(std::move(background)),
      m_lightFlag(std::move(flag)),
      m_iCols(cols),
      m_iRows(rows),
      m_iSpaceX(spaceX),
      m_iSpaceY(spaceY) {}

bool PageView::init() {
    if (!Container::init()) return false;
    // With a size given, the background is a view of its own that showBack() can hide; otherwise
    // the widget shows it itself and takes its size from it.
    if (m_fWidth > 0 && m_fHeight > 0) {
        m_pBack = setUpView(m_background, 0);
    } else if (m_background.showOn(*this)) {
        m_fWidth = getWidth();
        m_fHeight = getHeight();
    }
    moveReceiver = true;
    return true;
}

// Layout

void PageView::setItems(Items items) {
    // Measured first, since the list is moved away on the next line.
    if (!items.empty()) measurePage(*items.back());
    Container::setItems(std::move(items));
}

void PageView::addItem(Widget* item) {
    if (item) measurePage(*item);
    Container::addItem(item);
}

void PageView::measurePage(const Widget& item) {
    // Four columns of items 90 wide with a spacing of 10 make a page 400 wide.
    m_fPageWidth = m_iCols * (m_iSpaceX + item.getWidth());
}

void PageView::sort(const Compare& compare, int first, int count) {
    Container::sort(compare, first, count);
    refreshView();
}

void PageView::resetItemRank(int cols, int rows) {
    m_iCols = cols;
    m_iRows = rows;
    refreshView();
}

void PageView::refreshView() {
    m_pPanel->removeAllChildren();
    // An empty view counts as one page. With 8 items a page, 17 items end on page 16 / 8 = 2.
    m_iLastPage = getPageIdx(std::max(itemNum() - 1, 0));
    m_pPanel->setContentSize({(m_iLastPage + 1) * m_fPageWidth, getHeight()});
    for (int index = 0; index < itemNum(); ++index) {
        Widget* item = m_items[index];
        item->setPosition(getItemLocation(index, item->getContentSize()));
        m_pPanel->addChild(item, kItemZ);
    }
    if (m_bShowFlag) buildFlags();
}

int PageView::getPageIdx(int itemIndex) const {
    const int perPage = m_iCols * m_iRows;
    return perPage > 0 ? itemIndex / perPage : 0;
}

// The spacing lies left of and above the item, and y counts up from the panel's bottom. With 3
// columns, 2 rows, items of 90 by 40, spacings of 10 and no offset, item 7 is the second on page
// 1: x is 100 * 5 - 45 = 455, y is the height - 50 + 20. The pitch comes from the item's own size,
// so the grid is even only if the items are of one size.
engine::Vec2 PageView::getItemLocation(int index, engine::Size item) const {
    const int page = getPageIdx(index);
    const int onPage = index - page * m_iCols * m_iRows;
    const int cols = std::max(m_iCols, 1);
    const engine::Vec2 pitch{m_iSpaceX + item.width, m_iSpaceY + item.height};
    return {pitch.x * (page * cols + onPage % cols + 1) - item.width / 2 + m_itemOffset.x,
            getHeight() - pitch.y * (onPage / cols + 1) + item.height / 2 - m_itemOffset.y};
}

void PageView::showBack(bool show) {
    if (m_pBack) m_pBack->setVisible(show);
}

// Page marks

void PageView::showPageFlag(bool show) {
    if (std::exchange(m_bShowFlag, show) == show) return;
    for (Widget* flag : m_flags) flag->setVisible(false);
    if (!m_items.empty()) refreshView();
}

// A single page has no marks: one mark tells of no other page, and stands alone below the items like a stray
// badge.
void PageView::buildFlags() {
    for (Widget* flag : std::exchange(m_flags, {})) removeChild(flag);
    const int pages = m_iLastPage + 1;
    if (pages < 2) return;
    for (int page = 0; page < pages; ++page) {
        auto* flag = m_flags.emplace_back(createInst<Widget>(getRoot()));
        m_lightFlag.showOn(*flag);
        const auto [width, height] = flag->getTextureRect().size;
        const float first = getWidth() / 2 - static_cast<float>(pages / 2) * width;
        flag->setPosition(engine::Vec2{first + page * (width + kFlagGap), height - kFlagDrop} + m_flagOffset);
        addChild(flag, kFlagZ);
    }
    hightLightFlag();
}

void PageView::hightLightFlag() {
    for (int page = 0; page < std::ssize(m_flags); ++page) {
        const bool current = page == m_iCurPage;
        (current || !m_darkFlag ? m_lightFlag : m_darkFlag).showOn(*m_flags[page]);
        if (!m_darkFlag) m_flags[page]->setColor(current ? kNormalTint : kPressedTint);
    }
}

// Turning pages

bool PageView::onTouchBegan(engine::Touch* touch) {
    Container::onTouchBegan(touch);
    return m_iLastPage != 0;
}

void PageView::onTouchMoved(engine::Touch* touch) {
    if (m_iLastPage == 0) return;
    Container::onTouchMoved(touch);
    m_pPanel->setPositionX(m_pPanel->getPositionX() + touch->getDelta().x);
}

bool PageView::onTouchEnded(engine::Touch* touch) {
    Container::onTouchEnded(touch);
    if (m_iLastPage == 0) return false;

    // The distance from the current page's resting place, negative towards the next page. On page
    // 2 with pages 400 wide, a panel at -900 gives -100, past the limit of 80, so page 3 follows
    // if there is one.
    const float dragged = m_pPanel->getPositionX() - std::trunc(-m_iCurPage * m_fPageWidth);
    int page = m_iCurPage;
    if (std::abs(dragged) > m_fPageWidth * kTurningFraction) {
        // Recorded even at an end where the page stays, because wrapPastEnds() needs the
        // direction.
        m_bLastSwipeNext = dragged < 0;
        if (m_bLastSwipeNext && page < m_iLastPage) ++page;
        if (!m_bLastSwipeNext && page > 0) --page;
    }
    moveToPage(page);
    return true;
}

void PageView::onTouchCancelled(engine::Touch* touch) {
    Container::onTouchCancelled(touch);
    onUncaped();
}

void PageView::gotoPage(int page) {
    if (page < 0 || page > m_iLastPage) return;
    m_iCurPage = page;
    m_pPanel->setPosition(-page * m_fPageWidth, 0);
    if (m_bShowFlag) hightLightFlag();
}

void PageView::movetoFirstPage() {
    if (m_iCurPage != 0) moveToPage(0);
}

void PageView::wrapPastEnds(const ChangePageEventArg& arg) {
    // Equal indexes mean that the glide came back to its page, which is reported only with
    // m_bAlwaysFire set; without it nothing wraps.
    if (arg.getPageIndex() != arg.getLastPageIndex()) return;
    if (m_iCurPage == 0 && !m_bLastSwipeNext) {
        gotoPage(m_iLastPage);
    } else if (m_iCurPage == m_iLastPage && m_bLastSwipeNext) {
        gotoPage(0);
    }
}

void PageView::moveToPage(int page) {
    m_iTargetPage = page;
    m_pPanel->runAction(act::sequence(act::moveTo(kGlideSeconds, {-page * m_fPageWidth, 0}),
                                      act::call(this, &PageView::fireChangeMsg)));
}

void PageView::fireChangeMsg() {
    const int previous = std::exchange(m_iCurPage, m_iTargetPage);
    // The current page and the marks are up to date before the handlers run, so a handler may call
    // gotoPage().
    if (m_bShowFlag) hightLightFlag();
    if (previous != m_iCurPage || m_bAlwaysFire) m_evtChangePage.fire({{}, m_iCurPage, previous});
}

}  // namespace gui
