// The end of a land battle, and where each kind of battle leads.
#include "Classes/entity/Arena.h"
#include "Classes/entity/TaskList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/battle/BattleExit.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/scene/MissionZone/battle/BattleForm.h"
#include "tarsex/tarsex_gui/forms/AlertDialogManager.h"

namespace {

constexpr float kResultDelay = 0.14f;
constexpr float kArenaWonDelay = 0.5f;
constexpr float kArenaLostDelay = 1;

/// The tutorial's battle that the player is meant to lose.
constexpr int kStepFirstDefeat = 110;
/// The sections of the story after a mission: its first victory, the victory of the tutorial's rematch, and
/// the defeat that the tutorial plans before it, which has lines of its own.
constexpr int kVictorySection = 0;
constexpr int kRematchVictorySection = 1;
constexpr int kPlannedDefeatSection = 2;

// Needs both the tutorial step and its quest in the task list; the step alone is not enough.
bool isFirstDefeatLesson() {
    return tutorial::isAt(kStepFirstDefeat) && thePlayer().m_taskList->getTask("quest_yd_05");
}

// Fills the two placeholders of a tip; with one argument *tag2* becomes empty.
FontStyleMap tags(const std::string& first, const std::string& second = {}) {
    return {{"*tag1*", {first, ""}}, {"*tag2*", {second, ""}}};
}

void leaveWithTip(const std::string& messageID) {
    desktop().popRoot();
    gui::showTipID(messageID);
}

void onWinDevilDialogEnd() {
    gui::showTipID("demonlord8");
    desktop().popRoot();
}

}  // namespace

// Only one wave is played, so the end of the wave is the end of the battle.
void BattleForm::onFightTimesEnd() {
    fireEvent(GBE_FIGHT_END);
}

// Clears the field, whether the steps ran out, the player skipped them or cutShort gave up. The
// listeners go first, so that a late report from a card cannot start another step.
void BattleForm::onFightEnd() {
    unlisten(GBE_FIGHTER_ATTACK_END, &BattleForm::underAttack);
    unlisten(GBE_FIGHTER_UNDER_ATTACK_END, &BattleForm::underAttackEnd);
    unlisten(GBE_FIGHT_TIMES_END, &BattleForm::onFightTimesEnd);
    unlisten(GBE_FIGHT_END, &BattleForm::onFightEnd);
    // Cancels waits such as the idle step's; it has to come before the delayToDo below, which
    // would otherwise be cancelled too.
    stopAllActions();
    m_ownLayer->removeAllChildren();
    m_enemyLayer->removeAllChildren();
    m_skipButton->removeFromParent();
    m_header->removeFromParent();
    // The map is emptied before the cards leave the screen, so from here on findFighter finds none
    // of them.
    for (const auto& [id, card] : std::exchange(m_fighters, {})) card->removeFromParent();
    delayToDo(kResultDelay, &BattleForm::nextForm);
}

void BattleForm::onDirectEndClicked(BaseObject*, const vek::EventArg& arg) {
    if (m_skipButton->disabled) return gui::showTipID("checkpoint18");
    arg.handled = true;
    onFightEnd();
}

void BattleForm::nextForm() {
    // With neither steps nor a "win" in the reply there is no outcome to show, so the player
    // leaves at once instead of being told of a defeat.
    if (steps().empty() && !json::has(reply(), "win")) {
        battle::leave();
        AlertDialogManager::instance()->free();
        return;
    }
    const bool won = m_record->win == 1;
    switch (m_type) {
        case BATTLE_TYPE_KELTRA:
            if (won) {
                ui().showKeltraWinForm(reply());
            } else {
                ui().showKeltraLoseForm(reply());
            }
            break;
        case BATTLE_TYPE_SEA_TREASURE:
        case BATTLE_TYPE_ROB: showRobResult(won); break;
        case BATTLE_TYPE_MISSION: showMissionResult(won); break;
        case BATTLE_TYPE_ARENA: showArenaResult(won); break;
        case BATTLE_TYPE_DEMON_LORD:
            if (won) {
                DialogForm::play(getRoot(), "A_TZDMWover", 0, {this, onWinDevilDialogEnd});
            } else {
                leaveWithTip("demonlord6");
            }
            break;
        case BATTLE_TYPE_BANDIT: showBanditResult(won); break;
        case BATTLE_TYPE_SEA_BOSS: showSeaBossResult(won); break;
        case BATTLE_TYPE_SEA_MONSTER: break;
    }
}

// With trReward in the reply of a won battle, the treasure form takes the place of the usual win
// form.
void BattleForm::showRobResult(bool won) {
    if (!won) {
        ui().showRobLoseForm(reply());
    } else if (!json::has(reply(), "trReward")) {
        ui().showRobWinForm(reply());
    } else {
        desktop().popRoot();
        ui().showTreasureCompleteForm(json::asString(reply(), "tsBean", "resID"),
                                      json::at(reply(), "trReward"));
    }
}

void BattleForm::showMissionResult(bool won) {
    if (won && isMissionPassed()) {
        ui().showWinForm(m_record.get());
    } else if (won || isFirstDefeatLesson()) {
        // At step 110 a victory plays section 1 and the planned defeat section 2; a first victory
        // anywhere else plays section 0.
        const int section = !won                               ? kPlannedDefeatSection
                            : tutorial::isAt(kStepFirstDefeat) ? kRematchVictorySection
                                                               : kVictorySection;
        DialogForm::play(getRoot(), m_record->missionID + "over", section,
                         {this, &BattleForm::onWinDialogEnd});
    } else {
        ui().showLoseForm(m_record.get());
    }
}

// Follows both the story of a victory and that of the planned defeat. While the lesson is on,
// popToRoot takes the player out with no result form.
void BattleForm::onWinDialogEnd() {
    if (isFirstDefeatLesson()) {
        dispose();
        desktop().popToRoot();
    } else {
        ui().showWinForm(m_record.get());
    }
}

// Rank and prestige fill different places: at a new rank of 12 with 30 prestige, "pk1" gets 12 and
// 30, while the other tips get 30 as *tag1*.
void BattleForm::showArenaResult(bool won) {
    const Arena& arena = *thePlayer().m_arena;
    const std::string prestige = std::to_string(m_record->earnPrestige);
    if (won && arena.m_rankChanged) {
        gui::showTipID("pk1", tags(std::to_string(arena.m_rank), prestige));
    } else {
        gui::showTipID(won ? "pk6" : "pk2", tags(prestige));
    }
    delayToDo(won ? kArenaWonDelay : kArenaLostDelay, &BattleForm::popThisRoot);
}

void BattleForm::showBanditResult(bool won) {
    // A victory without a kill is treated like a defeat here. A kill without items gets a tip of
    // its own rather than an empty reward form.
    if (!won || json::asInt(reply(), "killCount") == 0) {
        leaveWithTip("demonlord13");
    } else if (json::size(reply(), "itemRewardList") > 0) {
        ui().showRewardForm(reply());
    } else {
        leaveWithTip("demonlord14");
    }
}

void BattleForm::showSeaBossResult(bool won) {
    gui::showTipID(won ? "ocean56" : "ocean57",
                   tags(json::asString(reply(), "oName"), std::to_string(m_record->earnPrestige)));
    battle::leave();
}

void BattleForm::popThisRoot() {
    desktop().popRoot();
}
