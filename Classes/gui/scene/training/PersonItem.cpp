/*
 * Fills a training card from a teammate's record and answers the base card's questions about that
 * teammate's training. setItem() stores the id, and the other methods look the teammate up by it
 * each time, so no pointer is held between calls. TraineeCard runs the countdown and calls
 * catchUp() and endTraining() at its start and end.
 */
#include "Classes/gui/scene/training/PersonItem.h"

#include "Classes/entity/BattleArray.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/training/PersonBtn.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

constexpr Vec2 kEffect{140, 155};
constexpr float kStateAfterIcon = 60;
/// Keeps the mark clear of the page's edge, where the next page begins.
constexpr float kStateMarkMargin = 10;

Team& team() {
    return thePlayer().currentTeam();
}

}  // namespace

// The portrait must exist before setItem() runs, since that writes the id into it and initPos()
// scales it. The mark starts hidden, and setItem() shows it only for a teammate whose "ranks" is
// 1.
bool PersonItem::init() {
    if (!TraineeCard::init()) return false;
    m_pPortraitBtn = add<gui::PersonBtn>(this, unplaced().z(0), "npc_gun_1.png");
    buildCard(this, 10);
    m_pStateImg = addImage(this, "team_xiuxizhong.png", unplaced().z(3).hidden());
    return true;
}

Teammate* PersonItem::teammate() const {
    return team().getTeamateByID(m_id);
}

void PersonItem::setItem(const std::string& pID) {
    m_id = pID;
    m_pPortraitBtn->m_personID = pID;
    if (Teammate* shown = teammate()) {
        if (shown->queryInt("ranks") == 1) {
            const bool fights = thePlayer().m_battleArray->isInFormation(pID);
            m_pStateImg->setPicture(fights ? "team_chuzhan.png" : "team_xiuxizhong.png");
            m_pStateImg->setVisible(true);
        }
        const std::string colour = qualityColour(shown->queryStr("quality"));
        showInfo(shown->queryStr("img"), shown->queryInt("level"), shown->queryStr("name"),
                 Adventurer::getOccImgPath(shown->queryInt("occ"), true), shown->queryInt("exp"),
                 shown->queryInt("maxExp"));
        m_pLevelText->setKey(colour);
        m_pNameText->setKey(colour);
        showAttributes({shown->queryStr("hp"), shown->queryStr("str"), shown->queryStr("def"),
                        shown->queryStr("fValue")},
                       colour);
        m_level = shown->queryInt("level");
        m_exp = shown->queryInt("exp");
        m_trainState = shown->m_inTraining ? 1 : 0;
    }
    // The order matters: placeStateMark() reads the icon's position, which initPos() sets from the
    // widths of the new texts.
    initPos();
    placeStateMark();
}

/// Beside the occupation icon while that stays within the card; after a long name the next card begins
/// there, so the mark then stands on the card's right edge, just above the line.
void PersonItem::placeStateMark() {
    const Size mark = m_pStateImg->getContentSize();
    float x = m_pIconImg->getPositionX() + kStateAfterIcon;
    float y = m_pIconImg->getPositionY();
    // The mark is centred on x, so half its width counts. One 60 wide may stand at 240 at most,
    // which is 280 less the margin of 10 and the half width of 30.
    if (x + mark.width / 2 > kSize.width - kStateMarkMargin) {
        x = kSize.width - kStateMarkMargin - mark.width / 2;
        y += (m_pNameText->getContentSize().height + mark.height) / 2;
    }
    place(m_pStateImg, at(x, y));
}

void PersonItem::playTrainedEffect() {
    auto* effect = add<gui::Widget>(this, at(kEffect).z(2));
    // The sparkle is skipped when there is no such animation; otherwise the widget hides itself
    // after one run.
    if (engine::IntervalAction* sparkle = animations().getAnimate("training")) {
        effect->runAction(act::sequence(sparkle, act::hide()));
    }
}

Trainee* PersonItem::trainee() const {
    return teammate();
}

bool PersonItem::isTraining() const {
    const Teammate* shown = teammate();
    return shown && shown->m_inTraining;
}

// Unchecked on purpose of its caller: checkTraining() calls it only after isTraining() has found
// the teammate.
void PersonItem::catchUp() {
    teammate()->setTrainingTime(team().m_trainingInfoTime);
}

// The flag is cleared here, so the next checkTraining() hides the countdown.
void PersonItem::endTraining() {
    team().reduceTrainingUseCount();
    teammate()->setLeaveTime(0);
    teammate()->m_inTraining = false;
}

void PersonItem::onUpSpeedBtnClicked() {
    ui().showAccelForm(m_id);
}
