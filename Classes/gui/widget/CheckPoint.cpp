#include "Classes/gui/widget/CheckPoint.h"

#include <array>

#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/widget/Drawn.h"
#include "Classes/gui/widget/Finger.h"

namespace {

constexpr Size kTouchArea{100, 100};
constexpr float kCentreX = kTouchArea.width / 2;
constexpr float kPlateUnderDotY = 15;
constexpr float kPlateUnderLockY = -5;
constexpr Vec2 kProgressBarCorners[] = {{4, 6}, {48, 6}, {92, 6}};

constexpr float kBobSeconds = 0.5f;

}  // namespace

bool CheckPoint::init() {
    ClickableWidget::init();
    setContentSize(kTouchArea);
    m_lock = addImage(this, "quest_lock.png", centreOf(this).z(2));
    m_dot =
        addImage(this, m_withProgress ? "quest_jindutiao.png" : "quest_yuandian.png", centreOf(this).z(2));
    m_namePlate = addImage(this, "all_jianzhudi.png", at(kCentreX, 0));
    m_nameText = addText(m_namePlate, "", "white_1", centreOf(m_namePlate).offset(0, -2));
    if (m_withProgress) buildProgress();
    m_marker = addImage(this, "quest_zhizhen.png", at(kCentreX, 80).anchor(kBottom).z(2).hidden());
    schedule(&CheckPoint::showMarkerWhileUncovered);
    return true;
}

void CheckPoint::buildProgress() {
    auto* levelPlate = addImage(m_dot, "quest_dengjidi.png", at(0, -7).anchor(kBottomRight));
    m_indexText = addText(levelPlate, "", "white_1", centreOf(levelPlate));
    for (Vec2 corner : kProgressBarCorners) {
        m_progressBars.push_back(
            addImage(m_dot, "quest_wanchengtiao.png", at(corner).anchor(kBottomLeft).z(2).hidden()));
    }
}

void CheckPoint::setName(const std::string& name) {
    m_nameText->setText(name);
    widenToText(m_namePlate, m_nameText);
}

void CheckPoint::setIsLocked(bool locked) {
    m_locked = locked;
    m_lock->setVisible(locked);
    m_dot->setVisible(!locked);
    m_namePlate->setPositionY(locked || m_withProgress ? kPlateUnderLockY : kPlateUnderDotY);
}

// The arrow's tip rests on the top of the mark as the mark is drawn, and taps down into it, as a hand would:
// an arrow that stops short or bobs away above the mark points at the sea round it.
void CheckPoint::setActive(bool active) {
    m_active = active;
    m_marker->stopAllActions();
    m_marker->setVisible(active);  // measured as it is drawn
    if (!active) return;
    setIsLocked(false);
    constexpr Vec2 kDown{0, -1};
    const Rect mark = m_dot->worldBox();
    const Vec2 top = mark.origin + mark.size.at(0.5f, 1);
    const Vec2 markTop = top + kDown * gui::restingDepth(*m_dot, top, kDown, mark.size.height / 2);
    place(m_marker, centreOf(this).anchor(kBottom));
    const Rect arrow = m_marker->worldBox();
    const Vec2 foot = arrow.origin + arrow.size.at(0.5f, 0);
    const float tipAboveFoot = gui::depthToDrawn(*m_marker, foot, -kDown, arrow.size.height);
    place(m_marker, at(convertToNodeSpace(markTop + kDown * tipAboveFoot)).anchor(kBottom).exact());
    m_markerRest = m_marker->getPosition();
    m_markerTap = convertToNodeSpace(markTop + gui::tapInto(mark, kDown)) - convertToNodeSpace(markTop);
    m_marker->runAction(act::repeatForever(act::thereAndBack(act::moveBy(kBobSeconds, m_markerTap))));
    showMarkerWhileUncovered(0);
}

Rect CheckPoint::sweptBox() const {
    if (!m_marker->isShown()) return {};
    return gui::sweptThrough(*m_marker, std::array{m_markerRest, m_markerRest + m_markerTap});
}

Rect CheckPoint::namePlateBox() const {
    return m_namePlate->isShown() ? m_namePlate->boundingBoxToScene() : Rect{};
}

// The marker points at what a tap does. While the story that the map tells, or the news of new waters, has
// the touches, it waits under it: it would be a second pointer beside the line's arrow or the box's button.
void CheckPoint::showMarkerWhileUncovered(float) {
    m_marker->setVisible(m_active && tutorial::isHolderUncovered(*this));
}

void CheckPoint::setProgress(int bars) {
    for (int i = 0; i < std::ssize(m_progressBars); ++i) m_progressBars[i]->setVisible(i < bars);
}

void CheckPoint::setIndex(int index) {
    if (m_indexText) m_indexText->setText(std::to_string(index));
}
