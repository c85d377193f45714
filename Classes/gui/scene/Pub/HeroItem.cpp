/*
 * Shows one hero of the list, found by its key both in the hero table and in the shown team.
 * setItem decides the head, the name and the state button, setClick switches between the two frame
 * looks, and runNewHeroAction adds or removes the circling sparks. The last one looks the hero up
 * by resID, so setItem has to come before it. The item binds no click handlers itself, which is
 * left to the form that owns it.
 */
#include "Classes/gui/scene/Pub/HeroItem.h"

#include <algorithm>

#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShownHarbour.h"
#include "Classes/gui/scene/Pub/PubChecks.h"
#include "engine/scene/ParticleSystem.h"

namespace {

constexpr char kParticle[] = "datas/particle/other_hero.plist";
constexpr int kParticleZ = 9;
/// A selected frame is larger, and what it holds moves by this much.
constexpr Vec2 kSelectedShift{8, 9};
constexpr Vec2 kParticleStart{27, 43};
constexpr float kParticleLap = 95;
constexpr float kParticleLegSeconds = 0.5f;

// The frame's place is in the item, while head and name are children of the frame button and are
// placed inside it.
struct FrameLook {
    const char* picture;
    Vec2 frame;
    Vec2 head;
    Vec2 name;
};

/// Names stand inside the frame's 150 wide inner edge, with a margin on either side.
constexpr int kNameSize = 22;
constexpr float kNameWidth = 134;

// Between the two looks the head goes from (75, 89) to (83, 98) and the name from (75, 17) to (83,
// 26), both by kSelectedShift. A change to these places has to keep that shift in step, or the
// sparks slip against the head.
constexpr FrameLook kNormalLook{"recruit_yxbdi.png", {80, 214}, {75, 89}, {75, 17}};
constexpr FrameLook kSelectedLook{"recruit_yxbdixuanzhong.png", {80, 222}, {83, 98}, {83, 26}};

/// The team whose heroes the list shows: the visited friend's during a visit.
const Team& team() {
    return shownTeam();
}

}  // namespace

bool HeroItem::init() {
    if (!Widget::init()) return false;
    setOpacity(0);
    setContentSize(kSize);
    frameBtn = addButton(this, kNormalLook.picture, at(kNormalLook.frame).anchor(kTop).z(1));
    headImage = addImage(frameBtn, "npc_gun_1.png", at(kNormalLook.head).z(0));
    nameText = addText(frameBtn, "", {"white_3", kNameSize}, at(kNormalLook.name).z(0));
    stateBtn = addButton(this, "recruit_guidui.png", at(80, 0).anchor(kBottom).z(0));
    return true;
}

void HeroItem::setItem(const std::string& kind) {
    resID = kind;
    const Json::Value& hero = json::at(tables().playerNormal(), resID);
    nameText->setText(json::asString(hero, "name"));
    // The scale only ever shrinks: a name 200 wide gets 134 / 200 = 0.67, one 100 wide stays at 1.
    // The lower bound of 1 on the width keeps an empty name from dividing by zero.
    nameText->setScale(std::min(1.0f, kNameWidth / std::max(nameText->getWidth(), 1.0f)));
    nameText->setKey(json::asString(tables().quality(), pub::heroQualityKey(resID), "color1"));
    // Off until proven otherwise, since setItem also runs again on an item whose button was
    // clickable before. Just an owned hero outside the team's rank 1, with no visit going on,
    // turns it on again below.
    stateBtn->clickTarget = false;

    const Teammate* owned = team().getTeamateByResID(resID);
    if (!owned) {
        headImage->setPicture("recruit_wztx.png");
        stateBtn->setPicture("recruit_daijiaru.png");
        return;
    }
    headImage->setPicture(json::asString(hero, "headImg"));
    if (owned->queryInt("ranks") == 1) return stateBtn->setPicture("recruit_yicanzhan.png");
    const bool interacting = thePlayer().m_openInteractModel;
    stateBtn->clickTarget = !interacting;
    stateBtn->setPicture(interacting ? "recruit_yizhaomu.png" : "recruit_guidui.png");
}

void HeroItem::setClick(bool click) {
    // The sparks are somewhere on their lap, so the shift is added to where they are now. It
    // applies only when the selection really changes, because a second setClick(true) would
    // otherwise push them off by another (8, 9).
    if (newHeroParticle && click != selected) {
        newHeroParticle->setPosition(newHeroParticle->getPosition() +
                                     (selected ? -kSelectedShift : kSelectedShift));
    }
    selected = click;
    const FrameLook& look = click ? kSelectedLook : kNormalLook;
    frameBtn->setPicture(look.picture);
    place(frameBtn, at(look.frame));
    place(headImage, at(look.head));
    place(nameText, at(look.name));
}

void HeroItem::dropParticle() {
    if (newHeroParticle) newHeroParticle->removeFromParent();
    newHeroParticle = nullptr;
}

void HeroItem::runNewHeroAction() {
    if (thePlayer().m_openInteractModel) return;
    const Teammate* owned = team().getTeamateByResID(resID);
    // Old sparks go before the hero is checked, so a repeated call cannot stack two sets, and a
    // call after m_isSuper was cleared simply puts them out.
    dropParticle();
    if (!owned || !owned->m_isSuper) return;

    auto* particle = engine::create<engine::ParticleSystem>(kParticle);
    particle->setPositionType(engine::ParticleSystem::PositionType::Relative);
    frameBtn->addChild(particle, kParticleZ);
    particle->setPosition(selected ? kParticleStart + kSelectedShift : kParticleStart);
    // The four legs add up to zero, so each lap of two seconds ends where it began and the sparks
    // do not drift.
    particle->runAction(
        act::repeatForever(act::sequence(act::moveBy(kParticleLegSeconds, {0, kParticleLap}),
                                         act::moveBy(kParticleLegSeconds, {kParticleLap, 0}),
                                         act::moveBy(kParticleLegSeconds, {0, -kParticleLap}),
                                         act::moveBy(kParticleLegSeconds, {-kParticleLap, 0}))));
    newHeroParticle = particle;
}
