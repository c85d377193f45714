/*
 * Keeps an ordered list of items apart from the node tree and clips what is drawn to a view
 * rectangle. The editing methods change m_items and then call refreshView(), which does nothing
 * here and is where a derived list lays out its items. init() must come first, since it makes the
 * panel.
 */
#include "tarsex/tarsex_gui/controls/Container.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace gui {
namespace {

// Starts at the parent, so the widget's own scale is left out.
float scaleOfAncestors(const Widget* widget, float (engine::Node::*scale)() const) {
    float product = 1;
    for (const engine::Node* node = widget->getParent(); node; node = node->getParent())
        product *= (node->*scale)();
    return product;
}

}  // namespace

Container::Container(Root* root, float width, float height)
    : Widget(root), m_fWidth(width), m_fHeight(height) {}

bool Container::init() {
    m_pPanel = createInst<Widget>(getRoot());
    m_pPanel->setAnchorPoint({0, 0});
    // The panel itself draws nothing. Set while it has no children, because setOpacity() would
    // fade them too.
    m_pPanel->setOpacity(0);
    addChild(m_pPanel, 1);
    return true;
}

Widget* Container::setUpView(const PictureSource& background, int zOrder) {
    setTextureRect({0, 0, m_fWidth, m_fHeight});
    // Hides only the container's own rectangle, which is there to give it a size; children stay
    // visible.
    setSeparateOpacity(0);

    auto* picture = createInst<Widget>(getRoot());
    if (!background.showOn(*picture)) return nullptr;
    picture->setAnchorPoint({0, 0});
    addChild(picture, zOrder);
    // Stretches each axis by itself: a picture 100 wide in a view 400 wide gets an x scale of 4.
    picture->scale(m_fWidth / picture->getWidth(), m_fHeight / picture->getHeight());
    return picture;
}

void Container::setItems(Items items) {
    m_items = std::move(items);
    refreshView();
}

void Container::addItem(Widget* item) {
    insertItem(item, itemNum());
}

void Container::insertItem(Widget* item, int index) {
    if (!item) return;
    // An index out of range goes to the nearer end: with 3 items, -1 inserts at 0 and 99 at 3.
    m_items.emplace(m_items.begin() + std::clamp(index, 0, itemNum()), item);
    refreshView();
}

void Container::removeItem(Widget* item) {
    if (const int index = getIndex(item); index >= 0) m_items.erase(m_items.begin() + index);
    refreshView();
}

void Container::clear() {
    m_items.clear();
    refreshView();
}

void Container::sort(const Compare& compare) {
    sortRange(compare, 0, itemNum());
    refreshView();
}

void Container::sort(const Compare& compare, int first, int count) {
    sortRange(compare, first, count);
}

void Container::sortRange(const Compare& compare, int first, int count) {
    // The range is cut to the list, not shifted: first -2 with count 5 sorts indices 0 to 2. A
    // negative count sorts nothing.
    const int begin = std::clamp(first, 0, itemNum());
    const int end = std::clamp(first + count, begin, itemNum());
    std::stable_sort(m_items.begin() + begin, m_items.begin() + end, compare);
}

int Container::getIndex(const Widget* item) const {
    const auto found = std::ranges::find(m_items, item, &engine::Ptr<Widget>::get);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

int Container::itemVisibleNum() const {
    return static_cast<int>(std::ranges::count_if(m_items, [](Widget* item) { return item->isVisible(); }));
}

float Container::getParentScaleX(const Widget* widget) {
    return scaleOfAncestors(widget, &Node::getScaleX);
}

float Container::getParentScaleY(const Widget* widget) {
    return scaleOfAncestors(widget, &Node::getScaleY);
}

void Container::onTouchMoved(engine::Touch* touch) {
    Widget::onTouchMoved(touch);
    m_evtMove.fire();
}

void Container::visit() {
    if (m_iClipMode == CLIP_NONE || !isVisible()) return Widget::visit();
    // Must live through the visit below, as the clipping holds for the scope of this object.
    const engine::ScissorScope scissor(clipBox());
    Widget::visit();
}

engine::Rect Container::clipBox() const {
    const engine::Rect view{convertToWorldSpace({}),
                            {m_fWidth * scaleXToScene(), m_fHeight * scaleYToScene()}};
    const engine::Size window = engine::winSize();
    switch (m_iClipMode) {
        // The free axis takes the whole window, so items may stick out sideways and still be
        // drawn.
        case CLIP_VERTICALLY: return {0, view.minY(), window.width, view.size.height};
        case CLIP_HORIZONTALLY: return {view.minX(), 0, view.size.width, window.height};
        default: return view;
    }
}

}  // namespace gui
