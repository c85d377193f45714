/*
 * Lays out a trainee's card and runs its training countdown; subclasses supply the portrait, the
 * data and what happens at the end. A subclass adds m_pPortraitBtn and calls buildCard() in its
 * init(), then fills the texts in setItem() and calls initPos(), which measures them.
 * checkTraining() starts or stops a timer of one second, and updateTime() ends the training
 * through endTraining() before it tells the listeners.
 */
#include "Classes/gui/scene/training/TraineeCard.h"

#include <algorithm>

#include "Classes/Formatting.h"
#include "Classes/entity/Trainee.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/training/PersonBtn.h"
#include "Classes/gui/widget/TeammateLook.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"

namespace {

constexpr float kInfoLeft = 25;
constexpr float kInfoY = 50;
constexpr float kExpY = 17;
// A portrait stands on the info lines when they lie on the card, not across its chest.
constexpr float kPortraitFoot = 66;
constexpr float kGap = 2;
constexpr float kExpBarAfterLabel = 35;
constexpr Vec2 kCountdown{35, 250};
constexpr float kAccelAfterCountdown = 40;
/// Under the card's bottom edge; the second and third card of a page start further left, so that the row
/// stays under the board.
constexpr float kAttrY = -23;
constexpr float kAttrStarts[] = {0, -40, -80};
constexpr float kGapBeforeFightValue = 5;
constexpr engine::Color3 kUnselectedTint{166, 166, 166};
constexpr int kCountdownSeconds = 1;

constexpr const char* kAttrIcons[] = {"all_xueliang.png", "all_gongji.png", "all_fangyu.png"};

}  // namespace

bool TraineeCard::init() {
    if (!Widget::init()) return false;
    setContentSize(kSize);
    return true;
}

// Widgets are made unplaced, since their places depend on texts and pictures that come later. The
// portrait is not made here. The level, name, icon and experience go on infoParent, while the
// countdown and attributes stay on the card itself.
void TraineeCard::buildCard(gui::Widget* infoParent, int infoZ) {
    m_pLevelText = addText(infoParent, "", "white_1", unplaced().anchor(kLeft).z(infoZ));
    m_pNameText = addText(infoParent, "", "white_1", unplaced().anchor(kLeft).z(infoZ));
    m_pIconImg = addImage(infoParent, "all_scholar.png", unplaced().anchor(kLeft).z(infoZ));
    m_pExpLabel = addImage(infoParent, "all_EXP.png", unplaced().anchor(kLeft).z(infoZ));
    m_pExpBar = addExpBar(infoParent, unplaced().anchor(kLeft).z(infoZ));

    m_pAccelBtn = addButton(this, "training_jiasu.png", unplaced().anchor(kLeft).z(10), this,
                            [this] { onUpSpeedBtnClicked(); });
    m_pTimeBack = addImage(this, "training_daojishidi.png", unplaced().anchor(kLeft).z(10));
    m_pTimeText = addText(m_pTimeBack, "", "white_3", centreOf(m_pTimeBack));

    for (int i = 0; i < std::ssize(kAttrIcons); ++i) {
        m_attrIcons[i] = addImage(this, kAttrIcons[i], unplaced().anchor(kLeft).z(10));
        m_attrTexts[i] = addText(this, "", "white_1", unplaced().anchor(kLeft).z(10));
    }
    m_pFValueLabel = addText(this, tr("item7"), "white_1", unplaced().anchor(kLeft).z(10));
    m_attrTexts[kFightValue] = addText(this, "", "yellow_1", unplaced().anchor(kLeft).z(10));
}

float TraineeCard::portraitFoot() const {
    return kPortraitFoot;
}

void TraineeCard::initPos() {
    // When the info lines lie on another widget, the portrait gets the card's full height.
    const bool linesOnCard = m_pLevelText->getParent() == this;
    const float foot = linesOnCard ? portraitFoot() : 0;
    // A portrait also stands under the countdown's row, which would cover a face, a crown, a hat or a mast.
    const float rowHeight =
        std::max(m_pTimeBack->getContentSize().height, m_pAccelBtn->getContentSize().height);
    const float top = linesOnCard ? kCountdown.y - rowHeight / 2 - kGap : kSize.height;
    const float height = m_pPortraitBtn->getContentSize().height;
    // Shrinks a tall picture but never enlarges a small one. With a row 40 high, top is 250 - 20 -
    // 2 = 228; above a foot of 66 that leaves 162, so a picture 324 high is scaled by 0.5 and
    // centred at 66 + 81 = 147.
    const float scale = std::min(1.0f, (top - foot) / height);
    place(m_pPortraitBtn, at(kSize.width / 2, foot + height * scale / 2).scaled(scale));
    float x = kInfoLeft;
    for (engine::Node* inLine : std::initializer_list<engine::Node*>{m_pLevelText, m_pNameText, m_pIconImg}) {
        place(inLine, at(x, kInfoY));
        // The icon may be scaled, as a ship's is, so the drawn width counts and not the content
        // width.
        x += inLine->getContentSize().width * inLine->getScale() + kGap;
    }
    place(m_pExpLabel, at(kInfoLeft, kExpY));
    place(m_pExpBar, at(m_pExpLabel->getContentSize().width + kExpBarAfterLabel, kExpY));
    place(m_pTimeBack, at(kCountdown));
    place(m_pTimeText, centreOf(m_pTimeBack));
    place(m_pAccelBtn, at(m_pTimeBack->getContentSize().width + kAccelAfterCountdown, kCountdown.y));
}

