/*
 * Keeps parents and their children in m_branches and shows them as one column on a panel that is
 * dragged up and down. Both kinds of row hang directly on the panel, so adding and removing has to
 * change m_branches and the panel together. updateDraw turns the visible rows into positions and a
 * panel height; updateView and moveToBottom call it first, because their limits come from that
 * height. A drag moves the panel freely, and the end of the touch springs it back.
 */
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace gui {
namespace {

constexpr float kSpringSeconds = 0.2f;

int indexIn(const ScrollTreeView::Rows& rows, const Widget* row) {
    const auto found = std::ranges::find(rows, row, &engine::Ptr<Widget>::get);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

}  // namespace

ScrollTreeView::ScrollTreeView(Root* root, engine::Size viewSize) : Widget(root), m_viewSize(viewSize) {}

bool ScrollTreeView::init() {
    m_pPanel = createInst<Widget>(getRoot());
    // With the anchor at the top left, the panel's y is the height of its top edge:
    // m_viewSize.height at the start of the list, and more the further it is scrolled.
    m_pPanel->setAnchorPoint({0, 1});
    m_pPanel->setPosition(0, m_viewSize.height);
    addChild(m_pPanel);
    setTextureRect({{}, m_viewSize});
    setOpacity(0);
    clickTarget = true;
    moveReceiver = true;
    // Touches need the layout too, and come whether or not a frame was drawn.
    schedule(&ScrollTreeView::updateDraw);
    return true;
}

// Rows

bool ScrollTreeView::addItem(Widget* parent) {
    if (!parent) return false;
    // The z order is the index that the parent is about to get, so the size is read before the
    // push. Children are added with the same number.
    m_pPanel->addChild(parent, static_cast<int>(m_branches.size()));
    m_branches.push_back({parent});
    return true;
}

bool ScrollTreeView::addItem(int parentIndex, Widget* child) {
    if (!child || !hasParent(parentIndex)) return false;
    m_pPanel->addChild(child, parentIndex);
    m_branches[parentIndex].children.emplace_back(child);
    return true;
}

Widget* ScrollTreeView::findItem(int parentIndex) const {
    return hasParent(parentIndex) ? m_branches[parentIndex].parent.get() : nullptr;
}

int ScrollTreeView::findItem(const Widget* parent) const {
    return indexIn(findParents(), parent);
}

Widget* ScrollTreeView::findItem(int parentIndex, int childIndex) const {
    const Rows children = findChilds(parentIndex);
    return childIndex >= 0 && childIndex < std::ssize(children) ? children[childIndex].get() : nullptr;
}

ScrollTreeView::Rows ScrollTreeView::findParents() const {
    Rows parents;
    for (const Branch& branch : m_branches) parents.push_back(branch.parent);
    return parents;
}

ScrollTreeView::Rows ScrollTreeView::findChilds(int parentIndex) const {
    return hasParent(parentIndex) ? m_branches[parentIndex].children : Rows();
}

int ScrollTreeView::GetItem(int parentIndex, const Widget* child) const {
    const Rows children = findChilds(parentIndex);
    // An unknown parent gives 0 as well; -1 means that there are children but not this one.
    return children.empty() ? 0 : indexIn(children, child);
}

void ScrollTreeView::setChildsVisit(int parentIndex, bool visible) {
    for (Widget* child : findChilds(parentIndex)) child->setVisible(visible);
}

void ScrollTreeView::removeItems(int parentIndex) {
    if (!hasParent(parentIndex)) return;
    // The branch's list is already empty while the panel drops the widgets, and the exchanged list
    // holds them until the loop ends.
    for (Widget* child : std::exchange(m_branches[parentIndex].children, {})) m_pPanel->removeChild(child);
}

void ScrollTreeView::removeItem(int parentIndex) {
    if (!hasParent(parentIndex)) return;
    // The children go first, since erasing the branch drops the list needed to find them on the
    // panel. Later parents move down by one index.
    removeItems(parentIndex);
    m_pPanel->removeChild(m_branches[parentIndex].parent);
    m_branches.erase(m_branches.begin() + parentIndex);
}

void ScrollTreeView::removeItem(int parentIndex, int childIndex) {
    Widget* child = findItem(parentIndex, childIndex);
    if (!child) return;
    m_pPanel->removeChild(child);
    Rows& children = m_branches[parentIndex].children;
    children.erase(children.begin() + childIndex);
}

void ScrollTreeView::removeAllItem() {
    m_branches.clear();
    m_pPanel->removeAllChildren();
}

// Layout

int ScrollTreeView::rowHeight(const Widget& row) const {
    return static_cast<int>(m_iGapY + row.getHeight());
}

void ScrollTreeView::updateDraw() {
    struct Row {
        Widget* widget;
        int centreX;
    };
    std::vector<Row> shown;
    for (const auto& [parent, children] : m_branches) {
        if (!parent->isVisible()) continue;
        // Children share their parent's middle: with m_iLeft at 0 and a padding of 4, a parent 100
        // wide gives x 52.
        const int centreX = m_iLeft + static_cast<int>(m_iPadX + parent->getWidth()) / 2;
        shown.push_back({parent, centreX});
        for (Widget* child : children) {
            if (child->isVisible()) shown.push_back({child, centreX});
        }
    }

    int bottom = 0;
    // Stacks from the last row upwards. Three rows 26 high with a gap of 4 take 30 each, so their
    // middles are at 15, 45 and 75 and the panel is 90 high plus m_iTop.
    for (auto row = shown.rbegin(); row != shown.rend(); ++row) {
        const int height = rowHeight(*row->widget);
        row->widget->setAnchorPoint({0.5f, 0.5f});
        row->widget->setPosition({row->centreX, bottom + height / 2});
        bottom += height;
    }
    m_pPanel->setContentSize({m_viewSize.width, bottom + m_iTop});
}

void ScrollTreeView::visit() {
    updateDraw();
    // Has to live until Widget::visit returns, so that the rows are clipped to the view.
    const engine::ScissorScope scissor(worldBox());
    Widget::visit();
}

// Scrolling

void ScrollTreeView::onTouchMoved(engine::Touch* touch) {
    Widget::onTouchMoved(touch);
    m_pPanel->setPositionY(m_pPanel->getPositionY() + touch->getDelta().y);
}

bool ScrollTreeView::onTouchEnded(engine::Touch*) {
    updateView();
    releaseCapture();
    return true;
}

void ScrollTreeView::updateView() {
    updateDraw();
    const float top = m_pPanel->getPositionY();
    // With a view 300 high and a panel of 500, a top at 250 springs to 300, one at 560 springs to
    // 500, and one at 400 stays. A panel shorter than the view also returns to 300, by way of
    // endOfList.
    if (top < m_viewSize.height) {
        springTo(m_viewSize.height);
    } else if (top > m_pPanel->getHeight()) {
        springTo(endOfList());
    }
}

void ScrollTreeView::moveToBottom(bool animated) {
    updateDraw();
    if (m_pPanel->getHeight() <= m_pPanel->getPositionY()) return;
    if (animated) return springTo(endOfList());
    m_pPanel->setPosition(0, std::trunc(endOfList()));
}

// Where the panel's top stands when the last row shows.
float ScrollTreeView::endOfList() const {
    return std::max(m_pPanel->getHeight(), m_viewSize.height);
}

void ScrollTreeView::springTo(float top) {
    m_pPanel->runAction(engine::act::moveTo(kSpringSeconds, {0, top}));
}

}  // namespace gui
