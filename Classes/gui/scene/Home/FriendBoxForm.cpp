#include "Classes/gui/scene/Home/FriendBoxForm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Classes/gui/DesignStage.h"
#include "Classes/gui/Screen.h"
#include "engine/base/Random.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"

namespace {

constexpr int kHoleRadius = 200;
constexpr int kFlyPoints = 8;
constexpr float kPointsPerSecond = 100;
// The line that says what to do stands this far below the spotlight's rim.
constexpr float kHintBelowRim = 40;

Vec2 onCircle(int radius, int corner, int corners) {
    const float angle = 2 * std::numbers::pi_v<float> * corner / corners;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// Of the stage, which the box flies on.
constexpr Vec2 kHoleCentre{kDesignWidth / 2, kDesignHeight / 2};

}  // namespace

bool FriendBoxForm::init() {
    if (!Form::init()) return false;
    listen(GBE_FLY_BOX_OPENED, &FriendBoxForm::onFlyBoxCB);
    // A catch whose request failed lets the box go again, to be caught once more.
    listen(GBE_COMMAND_FAILED, [this](const GBEventArg& failed) {
        if (failed.as<std::string>() != Player::kFlyBoxCommand || !m_catching) return;
        m_catching = false;
        startFlying();
    });

    // The shade covers the window; the hole in it, and the box, are as large as the boards.
    engine::Node* hole = shape(kHoleRadius);
    hole->setScale(windowFitScale());
    auto* light = attach(this, engine::create<engine::ClippingNode>(hole), at(winSize().centre()));
    light->setInverted(true);
    const engine::Ptr<Widget> mask = addTiled(this, "all_begin_xia.png", winSize(), at(0, 0));
    mask->removeFromParent();
    light->addChild(mask);

    // Nothing else on the dimmed harbour takes a tap, and a chest that only flies about says nothing itself.
    auto* stage = addDesignStage(this);
    m_hint = addText(stage, tr("friendBoxHint"), {"white_1", 28},
                     at(kHoleCentre).offset(0, -kHoleRadius - kHintBelowRim));
    m_boxImg = addImage(stage, "other_fly1.png", at(kHoleCentre));
    m_boxImg->onClick(this, &FriendBoxForm::onBoxClicked);
    animations().loadAnimations("datas/picture/cartoon/other/Ship_Equip_Businessman.xml");
    startFlying();
    return true;
}

engine::Rect FriendBoxForm::spotlight() {
    const float radius = kHoleRadius * windowFitScale();
    const Vec2 centre = winSize().centre();
    return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

engine::Rect FriendBoxForm::tipsStandOffRow() const {
    // The box hops to the rim, and so reaches half its size past it.
    const engine::Rect light = spotlight();
    const float scale = m_boxImg->scaleYToScene();
    const float overX = m_boxImg->getContentSize().width / 2 * scale;
    const float overY = m_boxImg->getContentSize().height / 2 * scale;
    const engine::Rect hint = m_hint->boundingBoxToScene();
    const float left = std::min(light.minX() - overX, hint.minX());
    const float right = std::max(light.maxX() + overX, hint.maxX());
    const float foot = std::min(light.minY() - overY, hint.minY());
    return {left, foot, right - left, std::max(light.maxY() + overY, hint.maxY()) - foot};
}

void FriendBoxForm::startFlying() {
    m_boxImg->stopAllActions();
    m_boxImg->runAction(act::repeatForever(animations().getSequence("FLY_BOX")));
    boxFly();
}

engine::Node* FriendBoxForm::shape(int radius) {
    std::vector<Vec2> corners(10 * radius);
    for (int i = 0; i < std::ssize(corners); ++i) corners[i] = onCircle(radius, i, 10 * radius);
    auto* disc = engine::create<engine::DrawNode>();
    disc->addPolygon(corners, {255, 255, 255, 255});
    return disc;
}

// Each hop covers a part of the way to a point of the rim, so the box's middle never leaves the light.
void FriendBoxForm::boxFly() {
    const Vec2 target = kHoleCentre + onCircle(kHoleRadius, engine::Random::below(kFlyPoints), kFlyPoints);
    const Vec2 hop = (target - m_boxImg->getPosition()) * (engine::Random::between(3, 9) / 10.0f);
    if (hop.x != 0) m_boxImg->setRotationY(hop.x > 0 ? 180 : 0);
    m_boxImg->runAction(act::sequence(act::moveBy(std::hypot(hop.x, hop.y) / kPointsPerSecond, hop),
                                      act::call(this, &FriendBoxForm::boxFly)));
}

void FriendBoxForm::onBoxClicked() {
    // One catch sends one request.
    if (m_catching) return;
    m_catching = true;
    m_boxImg->stopAllActions();
    m_boxImg->runAction(act::sequence(animations().getSequence("FLY_BOX_CLICK"),
                                      act::call(this, &FriendBoxForm::afterClicked)));
}

void FriendBoxForm::afterClicked() {
    thePlayer().sendFlyBox();
}

void FriendBoxForm::onFlyBoxCB() {
    getRoot()->deleteForm(this);
}
