#include "Classes/gui/scene/MissionZone/MissionItem.h"

#include <algorithm>

#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/scene/MissionZone/Stages.h"
#include "Classes/gui/widget/Dialog.h"
#include "Classes/gui/widget/Drawn.h"
#include "Classes/gui/widget/Finger.h"
#include "tarsex/tarsex_gui/controls/ImageFont.h"
#include "tarsex/tarsex_gui/controls/StaticText.h"

namespace {

constexpr Size kRowSize{160, 220};
constexpr float kMiddleX = kRowSize.width / 2;
constexpr float kNameWidth = 148;
constexpr Vec2 kStarPlaces[] = {{37, 33}, {85, 33}, {133, 33}};
// A boss stands between the card's name band and its rim, where the others show their number.
constexpr Vec2 kPortraitCentre{kMiddleX, 133};
constexpr Size kPortraitRoom{150, 58};

constexpr int kFingerTag = 123;
constexpr int kTipTag = 1234;
constexpr int kHintZ = 1000;
// The wood that frames a card (content/missions/missions.art): a bubble's tip rests on it.
constexpr float kCardRim = 9;
// The sizes that the bubble may take, of its usual size, the largest first: the smallest still reads well.
constexpr float kTipSizes[] = {1, 0.9f, 0.8f, 0.7f, 0.6f};
// The share of the bubble's height that its tail's strip takes (content/common/svg/bubble.svg).
constexpr float kTipTailShare = 0.25f;

}  // namespace

bool MissionItem::init() {
    setContentSize(kRowSize);
    buildCard();
    buildSweepButton();
    setIsLocked(true);
    onMissionComp();
    listen(GBE_NEW_MISSION_OPEN, &MissionItem::onMissionComp);
    listen(GBE_NEW_ELITE_MISSION_OPEN, &MissionItem::onMissionComp);
    return true;
}

void MissionItem::buildCard() {
    m_backBtn = addButton(this, "quest_liebiao.png", at(kMiddleX, 50).anchor(kBottom).z(1), this,
                          [this] { m_clickEvent.fire(); });
    const Placement centre = centreOf(m_backBtn).z(1);
    m_nameLbl = add<gui::StaticText>(m_backBtn, centre, json::asString(m_mission, "name"), 24);
    shrinkToFit(m_nameLbl, kNameWidth);
    m_number =
        add<gui::ImageFont>(m_backBtn, centre.offset(0, 40), "quest_", json::asString(m_mission, "index"));
    for (Vec2 spot : kStarPlaces) m_stars.push_back(addImage(m_backBtn, "all_xingxing.png", at(spot).z(1)));
    m_lock = addImage(m_backBtn, "inventory_lock.png", centre.offset(0, 20).z(2));
    m_doneStamp = addImage(m_backBtn, "quest_yiwancheng.png", at(120, 150).z(100).hidden());
}

void MissionItem::buildSweepButton() {
    const char* normal = isElite() ? "quest_diaoluoanniu.png" : "quest_saodang.png";
    const char* greyed = isElite() ? "quest_diaoluo1.png" : "quest_saodang1.png";
    m_sweepBtn = add<gui::Button>(this, at(m_backBtn, 0.5f, 0).anchor(kBottom).z(1),
                                  utils::getPicture(normal), utils::getPicture(greyed));
    m_sweepBtn->bindEvtClick(this, &MissionItem::onSweepBtnClicked);
}

std::string MissionItem::missionID() const {
    return json::asString(m_mission, "resID");
}

bool MissionItem::isElite() const {
    return MissionZone::isEliteMission(missionID());
}

bool MissionItem::isBoss() const {
    return json::asBool(m_mission, "isBoss");
}

void MissionItem::setIsLocked(bool locked) {
    m_lock->setVisible(locked);
    m_nameLbl->setVisible(!locked);
    m_number->setVisible(!locked && !isBoss());
    m_backBtn->clickTarget = !locked;
}

void MissionItem::setStarNum(int stars) {
    for (int i = 0; i < std::ssize(m_stars); ++i) m_stars[i]->setVisible(i < stars);
}

void MissionItem::setDone(bool done) {
    m_doneStamp->setVisible(done);
}

void MissionItem::showFinger(bool show) {
    m_backBtn->removeChildByTag(kFingerTag);
    if (!show) return;
    add<gui::Finger>(m_backBtn, at(kMiddleX, kRowSize.height).z(kHintZ), gui::FINGER_TOP)->setTag(kFingerTag);
}

