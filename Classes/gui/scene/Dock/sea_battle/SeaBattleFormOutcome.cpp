// What follows the last round: the result form, the tutorial's dialogues, and the land battle or the way
// back.
#include "Classes/entity/BattleInfo.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/battle/BattleExit.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleForm.h"
#include "protocol/BattleCodes.h"

namespace {

// What a victory does to the tutorial. A dialogue comes before the result form.
struct VictoryLesson {
    int step;
    BATTLE_TYPE type;
    int nextStep;
    const char* dialogue = nullptr;
    int section = 0;
};

constexpr VictoryLesson kVictoryLessons[] = {
    {14, BATTLE_TYPE_KELTRA, 15, "quest_yd_01", 5},
    {18, BATTLE_TYPE_KELTRA, 19},
    {233, BATTLE_TYPE_KELTRA, 235},
    {244, BATTLE_TYPE_KELTRA, 245},
    {250, BATTLE_TYPE_KELTRA, 260},
    {259, BATTLE_TYPE_KELTRA, 260, "quest_yd_12", 4},
    {332, BATTLE_TYPE_SEA_TREASURE, 333},
};

constexpr int kStepRaid = 250;
constexpr int kStepBoarded = 251;
constexpr int kBoardedSection = 2;

}  // namespace

// Both ships stay on the water until the battle screen goes, or the land battle takes this form's place: the
// dialogues and plates that follow speak of them, of a foe that runs home, comes over the rail or goes down.
void SeaBattleForm::onBattleEnd() {
    m_bTouchEnabled = false;

    switch (shipWin()) {
        case SHIP_WON: return showVictory();
        case SHIP_LOST: return showDefeat();
        default: return onConfirmResult();
    }
}

void SeaBattleForm::showVictory() {
    for (const VictoryLesson& lesson : kVictoryLessons) {
        if (lesson.type != m_battleType || !tutorial::isAt(lesson.step)) continue;
        tutorial::setStep(lesson.nextStep);
        if (!lesson.dialogue) break;
        return DialogForm::play(getRoot(), lesson.dialogue, lesson.section,
                                {this, &SeaBattleForm::onDialogEnd});
    }

    if (isDuel()) {
        ui().showSeaPVPWinForm(m_battleReply);
    } else if (m_battleType == BATTLE_TYPE_SEA_TREASURE) {
        ui().showRobWinForm(m_battleReply);
    } else {
        ui().showSeaPVEWinForm(m_battleReply);
    }
}

void SeaBattleForm::showDefeat() {
    if (m_battleType == BATTLE_TYPE_SEA_MONSTER) {
        ui().showOctopusLoseForm(m_battleReply);
    } else if (!isRaid()) {
        ui().showSeaPVPLoseForm(m_battleReply);
    } else if (tutorial::isAt(kStepRaid)) {
        tutorial::setStep(kStepBoarded);
        DialogForm::play(getRoot(), "quest_yd_11", kBoardedSection, {this, &SeaBattleForm::onDialogEnd});
    } else {
        onConfirmResult();
    }
}

void SeaBattleForm::onDialogEnd() {
    if (tutorial::isAt(kStepBoarded)) return onConfirmResult();
    ui().showSeaPVEWinForm(m_battleReply);
}

void SeaBattleForm::onConfirmResult() {
    const bool boards = isDuel() || (isRaid() && shipWin() == SHIP_LOST);
    if (!boards) return battle::leave();

    auto record = std::make_unique<BattleInfo>();
    record->initValues(m_battleReply);
    ui().showBattleForm(std::move(record), m_battleType);

    getRoot()->deleteForm(this);
}
