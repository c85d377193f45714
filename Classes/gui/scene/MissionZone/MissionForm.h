// The missions of one stage, ten to a page, from which a battle or a sweep is started.
#pragma once

#include <json/forwards.h>

#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/WoodForm.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"

class BattleInfo;
class FontText;
class MissionItem;

namespace gui {
class PageView;
}

class MissionForm : public WoodForm {
public:
    struct Parts : FrameParts {
        Widget* formationBtn;
        Widget* teamBtn;
        Widget* powerBar;
        Widget* pageView;
    };
    using Layer = LayoutAdapter<Parts>;
    using WoodForm::WoodForm;

    bool init() override;
    void layout(Layer& layer) const;

    /// Shows a stage on the page of its mission `index`, but nothing beyond the player's progress.
    void setItems(int stage, int index);
    void showTipImg(int row, const std::string& text);

    void entry() override;
    void onActive(void* data) override;
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) override;

private:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 2;
    static constexpr int kNoRow = -1;

    void buildList();
    void listenToProgress();
    MissionItem* makeRow(const Json::Value& mission);
    /// Null outside the list.
    MissionItem* rowAt(int index) const;
    void showPageOf(int index);
    void markTarget();

    void onStarChanged();
    void onNewMission();
    void onStageComplete();
    void onAllComplete();
    void onTaskUpdate();

    // MissionFormStart.cpp
    void onMissionItemClick(MissionItem* row);
    void startBattle();
    void onBattleWin();
    void onMissionItemSweepClick(MissionItem* row);

    // MissionFormElite.cpp
    void buildEliteRow();
    void showRefreshesLeft();
    void showDrops(const Json::Value& mission);
    void onNewEliteMission();
    void onRefreshElite();
    void onRefreshBtnClicked();
    void onConfirmRefresh(MBCLICK_TYPE button);

    // MissionFormTutorial.cpp
    void onNewbieTask();
    MissionItem* turnToCurrentMission();
    void pointAtCurrentMission();
    void placeFinger();
    /// Where a mission lesson leaves the list to the player: a hand on its mission, and home once it is won.
    void guideToLessonMission(bool afterBattle = false);
    void placeFingerOn(const std::string& mission);

    Widget* m_formationBtn = nullptr;
    Widget* m_teamBtn = nullptr;
    Widget* m_powerBar = nullptr;
    gui::PageView* m_pageView = nullptr;
    FontText* m_eliteCountLbl = nullptr;  ///< Only on the elite stage.

    MissionItem* m_clickedRow = nullptr;
    engine::Watch<BattleInfo> m_battle;  ///< The battle's own form owns it.
    int m_tipRow = kNoRow;
    int m_stage = -1;  ///< shown
    TutorialGuide m_guide;
};