// The bubble stands above the card, or below it where the list leaves no room above, with the tip of its tail
// on the card's rim, on the wood that frames it: a tap at the tip chooses the mission, and the bubble leaves
// the card's number and name to be read. It stands whole in the list's `room` (in the window), clear of the
// other cards and of the sweep buttons, a little smaller where only that fits.
void MissionItem::showTip(const std::string& text, const Rect& room) {
    if (m_backBtn->getChildByTag(kTipTag)) return;
    auto* bubble = add<gui::Dialog>(m_backBtn, unplaced().z(kHintZ), text);
    bubble->setTag(kTipTag);
    std::vector<Rect> others;
    for (const auto& child : getParent()->getChildren()) {
        const auto* row = dynamic_cast<const MissionItem*>(child.get());
        if (!row || !row->isVisible()) continue;
        if (row != this) others.push_back(row->m_backBtn->worldBox());
        if (row->m_sweepBtn->isVisible()) others.push_back(row->m_sweepBtn->worldBox());
    }
    // The body, without the strip of the tail, which only its card lies beside.
    const auto isClear = [&](const Rect& box, bool below) {
        constexpr float kTouching = 1;
        const bool inRoom = box.minX() >= room.minX() - kTouching && box.maxX() <= room.maxX() + kTouching &&
                            box.minY() >= room.minY() - kTouching && box.maxY() <= room.maxY() + kTouching;
        const float tail = kTipTailShare * box.size.height;
        const Rect body{box.origin + Vec2{0, below ? 0 : tail}, Size{box.size.width, box.size.height - tail}};
        return inRoom && std::ranges::none_of(others, [&body](const Rect& other) {
                   const Rect both = body.intersection(other);
                   return both.size.width > kTouching && both.size.height > kTouching;
               });
    };
    // Where nothing is clear, it stands above the card at its size, as a list of one row leaves room for.
    const auto placed = [&] {
        for (const float size : kTipSizes) {
            for (const bool below : {false, true}) {
                placeTip(*bubble, below, size);
                // A bubble wider than the card at the list's edge moves in, its tail still on the card.
                const Rect box = bubble->worldBox();
                const float shift = box.minX() < room.minX()   ? room.minX() - box.minX()
                                    : box.maxX() > room.maxX() ? room.maxX() - box.maxX()
                                                               : 0;
                const Rect card = m_backBtn->worldBox();
                if (std::abs(shift) > card.size.width / 2 - kCardRim * m_backBtn->scaleYToScene()) continue;
                bubble->setPosition(bubble->getPosition() +
                                    Vec2{shift / std::max(m_backBtn->scaleXToScene(), 0.01f), 0});
                if (isClear(bubble->worldBox(), below)) return true;
            }
        }
        return false;
    };
    if (!placed()) placeTip(*bubble, false, 1);
    schedule(&MissionItem::showTipWhileUncovered);
    showTipWhileUncovered(0);
}

// The tip rests on the rim that the bubble comes from, no deeper than the card's frame: on what the card
// draws, and off its words.
void MissionItem::placeTip(gui::Dialog& bubble, bool below, float size) {
    const Vec2 inwards{0, below ? 1.0f : -1.0f};
    bubble.setTurnedOver(below);
    bubble.setScale(size);
    const Rect card = m_backBtn->worldBox();
    const Vec2 rim = card.origin + card.size.at(0.5f, below ? 0 : 1);
    const Vec2 onCard =
        rim + inwards * gui::restingDepth(*m_backBtn, rim, inwards, kCardRim * m_backBtn->scaleYToScene());
    place(&bubble, at(m_backBtn->convertToNodeSpace(onCard)).anchor(below ? kTop : kBottom).exact());
    const Rect drawn = bubble.worldBox();
    const Vec2 end = drawn.origin + drawn.size.at(0.5f, below ? 1 : 0);
    const float tipFromEnd = gui::depthToDrawn(bubble, end, -inwards, drawn.size.height / 2);
    place(&bubble, at(m_backBtn->convertToNodeSpace(onCard + inwards * tipFromEnd))
                       .anchor(below ? kTop : kBottom)
                       .exact());
}

// While the news of what a win opened, or another box over the list, has the touches, the bubble waits under
// it: a tap on the card it names cannot be made until the box has gone.
void MissionItem::showTipWhileUncovered(float) {
    if (engine::Node* tip = m_backBtn->getChildByTag(kTipTag))
        tip->setVisible(tutorial::isHolderUncovered(*this));
}

void MissionItem::removeTip() {
    m_backBtn->removeChildByTag(kTipTag);
}

void MissionItem::onMissionComp() {
    const bool isOpen = missionZone().isMissionOpened(missionID());
    if (isElite()) {
        m_sweepBtn->setEnable(isOpen);
    } else {
        m_sweepBtn->setVisible(missionZone().isMissionPassed(missionID()));
    }

    if (!isBoss() || !isOpen || m_bossPortrait) return;
    const std::string boss = json::asString(m_mission, "enemys", 0, "resID");
    m_bossPortrait =
        addImage(m_backBtn, json::asString(tables().monster(), boss, "picPath"), at(kPortraitCentre));
    const Size picture = m_bossPortrait->getContentSize();
    m_bossPortrait->setScale(
        std::min(kPortraitRoom.width / picture.width, kPortraitRoom.height / picture.height));
}

void MissionItem::onSweepBtnClicked() {
    if (!isElite() && !missionZone().canSweep()) {
        return gui::showTipID("checkpoint16", tag1(MissionZone::kSweepVipLevel));
    }
    m_sweepEvent.fire();
}
