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

// The bubble stands above the card with the tip of its tail on the card as the card is drawn, past the empty
// margin round it: a tap at the tip chooses the mission.
void MissionItem::showTip(const std::string& text) {
    if (m_backBtn->getChildByTag(kTipTag)) return;
    constexpr Vec2 kDown{0, -1};
    const Rect card = m_backBtn->worldBox();
    const Vec2 top = card.origin + card.size.at(0.5f, 1);
    const Vec2 onCard = top + kDown * gui::restingDepth(*m_backBtn, top, kDown, card.size.height / 2);
    auto* bubble = add<gui::Dialog>(m_backBtn, unplaced().z(kHintZ), text);
    bubble->setTag(kTipTag);
    place(bubble, at(m_backBtn->convertToNodeSpace(onCard)).anchor(kBottom).exact());
    const Rect drawn = bubble->worldBox();
    const Vec2 foot = drawn.origin + drawn.size.at(0.5f, 0);
    const float tipAboveFoot = gui::depthToDrawn(*bubble, foot, -kDown, drawn.size.height / 2);
    place(bubble, at(m_backBtn->convertToNodeSpace(onCard + kDown * tipAboveFoot)).anchor(kBottom).exact());
    schedule(&MissionItem::showTipWhileUncovered);
    showTipWhileUncovered(0);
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
