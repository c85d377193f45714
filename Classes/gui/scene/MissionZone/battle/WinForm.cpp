#include "Classes/gui/scene/MissionZone/battle/WinForm.h"

#include <algorithm>
#include <vector>

#include "Classes/entity/BattleInfo.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/battle/BattleEffects.h"
#include "Classes/gui/scene/MissionZone/battle/WinItem.h"

namespace {

constexpr int kBarZ = 4;
constexpr float kFirstSegmentX = 24;
constexpr float kSegmentGap = 3;
constexpr Placement kScoreCaption = at(435, 30).anchor(kBottomLeft);

constexpr float kFirstStarX = 100;
constexpr float kStarGap = 5;
constexpr float kStarBelowTop = 122;
constexpr float kStarEntryScale = 3;
constexpr float kStarFlightSeconds = 0.1f;
constexpr float kStarSettleSeconds = 0.05f;
constexpr int kParticleTag = 10;

constexpr int kCellsPerRow = 3;
constexpr float kFirstCellX = 254;
constexpr float kCellPitch = 245;
constexpr float kCellRowY[] = {240, 125};
// A single row stands between the two, so that the board has no empty band.
constexpr float kSingleRowY = (kCellRowY[0] + kCellRowY[1]) / 2;
constexpr int kCellZ = 100;

constexpr float kSpinSeconds = 0.5f;
constexpr float kPauseAfterSpin = 0.3f;
constexpr float kSecondsPerPoint = 0.01f;
constexpr float kSecondsPerStar = 0.4f;
constexpr float kLingerSeconds = 1;
constexpr float kFadeSeconds = 1;

/// Frame times that add up to a number of steps on paper fall short of it by rounding.
constexpr float kStepTolerance = 1e-4f;

/// How many of `count` steps of `stepSeconds` each the time gone by holds; all of them for steps of no time.
int stepsIn(float seconds, float stepSeconds, int count) {
    if (stepSeconds <= 0) return count;
    return std::clamp(static_cast<int>(seconds / stepSeconds + kStepTolerance), 0, count);
}

}  // namespace

void WinForm::Gauge::showUpTo(int count) {
    for (; shown < std::min(count, earned); ++shown) segments[shown]->setVisible(true);
}

bool WinForm::init() {
    if (!ResultForm::init()) return false;
    m_parts.strengthLabel = addText(m_scoreBox, tr("item247"), "white_2");
    m_parts.defenceLabel = addText(m_scoreBox, tr("item248"), "white_2");
    m_parts.strengthBar = addBar(m_strength, "battle_hongtiao.png", m_record.strScore);
    m_parts.defenceBar = addBar(m_defence, "battle_lvtiao.png", m_record.defScore);
    m_parts.scoreText = addText(m_scoreBox, " ", "yellow_2");
    addText(m_scoreBox, tr("item275"), "yellow_2", kScoreCaption);
    buildStars();
    return true;
}

gui::Widget* WinForm::addBar(Gauge& gauge, const std::string& segmentPicture, int earned) {
    auto* bar = addImage(m_scoreBox, "all_mingshengkuang.png", unplaced().z(kBarZ));
    gauge.earned = std::clamp(earned, 0, kSegments);
    float x = kFirstSegmentX;
    for (Widget*& segment : gauge.segments) {
        segment = addImage(bar, segmentPicture, at(bar, 0, 0.5f).offset(x, 0).hidden());
        x += segment->getWidth() + kSegmentGap;
    }
    return bar;
}

void WinForm::buildStars() {
    Widget* panel = m_frame.panel;
    float x = kFirstStarX;
    for (Widget*& slot : m_starSlots) {
        slot = addImage(panel, "battle_hesewujiaoxing.png", at(panel, 0, 1).offset(x, -kStarBelowTop));
        x += slot->getWidth() + kStarGap;
    }
    for (Widget*& star : m_stars) star = addImage(panel, "battle_wujiaoxing.png", centreOf(panel).hidden());
}

int WinForm::earnedStars() const {
    return std::clamp(m_record.star, 1, kStars);
}

void WinForm::update() {
    m_parts.starPicture = addImage(m_scoreBox, "battle_" + std::to_string(earnedStars()) + "xing.png");
    buildCells();

    Widget* panel = m_frame.panel;
    m_panelScale = panel->getScale();
    panel->setScale(0);
    panel->runAction(act::scaleTo(kSpinSeconds, m_panelScale));
    panel->runAction(act::sequence(act::rotateBy(kSpinSeconds, 360), act::delay(kPauseAfterSpin),
                                   act::call(this, &WinForm::onShow)));
}

