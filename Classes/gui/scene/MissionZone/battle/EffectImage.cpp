// What a card shows when something happens to it. Its own attacks are in EffectImageAttacks.cpp.
#include "Classes/gui/scene/MissionZone/battle/EffectImage.h"

#include "Classes/entity/Adventurer.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/battle/BattleEffects.h"

namespace {

// Layers from back to front. A flash stays below the animations on a holder, and those stay below
// a bubble.
constexpr int kFlashZ = 40;
constexpr int kHolderZ = 70;
constexpr int kBubbleZ = 80;
constexpr int kTopZ = 1000;

constexpr float kWordRest = 0.3f;
constexpr float kNumberPeak = 1.2f;
constexpr float kCriticalNumberPeak = 2.2f;
// Real seconds: unlike most times here, this one and the field shake are not multiplied by kPace.
constexpr float kFlashSeconds = 0.42f;
constexpr float kFieldShakeSeconds = 0.35f;
constexpr int kFieldShakeTag = 1002;
constexpr engine::Color3 kPoisoned{0, 255, 0};

constexpr float kSupportRiseSeconds = 2.1f;
constexpr int kDeathTiles = 25;
constexpr float kDeathSeconds = 0.5f;

}  // namespace

// Building blocks

Vec2 EffectImage::fieldPoint(Vec2 point) const {
    // Goes through world space, so that the card's own scale, rotation and anchor are counted in.
    // The card must have a parent, which the callers check first.
    return getParent()->convertToNodeSpace(convertToWorldSpace(point));
}

// Each animation gets an empty widget of its own, so that the removal at the end of its sequence
// takes away the widget and not the card.
gui::Widget* EffectImage::addHolder() {
    return add<Widget>(this, at(anchorPoint()).z(kHolderZ));
}

// Undoes the tint of runPoisonColorAction. The portrait is looked up when the step runs, not when
// it is built. Nearly every effect ends with this step, so whichever ends first clears the tint.
engine::IntervalAction* EffectImage::whitenPortrait() {
    return act::call(this, [this] {
        if (Node* portrait = getChildByTag(kPortraitTag)) portrait->setColor(engine::kWhite);
    });
}

// The node removes itself, because one on the field may outlive the card.
engine::IntervalAction* EffectImage::endEffect() {
    return act::sequence(whitenPortrait(), act::removeSelf());
}

// The wait runs on the card itself. Fighter's wind-up of 0.1 comes out as 0.07 s and its late hit
// of 0.35 as 0.245 s.
void EffectImage::delayToDo(float seconds, Done done) {
    runAction(act::sequence(act::delay(seconds * kPace), act::call(std::move(done))));
}

// Queued as an action instead of being called here, so that the callback does not run in the
// middle of the operation that was given it. An empty callback is allowed and does nothing.
void EffectImage::callSoon(Done done) {
    if (done) runAction(act::call(std::move(done)));
}

// The last step takes the grid off the node again. A jolt that is cut short never gets to that
// step, so the one that replaces it does the clearing for both.
void EffectImage::shakeOnce(Node* node, float seconds, int tag) {
    node->stopActionByTag(tag);
    auto* resetGrid = act::call(node, [node] { node->setGrid(nullptr); });
    node->runAction(act::sequence(battle::shake(seconds), resetGrid))->setTag(tag);
}

// The picture is a child of the card and moves with it.
void EffectImage::flash(const std::string& picture) {
    if (isBoss()) return;
    addImage(this, picture, centreOf(this).z(kFlashZ))
        ->runAction(act::sequence(act::delay(kFlashSeconds), endEffect()));
}

void EffectImage::playAnimate(const std::string& name, float delay) {
    addHolder()->runAction(
        act::sequence(act::delay(delay * kPace), animations().getAnimate(name), endEffect()));
}

void EffectImage::playSequence(const std::string& name) {
    addHolder()->runAction(act::sequence(animations().getSequence(name), endEffect()));
}

// Words and numbers

void EffectImage::runTextAction(const std::string& picture, Vec2 offset) {
    // The word hangs on the card's parent, not on the card, so it neither moves nor scales with
    // the card and lies above its neighbours. A card that has left the field has nowhere to show
    // it.
    if (!getParent()) return;
    auto* word = attach(getParent(), createInst<gui::Image>(getRoot(), utils::getPicture(picture)),
                        at(fieldPoint(getContentSize().centre())).z(kTopZ));
    word->runAction(act::sequence(battle::wordFlight(offset, kWordRest, kPace), whitenPortrait()));
}

// The word drifts up by half the card's height and sideways by half its width: on a card of 100 x
// 140 by (50, 70) for an enemy and (-50, 70) for an own card.
void EffectImage::runEffect(int effect, BattleSide side) {
    if (effect == EFFECT_NONE) return;
    const std::string picture = battle::effectPicture(effect);
    if (picture.empty()) Log::assertError("attack effect---%d", effect);
    runTextAction(picture, getContentSize().at(side == SIDE_ENEMY ? 0.5f : -0.5f, 0.5f));
}

// The sides are the reverse of those in runEffect. Fighter calls both for the same blow, and the
// two words drift apart instead of covering each other.
void EffectImage::runBuffEffect(const std::string& buffID, BattleSide side) {
    const std::string picture = json::asString(tables().buff(), buffID, "effectPath");
    if (!picture.empty()) runTextAction(picture, getContentSize().at(side == SIDE_OWN ? 0.5f : -0.5f, 0.5f));
}

