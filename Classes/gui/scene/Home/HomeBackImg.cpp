#include "Classes/gui/scene/Home/HomeBackImg.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr Size kPanorama{1620, 640};
// The second page begins here, in the panorama's points, in a window of any shape: a wider window than the
// design's shows more to its right, where the panorama runs on past what the design's window shows, and not
// the buildings of the first page cut by its left edge.
constexpr float kSecondPageLeft = 482;
constexpr float kSnapSeconds = 0.2f;

}  // namespace

bool HomeBackImg::init() {
    if (!Widget::init()) return false;
    setContentSize(kPanorama);
    moveReceiver = clickTarget = true;
    const std::string pages = "datas/picture/ui/back_image/scene/scene_zhujiemian_";
    const gui::Widget* first = addImage(this, pages + "0.jpg", at(0, 0).anchor(kBottomLeft));
    addImage(this, pages + "1.jpg", at(first->getWidth(), 0).anchor(kBottomLeft));
    return true;
}

// The scene may be sliding or shrinking in, so this measures in the parent and not in the window.
void HomeBackImg::onEnter() {
    Widget::onEnter();
    const float scale = boundingBox().size.width / getContentSize().width;
    m_minX = std::max(winSize().width - boundingBox().size.width, -kSecondPageLeft * scale);
}

void HomeBackImg::onTouchMoved(engine::Touch* touch) {
    const float x = getPositionX() + touch->getDelta().x;
    m_isMoved = true;
    setPositionX(x > 0 ? 0 : std::max(x, m_minX));
}

bool HomeBackImg::onTouchEnded(engine::Touch*) {
    if (std::exchange(m_isMoved, false)) slideTo(getPositionX() > m_minX / 2 ? 0 : m_minX);
    releaseCapture();
    return true;
}

void HomeBackImg::slideTo(float x) {
    runAction(act::easeBounce(act::moveTo(kSnapSeconds, {x, getPositionY()})));
}
