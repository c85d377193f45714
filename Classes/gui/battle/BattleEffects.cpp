/*
 * Builds the small moving parts of a battle picture: titles, health bars and numbers, buff icons,
 * speech bubbles, after-images and particles. Some functions only build an action, which the
 * caller runs on a node of its own; others create a widget, and a few of those also start it and
 * have it remove itself. Numbers and bubbles are created shrunken, and their action grows them to
 * full size. Where a function takes `pace`, it multiplies the durations set here, so a larger
 * value plays slower.
 */
#include "Classes/gui/battle/BattleEffects.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/Dialog.h"
#include "tarsex/tarsex_gui/controls/ImageFont.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"
#include "tarsex/tarsex_gui/controls/StaticText.h"

namespace battle {
namespace {

// Indexed by the effect minus EFFECT_BLOCK, so the order must follow the enum from EFFECT_BLOCK to
// EFFECT_UNLUCKY.
constexpr const char* kEffectPictures[] = {
    "battle_gedang.png", "battle_shanbi.png",       "battle_baoji.png",  "battle_fanji.png",
    "battle_zhuiji.png", "battle_weimingzhong.png", "battle_haoyun.png", "battle_eyun.png",
};

constexpr float kUngrownNumberScale = 0.01f;
constexpr float kUngrownBubbleScale = 0.1f;
constexpr float kWordPeakScale = 1.2f;
constexpr int kAfterImages = 2;
constexpr std::uint8_t kAfterImageOpacity = 160;
constexpr int kShakeRange = 10;
constexpr float kPulseSeconds = 0.3f;

// Puts a faint copy of the figure half the offset behind it, as a sibling, so that it does not
// move along with the figure. With the figure at x 300, an offset of 100 and pace 1, both copies
// start at 250; they wait 0.1 and 0.2 seconds, slide to 290 in 0.2 seconds and vanish.
void leaveAfterImage(gui::Widget* figure, int index, Vec2 offset, float pace, engine::SpriteFrame* face) {
    const Placement behind = at(figure->getPosition() - offset * 0.5f)
                                 .anchor(figure->getAnchorPoint())
                                 .scaled(figure->getScale())
                                 .z(figure->getZOrder() - index);
    auto* image = attach(figure->getParent(),
                         createInst<gui::Image>(figure->getRoot(), figure->getDisplayFrame()), behind);
    if (!image) return;
    image->setFlipX(figure->isFlipX());
    // The face is a child of the copy, so it slides and disappears with it.
    if (face) add<gui::Image>(image, centreOf(image), face);
    image->setOpacity(kAfterImageOpacity);
    image->runAction(act::sequence(act::delay(0.1f * index * pace), act::moveBy(0.2f * pace, offset * 0.4f),
                                   act::removeSelf()));
}

}  // namespace

std::string captainTitle(int level, const std::string& name) {
    return "Lv." + std::to_string(level) + "  " + name;
}

std::string playerTitle() {
    return captainTitle(thePlayer().level(), thePlayer().queryStr("rName"));
}

gui::ProgressBar* makeHpBar(gui::Root* root, const std::string& track) {
    auto* bar = createInst<gui::ProgressBar>(root, utils::getPicture(track), "battle_xuetiao_zhong.png",
                                             "battle_xuetiao_zuo.png");
    bar->setLeftInterval(1);
    bar->setTopInterval(1);
    bar->m_pText->setVisible(false);
    return bar;
}

gui::Widget* makeHpNumber(gui::Root* root, int loss) {
    // Widened to 64 bits first, because the absolute value of the smallest int does not fit in an
    // int.
    const std::string digits = std::to_string(std::abs(std::int64_t{loss}));
    // A loss of 250 reads "-250", a loss of -80 is a gain and reads "+80", and 0 gives an empty
    // text.
    const std::string text = loss == 0 ? "" : (loss > 0 ? "-" : "+") + digits;
    auto* number = createInst<gui::ImageFont>(root, loss < 0 ? "battle_lv_" : "battle_hong_", text);
    // Nearly invisible until the first step of numberFlight() brings it to scale 1; a caller that
    // runs another action has to set the scale itself.
    number->setScale(kUngrownNumberScale);
    return number;
}

// Takes 0.8 seconds times `pace` in all. Unlike wordFlight() it leaves the node in place at the
// end, so removing it is up to the caller.
engine::IntervalAction* numberFlight(Vec2 offset, float peakScale, float pace) {
    return act::sequence(act::scaleTo(0.1f * pace, 1), act::moveBy(0.3f * pace, offset),
                         act::scaleTo(0.2f * pace, peakScale), act::scaleTo(0.2f * pace, 1));
}

std::string effectPicture(int effect) {
    return effect >= EFFECT_BLOCK && effect <= EFFECT_UNLUCKY ? kEffectPictures[effect - EFFECT_BLOCK] : "";
}

engine::IntervalAction* wordFlight(Vec2 offset, float rest, float pace) {
    return act::sequence(act::moveBy(0.3f * pace, offset), act::delay(rest * pace),
                         act::scaleTo(0.2f * pace, kWordPeakScale), act::scaleTo(0.2f * pace, 0),
                         act::removeSelf());
}

void runDodge(gui::Widget* figure, Vec2 offset, float pace, engine::SpriteFrame* face) {
    // The after-images are attached to the figure's parent, so without one there is nowhere to put
    // them.
    if (!figure->getParent()) return;
    for (int index = 1; index <= kAfterImages; ++index) leaveAfterImage(figure, index, offset, pace, face);
    figure->runAction(
        act::sequence(act::moveBy(0.3f * pace, offset), act::moveBy(0.1f * pace, {-offset.x, offset.y})));
}

engine::IntervalAction* shake(float seconds) {
    return act::shake(seconds, kShakeRange);
}

std::string counterAnimation(bool rightSide) {
    return rightSide ? "buff_fanjiyou" : "buff_fanjizuo";
}

gui::Widget* makeBuffIcon(gui::Root* root, const std::string& buffId, float pulse) {
    // These two buffs play a looping animation instead of a table picture, and `pulse` has no
    // effect on them.
    if (buffId == "buff_07" || buffId == "buff_08") {
        auto* icon = createInst<gui::Widget>(root);
        const char* animation = buffId == "buff_07" ? "buff_jiafang" : "buff_jiagong";
        icon->runAction(act::repeatForever(animations().getSequence(animation)));
        return icon;
    }
    const std::string picture = json::asString(tables().buff(), buffId, "iconPath");
    // A buff without a picture in the table has no icon, so callers must expect null.
    if (picture.empty()) return nullptr;
    auto* icon = createInst<gui::Image>(root, utils::getPicture(picture));
    // The pulse starts a frame later, from the scale that the caller has given the icon by then.
    icon->scheduleOnce(
        [icon, pulse] {
            // The scaling is relative: an icon that the caller has set to 0.5 swells to 0.6 with a
            // pulse of 1.2 and returns.
            icon->runAction(act::repeatForever(act::thereAndBack(act::scaleBy(kPulseSeconds, pulse))));
        },
        0);
    return icon;
}

void showBubble(gui::Widget* speaker, const std::string& text, const Placement& placement, float pace,
                engine::IntervalAction* then) {
    // The anchor and scale of `placement` are overridden, so that the bubble grows upwards from
    // its bottom edge.
    auto* bubble = add<gui::Dialog>(speaker, placement.anchor(kBottom).scaled(kUngrownBubbleScale), text);
    // `then` starts once the bubble has grown and stood for a while, at pace 2 after 0.4 + 2
    // seconds, and the bubble stays up until it has finished.
    bubble->runAction(act::sequence(act::scaleTo(0.2f * pace, 1), act::delay(pace), then, act::removeSelf()));
}

gui::Widget* playOnce(gui::Widget* parent, const Placement& placement, engine::IntervalAction* action) {
    auto* holder = add<gui::Widget>(parent, placement);
    // The holder lives only as long as the action, so the returned pointer must not be used after
    // that, and an endless action would keep it for good.
    holder->runAction(act::sequence(action, act::removeSelf()));
    return holder;
}

engine::ParticleSystem* addParticles(engine::Node* parent, const std::string& path,
                                     const Placement& placement, engine::ParticleSystem::PositionType type) {
    auto* particles = engine::create<engine::ParticleSystem>(path);
    particles->setPositionType(type);
    // Unlike playOnce(), nothing here takes the node away again.
    return attach(parent, particles, placement);
}

}  // namespace battle