// Call it after showAttributes(), because each piece is placed by the width of those before it.
// Index 4 is the second card of its page, so its row starts at -40.
void TraineeCard::setAttrPos(int index) {
    const int column = index % 3;
    float x = column > 0 ? kAttrStarts[column] : 0;
    const std::array<engine::Node*, 8> row{m_attrIcons[kHp],  m_attrTexts[kHp],        m_attrIcons[kStr],
                                           m_attrTexts[kStr], m_attrIcons[kDef],       m_attrTexts[kDef],
                                           m_pFValueLabel,    m_attrTexts[kFightValue]};
    for (engine::Node* widget : row) {
        place(widget, at(x, kAttrY).anchor(kLeft));
        x += widget->getContentSize().width + (widget == m_attrTexts[kDef] ? kGapBeforeFightValue : kGap);
    }
}

// Changes only visibility and tint; the attribute texts keep their values while hidden.
void TraineeCard::setClick(bool selected) {
    for (gui::Image* icon : m_attrIcons) icon->setVisible(selected);
    for (FontText* text : m_attrTexts) text->setVisible(selected);
    m_pFValueLabel->setVisible(selected);
    m_pPortraitBtn->setColor(selected ? engine::kWhite : kUnselectedTint);
}

void TraineeCard::showInfo(const std::string& picture, int level, const std::string& name,
                           const std::string& icon, int exp, int maxExp) {
    m_pPortraitBtn->setPicture(picture);
    // The level, the name and the icon follow each other closely: the blanks part the words.
    m_pLevelText->setText("Lv." + std::to_string(level) + " ");
    m_pNameText->setText(name + " ");
    m_pIconImg->setPicture(icon);
    m_pExpBar->setMaxValue(maxExp);
    m_pExpBar->setValue(exp);
}

// Values come in the order of Attribute: hp, str, def, fight value. The last keeps the yellow font
// from buildCard() whatever fontKey is.
void TraineeCard::showAttributes(const std::array<std::string, 4>& values, const std::string& fontKey) {
    for (int i = 0; i < std::ssize(values); ++i) {
        m_attrTexts[i]->setText(values[i]);
        if (i != kFightValue) m_attrTexts[i]->setKey(fontKey);
    }
}

// The countdown

void TraineeCard::checkTraining() {
    // isTraining() is asked only when the trainee still exists; a missing one counts as not
    // training and stops the timer.
    const bool training = trainee() && isTraining();
    m_pAccelBtn->setVisible(training);
    m_pTimeBack->setVisible(training);
    if (!training) {
        m_counting = false;
        unschedule(&TraineeCard::updateTime);
        return;
    }
    // A countdown that already runs is left alone, so repeated calls neither take the passed time
    // off twice nor schedule a second timer.
    if (m_counting) return;
    catchUp();
    // Set before the first updateTime(), which returns at once without it. That direct call shows
    // the time without waiting a second, and ends the training right away if none is left.
    m_counting = true;
    schedule(&TraineeCard::updateTime, kCountdownSeconds);
    updateTime(0);
}

/// Ends the training once, at the first step that finds no time left, also below zero.
void TraineeCard::updateTime(float) {
    Trainee* counted = trainee();
    if (!counted || !m_counting) return;
    m_timeLeft = counted->getLeaveTime();
    if (m_timeLeft > 0) {
        m_pTimeText->setText(formatTimeInSecond(static_cast<unsigned>(m_timeLeft)));
        return;
    }
    // Counting stops before endTraining(), so the end cannot run twice. The event fires last, so
    // listeners find the slot already freed and may call checkTraining() to hide the countdown.
    m_counting = false;
    unschedule(&TraineeCard::updateTime);
    endTraining();
    m_evtTimeEnd.fire();
}
