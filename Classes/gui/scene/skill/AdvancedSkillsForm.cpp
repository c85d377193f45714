#include "Classes/gui/scene/skill/AdvancedSkillsForm.h"

#include <algorithm>

#include "Classes/entity/TaskList.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/FeatureLevel.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/skill/AdventurerItem.h"
#include "Classes/gui/scene/skill/ScrollsItem.h"
#include "Classes/gui/scene/skill/SkillItem.h"
#include "Classes/gui/widget/GoldBar.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

constexpr char kSkillUpFile[] = "datas/picture/cartoon/skill/skillup.xml";
constexpr char kSkillUpAnimation[] = "skillUp";
/// The skill lesson: the harbour's skill button leads here, where a skill is to be raised.
constexpr int kStepRaiseSkill = 374;
constexpr char kSkillLesson[] = "quest_yd_08";

constexpr Size kInnerBgSize{944, 576};
constexpr Size kPanelBgSize{468, 554};

constexpr float kStripGapX = 8;
// Three portraits whole and the gaps round them, so that no slice of a fourth shows at an arrow.
constexpr float kPortraitWidth = 105;
constexpr int kPortraitsInView = 3;
constexpr Size kStripSize{kStripGapX + kPortraitsInView * (kPortraitWidth + kStripGapX), 144};
constexpr float kStripGapY = 18;
constexpr float kArrowFadeSeconds = 1.5f;

constexpr int kCaptionSize = 22;
constexpr float kDetailWrap = 416;
constexpr unsigned kDetailIndent = 96;
constexpr float kDetailBottomFrame = 10;
constexpr float kCostTextX = 131;
constexpr float kSkillUpHeight = 0.6f;
constexpr Size kSeparatorSize{420, 3};
/// Between the tips' column and the panel.
constexpr float kTipsOffThePanel = 4;

engine::Action* blinkForever() {
    return act::repeatForever(act::sequence(act::fadeOut(kArrowFadeSeconds), act::fadeIn(kArrowFadeSeconds)));
}

}  // namespace

AdvancedSkillsForm::~AdvancedSkillsForm() {
    animations().freeAnimations(kSkillUpFile);
    // Both tables are large, and only the screens about skills read them.
    ConfigDataCenter::instance()->purgeSkillBuff();
    ConfigDataCenter::instance()->purgeSubOcc();
}

bool AdvancedSkillsForm::init() {
    WoodForm::init();
    animations().loadAnimations(kSkillUpFile);
    setTitleImg("skill_biaoti.png");
    m_parts.innerBg = addPanel(m_board, "all_di2_", kCornerEdgeAndCentre, kInnerBgSize, unplaced());
    m_parts.panelBg = addPanel(m_board, "all_di4_", kCornerEdgeAndCentre, kPanelBgSize, unplaced());
    m_parts.formationBtn =
        addButton(m_board, "all_zhenxing.png", unplaced(), this, &AdvancedSkillsForm::onFormationBtnClicked);
    m_parts.goldBar = add<gui::GoldBar>(m_board, unplaced());
    m_parts.equipBtn =
        addButton(m_board, "all_qianghua2.png", unplaced(), this, &AdvancedSkillsForm::onEquipBtnClicked);
    buildSkillCells();
    buildStrip();
    buildPanel();
    buildAdvance();
    listen(GBE_SKILL_ADVANCED, &AdvancedSkillsForm::onAdvancedCB);
    listen(GBE_COMMAND_FAILED, &AdvancedSkillsForm::onAdvanceFailed);
    listen(GBE_ITEM_PURCHASED, &AdvancedSkillsForm::BuyItemCB);
    return true;
}

void AdvancedSkillsForm::buildSkillCells() {
    m_parts.fightSkillCell = add<SkillItem>(m_board, unplaced());
    m_parts.fightSkillCell->bindEvtClick(this, &AdvancedSkillsForm::onSkillItemClicked);
    m_parts.sailSkillCell = add<SkillItem>(m_board, unplaced());
    m_parts.sailSkillCell->bindEvtClick(this, &AdvancedSkillsForm::onSkillItemClicked);
    m_parts.fightSkillTitle = addImage(m_board, "skill_zhandou.png", unplaced());
    m_parts.sailSkillTitle = addImage(m_board, "skill_hanghai.png", unplaced());
}

void AdvancedSkillsForm::buildStrip() {
    auto* strip = m_parts.adventurerList =
        add<gui::ScrollView>(m_board, unplaced(), kStripSize.width, kStripSize.height, /*lineCount=*/1);
    strip->bindEvtOnHidePart(this, &AdvancedSkillsForm::onAdvPageMoved);
    strip->m_iDirection = gui::SCROLL_HORIZONTAL;
    strip->m_fGapX = kStripGapX;
    strip->m_fGapY = kStripGapY;

    m_parts.leftArrow = addImage(m_board, "all_sanjiaoxing.png", unplaced().hidden());
    m_parts.rightArrow = addImage(m_board, "all_sanjiaoxing.png", unplaced().rotated(180).hidden());
    m_parts.leftArrow->runAction(blinkForever());
    m_parts.rightArrow->runAction(blinkForever());
}

