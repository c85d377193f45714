/*
 * Draws one skill of a teammate as a selectable card: the skill with its level on the upper line,
 * the scroll it needs with the count held on the lower. The form keeps two of these, one per
 * skill, and fills both through setSkillItem. A tap marks the card and then fires the click, and
 * the form's handler unmarks the other card.
 */
#include "Classes/gui/scene/skill/SkillItem.h"

#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

constexpr char kUnselected[] = "skill_weixuanzhong.png";
constexpr char kSelected[] = "skill_xuanzhong.png";

constexpr int kFontSize = 22;
constexpr Size kFrameSize{289, 34};
constexpr float kTitleX = 60;
constexpr float kFrameX = 260;
constexpr float kSkillLineY = 93;
constexpr float kReelLineY = 34;
constexpr float kFrameTextInset = 10;
constexpr float kCountGap = 5;
/// The title is centred in the room left of the skill's frame, with a margin on both sides. Even on two
/// lines a long occupation ("Shipwright") needs more and shrinks.
constexpr float kTitleMargin = 4;
// The title is centred on kTitleX, so the room on its right side counts twice. The frame's left
// edge is at 260 - 144.5 = 115.5, which leaves 115.5 - 60 - 4 = 51.5 to a side and 103 in all.
constexpr float kTitleWidth = 2 * (kFrameX - kFrameSize.width / 2 - kTitleX - kTitleMargin);
constexpr float kFrameTextWidth = kFrameSize.width - 2 * kFrameTextInset;

}  // namespace

bool SkillItem::init() {
    ClickableWidget::init();
    setOpacity(0);
    m_backImg = addImage(this, kUnselected, unplaced());
    // The card takes its size from the picture, and only then can the picture be centred in it;
    // hence it is created unplaced.
    setContentSize(m_backImg->getContentSize());
    place(m_backImg, centreOf(this));

    m_skillTitleText = addText(m_backImg, "", {"cyan_1", kFontSize}, at(kTitleX, kSkillLineY));
    auto* skillFrame = addPanel(m_backImg, "all_kuang_", kAllPieces, kFrameSize, at(kFrameX, kSkillLineY));
    m_skillText = addText(skillFrame, "", {"white_1", kFontSize},
                          at(kFrameTextInset, kFrameSize.height / 2).anchor(kLeft));
    m_reelTitleText = addText(m_backImg, tr("item15"), {"cyan_1", kFontSize}, at(kTitleX, kReelLineY));
    auto* reelFrame = addPanel(m_backImg, "all_kuang_", kAllPieces, kFrameSize, at(kFrameX, kReelLineY));
    m_reelNameText = addText(reelFrame, "", {"white_1", kFontSize},
                             at(kFrameTextInset, kFrameSize.height / 2).anchor(kLeft));
    // A child of the name text, so its position is relative to the name and it moves along with
    // it.
    m_reelCountText = addText(m_reelNameText, "", {"red_1", kFontSize}, unplaced().anchor(kLeft));
    return true;
}

bool SkillItem::onTouchEnded(engine::Touch* touch) {
    Widget::onTouchEnded(touch);
    bool handled = false;
    // The exchange ends the press whether or not the finger is still on the card. A click needs
    // both a press that was pending and a release inside.
    if (std::exchange(m_bPressed, false) && isHit(touch)) {
        setTouched(true);
        handled = fireClick(touch);
    }
    if (!handled) releaseCapture();
    return true;
}

// Fills the card from the teammate's current record and the bag, so it has to be called again
// after an advance or a purchase. An unknown id leaves the card as it was.
void SkillItem::setSkillItem(const std::string& pID, bool fighting) {
    const Teammate* teammate = thePlayer().currentTeam().getTeamateByID(pID);
    if (!teammate) return;
    const std::string reel = teammate->getSkillReel(fighting);
    const int held = thePlayer().m_kitbag->getGoodsItemCount(reel);
    const std::string highest = tr("item86") + std::to_string(teammate->getSkillLevelMax(fighting));

    // The occupation's name and "Skill" on one line are too wide for the room left of the frame.
    if (fighting) {
        m_skillTitleText->setText(Adventurer::getOcc(teammate->queryInt("occ")) + "\n" + tr("item13"));
        m_skillText->setText(teammate->getSkillBuffStr() + " (" + tr("item86") + teammate->queryStr("stL") +
                             "/" + highest + ")");
    } else {
        m_skillTitleText->setText(Adventurer::getSubOcc(teammate->queryInt("subOcc")) + "\n" + tr("item13"));
        m_skillText->setText(teammate->getSubSkillStr() + " (" + tr("item86") + teammate->queryStr("aStL") +
                             "/" + highest + ")");
    }
    shrinkToFit(m_skillTitleText, kTitleWidth);
    shrinkToFit(m_skillText, kFrameTextWidth);

    m_reelNameText->setText(json::asString(tables().item(), reel, "name"));
    m_reelNameText->setKey(qualityColour(json::asString(tables().item(), reel, "quality")));
    m_reelCountText->setText("(" + std::to_string(held) + "/" +
                             std::to_string(teammate->getSkillReelNum(fighting)) + ")");
    m_reelCountText->setKey(teammate->isReelCountSatisfied(fighting) ? "green_1" : "red_1");
    // Placed on every fill, since the name's width changes with the scroll: a name 120 wide puts
    // the count at 125.
    place(m_reelCountText,
          at(m_reelNameText->getWidth() + kCountGap, m_reelNameText->getHeight() / 2).anchor(kLeft));
}

// Changes this card alone. Keeping just one of the two marked is up to the form, which reads the
// mark back to tell which skill was chosen.
void SkillItem::setTouched(bool touched) {
    m_touched = touched;
    m_backImg->setPicture(touched ? kSelected : kUnselected);
}
