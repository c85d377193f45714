// Replays a land battle that the server has fought, step by step, and leads on to its result.
#pragma once

#include <map>
#include <memory>

#include "Classes/gui/FormDeclarations.h"
#include "Classes/gui/scene/MissionZone/battle/Fighter.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class DialogForm;
class DropIcon;
class ReadyForm;

/// The cards and their effects lie on the screen itself, above this form. Only the record's first wave plays.
class BattleForm : public gui::Form {
public:
    /// A record that is not parsed yet is filled from GBE_BATTLE_INFO_RECEIVED.
    BattleForm(gui::Root* root, std::unique_ptr<BattleInfo> record, BATTLE_TYPE type);
    ~BattleForm() override;

    bool init() override;
    void onActive(void* data) override;

    /// The animation of a reply's "retState"; empty for none.
    static std::string getDeckAction(int retState);

private:
    const Json::Value& reply() const { return m_record->reply; }
    const Json::Value& missionConfig() const;
    bool isMissionPassed() const;
    bool followsSeaBattle() const;
    void delayToDo(float seconds, void (BattleForm::*member)());

    // The opening and the field (BattleForm.cpp)
    std::string backgroundPath() const;
    void showDropPreview();
    void onGetBattleInfo(const Json::Value& battleReply);
    void onBattleInfoFailed(const std::string& command);
    void onStart();
    void showRobDialog();
    void deleteDialog();
    void onDialogEnd();
    void readyAnima();
    void replay();
    void startFight();
    void buildHeader();
    void showEncouragement();
    Widget* addSideLayer(BattleSide side);
    Widget* layerOf(BattleSide side) const { return side == SIDE_OWN ? m_ownLayer : m_enemyLayer; }
    void initFighters();
    void addFighter(const FighterPosInfo& place, BattleSide side);
    std::string portraitOf(const std::string& resID, BattleSide side) const;
    bool showDeckAction();
    void continueDeckBattle() { Fight(); }
    void support();

    // The steps (BattleFormSteps.cpp)
    const std::vector<RoundInfo>& steps() const { return m_record->roundWaves[kPlayedWave]; }
    const RoundInfo& step() const { return steps()[m_stepIndex]; }
    Fighter* findFighter(const std::string& id) const;
    std::vector<Fighter*> fightersOf(BattleSide side) const;
    void Fight();
    void updateFighters();
    void clearFallen();
    void Attack();
    void underAttack(Fighter* card);
    void underAttackEnd();
    bool isCrossAttack(const Fighter& attacker) const;
    void runMagicCrossAction(BattleSide side, const std::string& file);
    void endWave();
    void runAway(Fighter* card);
    void runEscapeAnima(engine::Vec2 point);
    void drop(engine::Vec2 point);
    void onFieldTouched(BaseObject* sender, const gui::UIEventTouchArg& arg);
    void cutShort(const std::string& fault);

    // The end (BattleFormResult.cpp)
    void onFightTimesEnd();
    void onFightEnd();
    void onDirectEndClicked(BaseObject* sender, const vek::EventArg& arg);
    void nextForm();
    void showRobResult(bool won);
    void showMissionResult(bool won);
    void showArenaResult(bool won);
    void showBanditResult(bool won);
    void showSeaBossResult(bool won);
    void onWinDialogEnd();
    void popThisRoot();

    static constexpr int kPlayedWave = 0;
    static constexpr int kBeforeFirstStep = -1;

    std::unique_ptr<BattleInfo> m_record;
    BATTLE_TYPE m_type;
    std::vector<std::string> m_animationFiles;
    bool m_started = false;
    int m_stepIndex = kBeforeFirstStep;
    int m_hitCount = 0;  ///< Targets of this step whose hit has been shown.
    int m_dropCount = 0;

    Widget* m_ownLayer = nullptr;
    Widget* m_enemyLayer = nullptr;
    engine::Watch<Widget> m_header;
    engine::Watch<Widget> m_skipButton;
    engine::Watch<ReadyForm> m_readyForm;
    engine::Watch<DialogForm> m_dialog;
    std::map<std::string, engine::Ptr<Fighter>> m_fighters;  ///< Those on the field, by id.
    std::vector<engine::Watch<DropIcon>> m_drops;
};