void AdvancedSkillsForm::buildPanel() {
    m_parts.titleFrame = addImage(m_board, "all_mingchengkuang.png", unplaced());
    m_parts.titleText = addText(m_board, tr("item15"), "white_1", unplaced());
    m_parts.levelFrame = addImage(m_board, "all_mingchengkuang.png", unplaced());
    m_parts.levelText = addText(m_board, "", "white_1", unplaced());
    buildPanelTexts();
}

void AdvancedSkillsForm::buildPanelTexts() {
    const auto caption = [this](const char* key) {
        return addText(m_board, key ? tr(key) : "", {"cyan_1", kCaptionSize}, unplaced());
    };
    const auto value = [this](const char* fontKey) {
        return addText(m_board, "", {fontKey, kCaptionSize}, unplaced());
    };
    m_parts.classCaption = caption("item21");
    m_parts.classText = value("white_1");
    m_parts.needLevelCaption = caption("item142");
    m_parts.needLevelText = value("green_1");
    m_parts.scrollNameText = value("white_1");
    m_parts.scrollCountText = value("red_1");
    m_parts.curEffectCaption = caption("item215");
    m_parts.curEffectText = value("white_1");
    m_parts.nextEffectCaption = caption("item216");
    m_parts.nextEffectText = value("green_1");
    m_parts.detailCaption = caption("item217");
    m_parts.detailText = value("white_1");
    m_parts.detailText->setFontFrame({0, 0, 0, kDetailBottomFrame});
    m_parts.detailText->setFirstEmpty(kDetailIndent);
    m_parts.detailText->setTextArea(kDetailWrap);
}

void AdvancedSkillsForm::buildAdvance() {
    m_parts.scrollsItem = add<ScrollsItem>(m_board, unplaced());
    m_scrollOccIcon = addImage(m_parts.scrollsItem, "all_canmou.png", at(19, 89).z(1));
    m_parts.scrollCaption = addText(m_board, tr("item19"), {"white_1", kCaptionSize}, unplaced());
    m_parts.advanceBtn =
        addButton(m_board, "skill_jinjie.png", unplaced(), this, &AdvancedSkillsForm::onAdvancedClicked);
    m_advanceCostText = addText(m_parts.advanceBtn, "0", {"yellow_2", kCaptionSize},
                                at(kCostTextX, m_parts.advanceBtn->getHeight() / 2).hidden());
    m_parts.separatorLine = addImage(m_board, "all_fengexian.png", unplaced());
    m_parts.separatorLine->stretchTo(kSeparatorSize);
    m_parts.maxLevelText = addText(m_board, tr("team6"), {"red_1", kCaptionSize}, unplaced());
    m_skillUpSprite = addImage(m_board, "skill_1.png", at(m_board, 0.5f, kSkillUpHeight).hidden());
}

engine::Rect AdvancedSkillsForm::tipsStandAbove() const {
    return m_parts.panelBg->boundingBoxToScene();
}

engine::Rect AdvancedSkillsForm::tipsStandIn() const {
    const engine::Rect inner = m_parts.innerBg->boundingBoxToScene();
    // Above the sailing skill's heading, which stands at the foot of the gap.
    const float bottom = std::max(m_parts.sailSkillCell->boundingBoxToScene().maxY(),
                                  m_parts.sailSkillTitle->boundingBoxToScene().maxY());
    const float top = m_parts.fightSkillCell->boundingBoxToScene().minY();
    // Short of the panel.
    const float right = m_parts.panelBg->boundingBoxToScene().minX() - kTipsOffThePanel;
    return {inner.minX(), bottom, right - inner.minX(), top - bottom};
}

void AdvancedSkillsForm::layout(Layer& layer) const {
    Parts parts = m_parts;
    static_cast<FrameParts&>(parts) = frameParts();
    layer.fit(parts);
}

void AdvancedSkillsForm::entry() {
    WoodForm::entry();
    const Player& player = thePlayer();
    if (player.getIsLimit())
        m_parts.equipBtn->setEnable(player.queryInt("level") >= featureLevel("intensify"));
    if (tutorial::isAt(kStepRaiseSkill) && !player.m_taskList->getIsTaskCompelte(kSkillLesson))
        selectTheLessonsTeammate();
    guideTheSkillLesson();
}

static bool canAdvance(const Teammate& teammate) {
    return teammate.isLevelSatisfied(true) && !teammate.isSkillLevelMax(true);
}

// The lesson's gift is the scroll of one crewman's next advance, and the strip lists the crew by level: the
// lesson shows that crewman's skill, wherever he stands in the strip, so that the scroll pays for it.
void AdvancedSkillsForm::selectTheLessonsTeammate() {
    const std::string gift = json::asString(tables().task(), kSkillLesson, "arrivalGift");
    gui::ScrollView& strip = *m_parts.adventurerList;
    for (int i = 0; i < strip.itemNum(); ++i) {
        auto* cell = strip.itemAt<AdventurerItem>(i);
        const Teammate* teammate = thePlayer().currentTeam().getTeamateByID(cell->m_itemId);
        if (!teammate || teammate->getSkillReel(true) != gift || !canAdvance(*teammate)) continue;
        if (cell->m_itemId == m_selectedPID && m_isFightSkill) return;
        m_isFightSkill = true;
        selectCell(*cell);
        // The strip shows its first cells whole; a later one is brought into view.
        if (i >= kPortraitsInView) strip.moveToItem(i);
        return;
    }
}