void EffectImage::runLoseHpAction(int amount, Vec2 offset, Done done, bool crit) {
    if (!getParent()) return;
    auto* number =
        attach(getParent(), battle::makeHpNumber(getRoot(), amount), at(fieldPoint(anchorPoint())).z(kTopZ));
    number->runAction(
        act::sequence(battle::numberFlight(offset, crit ? kCriticalNumberPeak : kNumberPeak, kPace),
                      endEffect(), act::call(std::move(done))));
}

// The bubble sits 5 below the card's top edge and at its end shrinks to a tenth within 0.14 s.
void EffectImage::runEscapeAction() {
    battle::showBubble(this, tr("action21"), at(this, 0.5f, 1).offset(0, -5).z(kBubbleZ), kPace,
                       act::sequence(act::scaleTo(0.2f * kPace, 0.1f), whitenPortrait()));
}

// A child of the card, so it follows the card's moves. It waits 0.5 s and then climbs a fifth of
// the card's height in 2.1 s, 2.6 s in all, without kPace.
void EffectImage::runSupportAction(const std::string& value) {
    auto* rise = act::spawn(act::moveBy(kSupportRiseSeconds, getContentSize().at(0, 0.2f)),
                            act::scaleTo(kSupportRiseSeconds, 1.2f));
    addText(this, tr("item186") + value, {"green_1", 26}, at(this, 0.5f, 0.9f).z(kTopZ))
        ->runAction(act::sequence(act::delay(0.5f), rise, endEffect()));
}

// Hits

void EffectImage::runPoisonColorAction() {
    // The portrait child must exist by now. The green lasts until the flash started below ends
    // after 0.42 s, or until another effect whitens the portrait earlier.
    if (isBoss()) return;
    getChildByTag(kPortraitTag)->setColor(kPoisoned);
    runMagicColorAction();
}

void EffectImage::runXZAttackAction() {
    runMagicColorAction();
    showParticle("xzpgsj.plist");
}

// Only the animation waits for the delay; the flash comes at once.
void EffectImage::runMagicAttackAction(float delay) {
    runMagicColorAction();
    playAnimate("battle_mofagongji", delay);
}

// The delay reaches the two animations, those of the sword and of the default. The flash and the
// particles of the gun and the scholar start at once.
void EffectImage::runPhysicAttackAction(float delay) {
    runPhysicColorAction();
    switch (m_occ) {
        case OCC_SWORD: runJSAttackAction(delay); break;
        case OCC_GUN: runQSAttackAction(); break;
        case OCC_SCHOLAR: showParticle("xzpgsj.plist"); break;
        default: runHZAttackAction(delay); break;
    }
}

void EffectImage::runPhysicCritAction() {
    runPhysicColorAction();
    playAnimate("battle_zhuiji", 0);
}

// The jolt runs on the root under one tag, so several critical hits in one blow restart a single
// shake instead of adding up.
void EffectImage::runMagicCritAction() {
    runMagicColorAction();
    shakeOnce(getRoot(), kFieldShakeSeconds, kFieldShakeTag);
}

// The stunt is the attacker's, but the effect plays from this card, and sidePath picks the picture
// by this card's side. Nobody waits for it, hence the empty callback.
void EffectImage::runSkillAnima(const std::string& stunt) {
    runSkillColorAction();
    const Json::Value& look = json::at(tables().battle(), stunt);
    playByKind(json::asInt(look, "SJtype"), json::at(look, "SJpath"), {});
}

// What else befalls a fighter

void EffectImage::runBackAttackAction(BattleSide side) {
    playSequence(battle::counterAnimation(side == SIDE_ENEMY));
}

// A negative loss is a gain, so the animation appears on the card that drew health and not on one
// that lost it.
void EffectImage::runSuckBloodAttackAction(int loss) {
    if (loss < 0) playSequence("buff_xixue");
}

void EffectImage::runThreatenAction(BattleSide side) {
    playSequence(side == SIDE_ENEMY ? "buff_kongjuyou" : "buff_kongjuzuo");
}

void EffectImage::runImmuneAction(BattleSide side) {
    playSequence(side == SIDE_ENEMY ? "buff_mianyiyou" : "buff_mianyizuo");
}

// The dodge is given the frame the portrait shows at this moment, so the portrait child must
// exist.
void EffectImage::runJinkAttackAction(Vec2 offset) {
    const auto* portrait = static_cast<Sprite*>(getChildByTag(kPortraitTag));
    battle::runDodge(this, offset, kPace, portrait->getDisplayFrame());
}

void EffectImage::runChangeBloodAttackAction() {
    getChildByTag(kHpBarTag)->runAction(act::blink(0.2f * kPace, 3));
}

// Without a report the middle step is null, and the code relies on act::sequence passing over it.
// The event goes out before the holder is removed.
void EffectImage::showDeckAction(const std::string& name, bool report) {
    auto* announce = report ? act::call(this, [] { fireEvent(GBE_DECK_ACTION_DONE); }) : nullptr;
    addHolder()->runAction(act::sequence(animations().getAnimate(name), announce, act::removeSelf()));
}

// Two actions side by side. The fade sets the time: after 0.5 s endEffect takes the card itself
// off its parent, and from then on launchAtTargets drops it as a target.
void EffectImage::runDieAction() {
    runAction(act::shuffleTiles(2, kDeathTiles, kDeathTiles, 2));
    runAction(act::sequence(act::fadeOut(kDeathSeconds), endEffect()));
}
