/*
 * Gives screen elements their shared behaviour: creation, touch events, geometry, scaling and
 * greying. A touch is remembered when it begins, and moves and the end are matched against it.
 * Scaling keeps two factors, the own scale and the separate scale; the sprite below holds the
 * drawn result, and while separate scaling is on, child widgets get the inverse of the parent's
 * separate part. Root and opacity changes walk down through the child widgets.
 */
#include "tarsex/tarsex_gui/common/Widget.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/render/Shader.h"
#include "tarsex/tarsex_gui/common/Root.h"
#include "tarsex/tarsex_gui/common/ShaderMgr.h"
#include "tarsex/tarsex_utils/Log.h"
#include "tarsex/tarsex_utils/TarsexUtils.h"

using engine::Touch;
using engine::Vec2;

namespace gui {
namespace {

MsgDispatcher* dispatcherOf(Root* root) {
    return root ? root->getMsgDispatcher() : nullptr;
}

// The negated test also catches NaN, which `factor <= 0` would let through. The value comes back
// unchanged, and later divides the children's scales.
float checkedSeparateScale(float factor) {
    if (!(factor > 0)) Log::assertError("widget's separateScale must be a positive value.");
    return factor;
}

}  // namespace

bool finishCreation(Widget* widget) {
    // Holds the first reference through init() and onCreate(). On failure, leaving the function
    // drops it, so the caller must not use the pointer again.
    const auto owner = engine::Ptr<Widget>::adopt(widget);
    if (!widget->init()) {
        Log::debug("careate instance of '%s' fail.", widget->clsName());
        return false;
    }
    // This pair adds a reference that the autorelease pool gives back later, so the widget
    // outlives `owner` and the caller has time to add it to a parent.
    widget->retain();
    widget->autorelease();
    widget->onCreate();
    return true;
}

Widget::Widget(Root* root) : m_dispatcher(dispatcherOf(root)) {}

Widget::~Widget() {
    // The derived parts are already destroyed here, so handlers can rely only on what Widget
    // itself still holds.
    m_evtDestroy.fire();
}

Root* Widget::getRoot() const {
    return m_dispatcher ? m_dispatcher->getRoot() : nullptr;
}

void Widget::setRoot(Root* root) {
    m_dispatcher = dispatcherOf(root);
    for (Widget* child : childWidgets()) child->setRoot(root);
}

// The smart pointers also keep each child alive while a caller loops, even if the loop removes it
// from the tree. Children that are plain nodes are left out.
std::vector<engine::Ptr<Widget>> Widget::childWidgets() const {
    std::vector<engine::Ptr<Widget>> widgets;
    for (Node* child : getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) widgets.emplace_back(widget);
    }
    return widgets;
}