// The lesson asks for one advance: the hand shows Advance until it is done, and the bubble then shows the way
// out, to the task list's reward, so that the player is never left to guess.
void AdvancedSkillsForm::guideTheSkillLesson() {
    if (!tutorial::isAt(kStepRaiseSkill)) return;
    if (thePlayer().m_taskList->getIsTaskCompelte(kSkillLesson)) {
        m_guide.explain(m_exitBtn, "newbie1");
    } else if (!m_parts.advanceBtn->isEnabled()) {
        // A hand on an Advance that the shown teammate cannot take would hold the player on this screen for
        // good: the lesson then waits for a later visit, as the friends' lesson does.
        m_guide.explain(m_exitBtn, "newbieLater");
    } else {
        m_guide.point(m_parts.advanceBtn, POINT_LEFT);
    }
}

void AdvancedSkillsForm::onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) {
    m_guide.close();
    WoodForm::onExitBtnClicked(sender, arg);
}

void AdvancedSkillsForm::preferOccupation(int occupation, bool fighting) {
    m_hasPreferredOcc = 1;
    m_preferredOcc = occupation;
    m_isFightSkill = fighting;
}

// Refreshing and advancing

void AdvancedSkillsForm::update() {
    fillStrip();
    (m_isFightSkill ? m_parts.fightSkillCell : m_parts.sailSkillCell)->setTouched(true);
}

void AdvancedSkillsForm::onSkillItemClicked(BaseObject* sender, const vek::EventArg&) {
    m_parts.fightSkillCell->setTouched(false);
    m_parts.sailSkillCell->setTouched(false);
    static_cast<SkillItem*>(sender)->setTouched(true);
    setAdSkillItem(m_parts.fightSkillCell->isTouched());
}

void AdvancedSkillsForm::onAdvancedClicked(BaseObject*, const vek::EventArg&) {
    Teammate* teammate = thePlayer().currentTeam().getTeamateByID(m_selectedPID);
    if (!teammate) return;  // an empty team shows nobody to advance
    m_guide.close();
    // Scrolls that are missing are bought with gold, at the price the button shows.
    if (m_advanceCostText->isVisible() &&
        !requireGold(std::stoi(m_advanceCostText->getRawText()), "training03"))
        return;
    m_parts.advanceBtn->setEnable(false);
    m_bTouchEnabled = false;

    m_skillUpSprite->setVisible(true);
    m_skillUpSprite->stopAllActions();
    // Without its file the animation is skipped; the advance goes ahead.
    if (engine::IntervalAction* skillUp = animations().getAnimate(kSkillUpAnimation)) {
        m_skillUpSprite->runAction(
            act::sequence(skillUp, act::call({this, &AdvancedSkillsForm::onSkilUpActionEnd})));
    } else {
        onSkilUpActionEnd();
    }
    ui().m_lockType = LOCKSCREEN_NONE;
    teammate->setSkillAdvanced(m_isFightSkill);
}

void AdvancedSkillsForm::onSkilUpActionEnd() {
    m_skillUpSprite->setVisible(false);
}

// The screen is as it was before the tap, its lesson's hand too, for another try.
void AdvancedSkillsForm::onAdvanceFailed(const std::string& command) {
    if (command != Teammate::kAdvanceCommand || m_bTouchEnabled) return;
    m_parts.advanceBtn->setEnable(true);
    m_bTouchEnabled = true;
    guideTheSkillLesson();
}

void AdvancedSkillsForm::onAdvancedCB() {
    m_parts.advanceBtn->setEnable(true);
    m_bTouchEnabled = true;
    setSkillItem(m_selectedPID);
    setAdSkillItem(m_isFightSkill);
    // The advance is the lesson's task, whose count may come after this reply.
    if (tutorial::isAt(kStepRaiseSkill)) m_guide.explain(m_exitBtn, "newbie1");
}

// The skills screen buys nothing itself: it shows what a purchase elsewhere brought, and the screen that made
// the purchase tells of it.
void AdvancedSkillsForm::BuyItemCB(const GBEventArg&) {
    setSkillItem(m_selectedPID);
    setAdSkillItem(m_isFightSkill);
}

// Leaving for other screens

// A screen that does not open leaves this one where it is.

void AdvancedSkillsForm::onEquipBtnClicked(BaseObject*, const vek::EventArg& arg) {
    if (!ui().showStrengthForm()) return;
    arg.handled = true;
    dispose();
}

void AdvancedSkillsForm::onFormationBtnClicked(BaseObject*, const vek::EventArg& arg) {
    if (!ui().showFormationForm()) return;
    arg.handled = true;
    dispose();
}
