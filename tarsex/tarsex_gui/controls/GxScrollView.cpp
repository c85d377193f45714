/*
 * Scrolls a container by changing its position, through drags, a glide after release and a spring
 * back into range. A drag and the glide both go through carryInto(), which limits the offset and
 * stores the distance that the glide goes on with. The glide runs as a scheduled method until it
 * is slow or meets a limit, then relocateContainer() animates the rest. m_bDragging ties these
 * together: while it is set, the scheduled methods take themselves off.
 */
#include "tarsex/tarsex_gui/controls/GxScrollView.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/input/Input.h"

using engine::Vec2;

namespace gui {
namespace {

namespace act = engine::act;

constexpr float kInsetFraction = 0.1f;
constexpr float kSpringSeconds = 0.15f;
constexpr float kSlowDownPerFrame = 0.95f;
constexpr float kSlowestGlide = 1;
constexpr int kContainerZ = 2;

// Content narrower than the view has its limits the wrong way round; the lower one wins then.
Vec2 clampPoint(Vec2 point, Vec2 lowest, Vec2 highest) {
    // For content 100 wide in a view 300 wide, the lowest x is 200 and the highest 0, so every
    // point gives 200.
    return {std::max(lowest.x, std::min(highest.x, point.x)),
            std::max(lowest.y, std::min(highest.y, point.y))};
}

}  // namespace

GxScrollView::GxScrollView(Root* root, engine::Size viewSize, engine::Size contentSize)
    : Widget(root), m_viewSize(viewSize), m_contentSize(contentSize) {}

bool GxScrollView::init() {
    setTextureRect({{}, m_viewSize});
    setOpacity(0);
    // Content lower than the view is raised to its height, which makes the lowest vertical offset
    // 0 instead of a positive number.
    m_contentSize.height = std::max(m_contentSize.height, m_viewSize.height);

    auto* container = createInst<Widget>(getRoot());
    container->setContentSize(m_contentSize);
    container->setZOrder(kContainerZ);
    setContainer(container);
    clickTarget = true;
    moveReceiver = true;
    return true;
}

void GxScrollView::setViewSize(engine::Size size) {
    m_viewSize = size;
    if (!m_pContainer) return;
    // A view of 200 by 300 on content of 200 by 900 has offsets from (0, -600) to (0, 0), and
    // insets of (-20, -630) and (20, 30). They are worked out only here, so they keep the
    // container's size and scale of this moment, while minContainerOffset() reads both anew.
    const Vec2 inset = size.at(kInsetFraction, kInsetFraction);
    m_maxInset = maxContainerOffset() + inset;
    m_minInset = minContainerOffset() - inset;
}

void GxScrollView::setContainer(Widget* container) {
    // Holds the container while the children are removed, since it may be one of them.
    const engine::Ptr<Widget> held = container;
    removeAllChildren();
    if (!container) return;
    m_pContainer = container;
    // The offsets take the container's position for its bottom-left corner.
    container->setAnchorPoint({0, 0});
    addChild(container);
    setViewSize(m_viewSize);
}

Vec2 GxScrollView::minContainerOffset() const {
    return m_viewSize.at(1, 1) -
           m_pContainer->getContentSize().at(m_pContainer->getScaleX(), m_pContainer->getScaleY());
}

void GxScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) return setContentOffsetInDuration(offset, kSpringSeconds);
    // With bouncing on, the offset is taken as it is, so callers limit it themselves, as
    // carryInto() does.
    m_pContainer->setPosition(m_bBounceable ? offset
                                            : clampPoint(offset, minContainerOffset(), maxContainerOffset()));
    m_pDelegate(this);
}

void GxScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    m_pContainer->runAction(
        act::sequence(act::moveTo(seconds, offset), act::call(this, &GxScrollView::stoppedAnimatedScroll)));
    // The action moves the container by itself; this scheduled method keeps the delegate informed
    // until the sequence ends.
    schedule(&GxScrollView::performedAnimatedScroll);
}

void GxScrollView::performedAnimatedScroll() {
    if (m_bDragging) return stoppedAnimatedScroll();
    m_pDelegate(this);
}

void GxScrollView::stoppedAnimatedScroll() {
    unschedule(&GxScrollView::performedAnimatedScroll);
}

void GxScrollView::relocateContainer(bool animated) {
    const Vec2 offset = getContentOffset();
    const Vec2 correction =
        alongDirection(clampPoint(offset, minContainerOffset(), maxContainerOffset()) - offset);
    if (correction != Vec2{}) setContentOffset(offset + correction, animated);
}

Vec2 GxScrollView::alongDirection(Vec2 move) const {
    return {m_iDirection == VERTICAL ? 0 : move.x, m_iDirection == HORIZONTAL ? 0 : move.y};
}

// Moves the content within the limits, and keeps the move for the glide. Returns the new offset.
Vec2 GxScrollView::carryInto(Vec2 move, Vec2 lowest, Vec2 highest) {
    const Vec2 wanted = getContentOffset() + move;
    const Vec2 allowed = clampPoint(wanted, lowest, highest);
    m_scrollDistance = move - (allowed - wanted);
    setContentOffset(allowed, false);
    return allowed;
}

bool GxScrollView::onTouchBegan(engine::Touch* touch) {
    Widget::onTouchBegan(touch);
    capture();
    m_touchPoint = touch->getLocation();
    m_bDragging = true;
    m_scrollDistance = {};
    return true;
}

void GxScrollView::onTouchMoved(engine::Touch* touch) {
    Widget::onTouchMoved(touch);
    // Height alone decides: content no taller than the view cannot be dragged sideways either.
    if (m_contentSize.height <= m_viewSize.height) return;
    capture();
    if (!m_bDragging) return;
    const Vec2 from = std::exchange(m_touchPoint, touch->getPreviousLocation());
    carryInto(alongDirection(m_touchPoint - from), m_minInset, m_maxInset);
}

bool GxScrollView::onTouchEnded(engine::Touch* touch) {
    Widget::onTouchEnded(touch);
    if (m_viewSize.height > m_contentSize.height) return true;
    schedule(&GxScrollView::deaccelerateScrolling);
    m_bDragging = false;
    releaseCapture();
    return true;
}

void GxScrollView::deaccelerateScrolling() {
    if (m_bDragging) return unschedule(&GxScrollView::deaccelerateScrolling);

    const Vec2 lowest = m_bBounceable ? m_minInset : minContainerOffset();
    const Vec2 highest = m_bBounceable ? m_maxInset : maxContainerOffset();
    const Vec2 offset = carryInto(m_scrollDistance, lowest, highest);
    // Without meeting a limit, a distance of 10 falls to 9.5, then 9.025, and is below 1 after 45
    // runs.
    m_scrollDistance = m_scrollDistance * kSlowDownPerFrame;

    const bool slow =
        std::abs(m_scrollDistance.x) <= kSlowestGlide && std::abs(m_scrollDistance.y) <= kSlowestGlide;
    // Exact comparison works because clamping returns the limit itself.
    const bool atLimit =
        offset.x == lowest.x || offset.x == highest.x || offset.y == lowest.y || offset.y == highest.y;
    if (!slow && !atLimit) return;
    unschedule(&GxScrollView::deaccelerateScrolling);
    // Brings an overshoot into the inset back to the true range.
    relocateContainer(true);
}

}  // namespace gui
