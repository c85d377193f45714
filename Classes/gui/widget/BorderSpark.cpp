/*
 * Hangs one looping particle effect on a widget and finds it again by its tag, so neither function
 * keeps any state of its own.
 */
#include "Classes/gui/widget/BorderSpark.h"

#include "Classes/gui/Screen.h"
#include "engine/scene/ParticleSystem.h"

namespace {

constexpr int kSparkTag = 520;
constexpr float kSecondsPerSide = 0.5f;

}  // namespace

void runBorderSpark(gui::Widget* widget) {
    if (widget->getChildByTag(kSparkTag)) return;
    auto* spark = engine::create<engine::ParticleSystem>("datas/particle/effect_8.plist");
    spark->setPositionType(engine::ParticleSystem::PositionType::Relative);
    attach(widget, spark, at(0, 0).z(-1));
    spark->setTag(kSparkTag);
    // Each side takes the same time whatever its length: a round lasts 4 * 0.5 = 2 seconds, and
    // the spark is faster along the longer sides.
    const auto side = [](float dx, float dy) { return act::moveBy(kSecondsPerSide, Vec2{dx, dy}); };
    // Read once: a widget resized later keeps the old path until the spark is stopped and started
    // again.
    const auto [width, height] = widget->getContentSize();
    // Clockwise from the lower left corner.
    spark->runAction(act::repeatForever(
        act::sequence(side(0, height), side(width, 0), side(0, -height), side(-width, 0))));
}

void stopBorderSpark(gui::Widget* widget) {
    if (widget->getChildByTag(kSparkTag)) widget->removeChildByTag(kSparkTag);
}