void WinForm::buildCells() {
    std::vector<const Teammate*> crew;
    for (const PartnerRewardInfo& reward : m_record.partnerRewardList) {
        if (const Teammate* teammate = thePlayer().currentTeam().getTeamateByID(reward.pID))
            crew.push_back(teammate);
    }
    const int count = 1 + static_cast<int>(crew.size());
    addCell(0, count)->setRoleInfo(thePlayer(), m_record.reply);
    for (int i = 0; i < std::ssize(crew); ++i) addCell(i + 1, count)->setTeammateInfo(crew[i]);
}

// Each row is centred under the score; a lone row stands in the middle of the space for two.
WinItem* WinForm::addCell(int index, int count) {
    const int row = index / kCellsPerRow;
    const int inRow = std::min(kCellsPerRow, count - row * kCellsPerRow);
    const float x = kFirstCellX + kCellPitch * ((index % kCellsPerRow) + (kCellsPerRow - inRow) / 2.0f);
    const float y = count <= kCellsPerRow ? kSingleRowY : kCellRowY[std::min(row, 1)];
    return add<WinItem>(m_frame.innerPanel, at(x, y).z(kCellZ));
}

// Counting up

void WinForm::onShow() {
    // The longer bar fills in the time that the total takes to reach the score.
    if (const int longest = std::max(m_strength.earned, m_defence.earned); longest > 0)
        m_segmentSeconds = m_record.score * kSecondsPerPoint / longest;
    schedule(&WinForm::scoreAction, kSecondsPerPoint);
    schedule(&WinForm::starAction, kSecondsPerStar);
    m_frame.sparkle();
}

void WinForm::showScore(int score) {
    m_parts.scoreText->setText(std::to_string(score) + "/100");
}

// The total and both bars keep to the time gone by: a frame longer than a point or a segment counts every
// one of them that it holds, so that the total and the bars stand together however slow the frames.
void WinForm::scoreAction(float seconds) {
    m_countingSeconds += seconds;
    for (Gauge* gauge : {&m_strength, &m_defence})
        gauge->showUpTo(stepsIn(m_countingSeconds, m_segmentSeconds, gauge->earned));
    if (m_scoreCounter > m_record.score) {
        unschedule(&WinForm::scoreAction);
        m_scoreDone = true;
        return;
    }
    m_scoreCounter = std::max(m_scoreCounter, stepsIn(m_countingSeconds, kSecondsPerPoint, m_record.score));
    showScore(m_scoreCounter++);
}

void WinForm::starAction() {
    if (m_starIndex >= earnedStars()) {
        unschedule(&WinForm::starAction);
        m_starsDone = true;
        return;
    }
    Widget* star = place(m_stars[m_starIndex], unplaced().visible(true).scaled(kStarEntryScale));
    battle::addParticles(star, "datas/particle/star.plist", centreOf(star).z(-1),
                         engine::ParticleSystem::PositionType::Relative)
        ->setTag(kParticleTag);
    star->runAction(act::spawn(act::moveTo(kStarFlightSeconds, m_starSlots[m_starIndex]->getPosition()),
                               act::sequence(act::scaleTo(kStarFlightSeconds, 1),
                                             act::delay(kStarSettleSeconds), act::call(this, showParticle))));
    ++m_starIndex;
}

void WinForm::showParticle(Node* star) {
    if (Node* particle = star->getChildByTag(kParticleTag)) particle->setVisible(true);
}

void WinForm::removeParticle(Node* star) {
    star->removeChildByTag(kParticleTag);
}

// Moving on

void WinForm::onConfirmBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    if (isAllActionEnd()) return nextForm();
    unscheduleAll();
    setAllScore();
    m_scoreDone = m_starsDone = true;

    // Ending the spin as well keeps it from starting the count over.
    Widget* panel = m_frame.panel;
    panel->stopAllActions();
    place(panel, unplaced().scaled(m_panelScale).rotated(0));
    panel->runAction(act::sequence(act::delay(kLingerSeconds), act::fadeOut(kFadeSeconds),
                                   act::call(this, &WinForm::nextForm)));
}

void WinForm::setAllScore() {
    showScore(m_record.score);
    for (Gauge* gauge : {&m_strength, &m_defence}) gauge->showUpTo(gauge->earned);
    for (int i = 0; i < earnedStars(); ++i) {
        m_stars[i]->stopAllActions();
        place(m_stars[i], at(m_starSlots[i]->getPosition()).visible(true).scaled(1));
    }
}

void WinForm::nextForm() {
    ui().showRewardForm(m_record.reply);
    dispose();
}