std::string Widget::clsName() const {
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : mangled;
    // Searching backwards from the first '<' skips colons inside template arguments:
    // "gui::Clickable<gui::Widget>" gives "Clickable<gui::Widget>". Without a '<' the search
    // starts at the end of the name.
    const std::size_t lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

std::string Widget::pictureName() const {
    return getDisplayFrame() ? getDisplayFrame()->getName() : std::string();
}

void Widget::setPicture(const std::string& nameOrPath) {
    setDisplayFrame(utils::getPicture(nameOrPath));
}

// Leaves `touchable` alone, so child widgets can still be touched while this one is disabled.
void Widget::setEnable(bool enable) {
    disabled = !enable;
    clickTarget = enable;
}

// Touches

bool Widget::isHit(Vec2 worldPoint) const {
    // The bounding box is in the parent's space, so the window point is converted there first.
    // Without a parent the two spaces are taken as one.
    return boundingBox().contains(getParent() ? getParent()->convertToNodeSpace(worldPoint) : worldPoint);
}

bool Widget::isHit(float x, float y) const {
    return boundingBox().contains({x, y});
}

bool Widget::isHit(const Touch* touch) const {
    return isHit(touch->getLocation());
}

bool Widget::onTouchBegan(Touch* touch) {
    // Keeps the touch, since the later handlers compare against this pointer.
    m_pTouch = touch;
    m_evtTouchBegan.fire(UIEventTouchArg(touch));
    return false;
}

void Widget::onTouchFirstMoved(Touch* touch) {
    if (touch == m_pTouch) m_evtTouchFirstMoved.fire(UIEventTouchArg(touch));
}

void Widget::onTouchMoved(Touch* touch) {
    if (touch == m_pTouch) m_evtTouchMoved.fire(UIEventTouchArg(touch));
}

bool Widget::onTouchEnded(Touch* touch) {
    if (touch != m_pTouch) return true;
    // Cleared before the event fires, so handlers already find the widget without a touch; `ended`
    // keeps the touch alive until they are done.
    const engine::Ptr<Touch> ended = std::exchange(m_pTouch, nullptr);
    m_evtTouchEnded.fire(UIEventTouchArg(ended));
    return false;
}

void Widget::onTouchCancelled(Touch* touch) {
    m_evtTouchCancelled.fire(UIEventTouchArg(touch));
}

void Widget::capture(engine::Callback<> onUncaped) {
    // Without a dispatcher nothing is captured and the callback is dropped unrun.
    if (m_dispatcher) m_dispatcher->cap(this, std::move(onUncaped));
}

void Widget::releaseCapture(bool notify) {
    if (m_dispatcher) m_dispatcher->uncap(this, notify);
}

// Geometry

void Widget::anchorPoint(Vec2 point) {
    // The sprite stores the anchor as a fraction of the size: x 50 in a width of 200 gives 0.25. A
    // side of zero gives 0 instead of a division by zero.
    const auto fraction = [](float part, float whole) { return whole > 0 ? part / whole : 0; };
    setAnchorPoint({fraction(point.x, getWidth()), fraction(point.y, getHeight())});
}

Vec2 Widget::anchorPoint() const {
    return getContentSize().at(getAnchorPoint().x, getAnchorPoint().y);
}

float Widget::left() const {
    // The anchor is in unscaled points, so it is scaled before it is taken off. At position 100
    // with anchor 40 and scale 2, the left edge is at 20.
    return getPositionX() - anchorPoint().x * getScaleX();
}

float Widget::scaleXToScene() const {
    float product = 1;
    for (const Node* node = this; node; node = node->getParent()) product *= node->getScaleX();
    return product;
}

float Widget::scaleYToScene() const {
    float product = 1;
    for (const Node* node = this; node; node = node->getParent()) product *= node->getScaleY();
    return product;
}

engine::Rect Widget::boundingBoxToScene() const {
    const Vec2 corner = boundingBox().origin;
    // The corner is in the parent's space and goes through the parent's conversion, while the size
    // is multiplied by the scales of the whole chain.
    return {getParent() ? getParent()->convertToWorldSpace(corner) : corner,
            {getWidth() * scaleXToScene(), getHeight() * scaleYToScene()}};
}

Vec2 Widget::getParentLBToScene() const {
    Vec2 sum;
    for (const Node* node = getParent(); node; node = node->getParent()) {
        if (dynamic_cast<const Root*>(node) || dynamic_cast<const engine::Scene*>(node)) break;
        const Vec2 anchor = node->getAnchorPoint();
        // Position minus scaled anchor is the ancestor's bottom-left corner: position 100, width
        // 80, anchor 0.5 and scale 2 give 20.
        sum += node->getPosition() -
               node->getContentSize().at(anchor.x * node->getScaleX(), anchor.y * node->getScaleY());
    }
    return sum;
}

// Scale

void Widget::setScale(float factor) {
    // While separate scaling is on, calls here set only the drawn scale, as the parent's
    // counter-scaling does. Otherwise the value is also the widget's own scale.
    if (!m_bSeparateScale) m_ownScale = {factor, factor};
    Sprite::setScale(factor);
}

void Widget::setScaleX(float x) {
    if (!m_bSeparateScale) m_ownScale.x = x;
    Sprite::setScaleX(x);
}

void Widget::setScaleY(float y) {
    if (!m_bSeparateScale) m_ownScale.y = y;
    Sprite::setScaleY(y);
}

float Widget::scale() const {
    // One number can stand for both axes only while they agree; after scaleX(2) alone, use
    // scaleX() and scaleY().
    if (m_ownScale.x != m_ownScale.y) {
        Log::assertError("Widget#scale. OwnScaleX != OwnScaleY. Don't know which one to return");
    }
    return m_ownScale.x;
}

void Widget::scale(float factor) {
    m_ownScale = {factor, factor};
    Sprite::setScale(factor * m_separateScale.x);
    if (m_bSeparateScale) counterScaleChildren();
}

void Widget::scale(float x, float y) {
    scaleX(x);
    scaleY(y);
}

void Widget::scaleX(float x) {
    m_ownScale.x = x;
    Sprite::setScaleX(x * m_separateScale.x);
    // Children are set again because their drawn scale depends on this widget's separate scale.
    if (m_bSeparateScale) counterScaleChildrenX();
}

void Widget::scaleY(float y) {
    m_ownScale.y = y;
    Sprite::setScaleY(y * m_separateScale.y);
    if (m_bSeparateScale) counterScaleChildrenY();
}

void Widget::isSeparateScale(bool on) {
    if (on == m_bSeparateScale) return;
    // Set before the children are touched, because counterScaleOf() reads it. Once off, they go
    // back to 1, or to their own separate scale if theirs is on.
    m_bSeparateScale = on;
    Sprite::setScaleX(m_ownScale.x * (on ? m_separateScale.x : 1));
    Sprite::setScaleY(m_ownScale.y * (on ? m_separateScale.y : 1));
    counterScaleChildrenX();
    counterScaleChildrenY();
}

void Widget::separateScale(float factor) {
    m_separateScale = {checkedSeparateScale(factor), factor};
    // While switched off the factor is only remembered; isSeparateScale(true) applies it later.
    if (!m_bSeparateScale) return;
    Sprite::setScale(factor * m_ownScale.x);
    counterScaleChildren();
}

void Widget::separateScaleX(float x) {
    m_separateScale.x = checkedSeparateScale(x);
    // Setting the own scale again to its present value redraws with the new factor and
    // counter-scales the children.
    if (m_bSeparateScale) scaleX(m_ownScale.x);
}

void Widget::separateScaleY(float y) {
    m_separateScale.y = checkedSeparateScale(y);
    if (m_bSeparateScale) scaleY(m_ownScale.y);
}

void Widget::separateSize(engine::Size size) {
    // An empty size would be a divisor below. Otherwise a picture 100 wide asked to be 250 wide
    // gets a separate scale of 2.5.
    if (getContentSize().empty()) return;
    separateScaleX(size.width / getWidth());
    separateScaleY(size.height / getHeight());
}

void Widget::stretchTo(engine::Size size) {
    isSeparateScale(true);
    separateSize(size);
}

// The drawn scale that keeps this widget's separate scale from reaching the child.
Vec2 Widget::counterScaleOf(const Widget& child) const {
    // With a separate scale of 4 here, a plain child gets 1 / 4 = 0.25 and so appears at 1. A
    // child whose own separate scale of 2 is on gets 0.5 and appears at 2.
    const Vec2 wanted = child.m_bSeparateScale ? child.m_separateScale : Vec2{1, 1};
    return m_bSeparateScale ? Vec2{wanted.x / m_separateScale.x, wanted.y / m_separateScale.y} : wanted;
}

void Widget::counterScaleChildren() {
    for (Widget* child : childWidgets()) child->setScale(counterScaleOf(*child).x);
}

void Widget::counterScaleChildrenX() {
    for (Widget* child : childWidgets()) child->setScaleX(counterScaleOf(*child).x);
}

void Widget::counterScaleChildrenY() {
    for (Widget* child : childWidgets()) child->setScaleY(counterScaleOf(*child).y);
}

void Widget::addChild(Node* child, int zOrder, int tag) {
    // A child that joins after the stretch needs the same counter-scale as those already there.
    // Plain nodes are not countered and stretch with the picture.
    if (auto* widget = m_bSeparateScale ? dynamic_cast<Widget*>(child) : nullptr) {
        widget->setScaleX(widget->m_separateScale.x / m_separateScale.x);
        widget->setScaleY(widget->m_separateScale.y / m_separateScale.y);
    }
    Sprite::addChild(child, zOrder, tag);
}

// Look

void Widget::setOpacity(std::uint8_t opacity) {
    Sprite::setOpacity(opacity);
    for (Node* child : getChildren()) {
        // Calls the child's own override, so the value travels down the whole widget subtree.
        // Widgets added later keep their opacity.
        if (auto* widget = dynamic_cast<Widget*>(child)) widget->setOpacity(opacity);
    }
}

void Widget::setSeparateOpacity(std::uint8_t opacity) {
    Sprite::setOpacity(opacity);
}

void Widget::draw() {
    const bool grey = disabled && getTexture();
    // The shader is set at drawing time, and only once, so changing `disabled` or the texture
    // needs no further call.
    if (grey && !getShader()) setShader(ShaderMgr::sharedShaderMgr()->programForKey(ShaderMgr::kGrey));
    // Clears whatever shader is set, so a custom one does not last on a widget that is not grey.
    if (!grey && getShader()) setShader(nullptr);
    Sprite::draw();
}

}  // namespace gui
