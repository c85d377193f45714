// The world map: a checkpoint for each stage, and the ways to the elite missions and the tasks.
#pragma once

#include <vector>

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/LayoutAdapter.h"
#include "Classes/gui/TutorialGuide.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class CheckPoint;

class WorldForm : public gui::Form, public KeepsTipsClear {
public:
    struct Parts {
        Widget* map;
        Widget* titleFrame;
        Widget* exitBtn;
    };
    using Layer = LayoutAdapter<Parts>;
    using Form::Form;

    bool init() override;
    void layout(Layer& layer) const { layer.fit(m_parts); }
    void onCreate() override { markCurrentStage(); }
    void onActive(void* data) override;

    engine::Rect tipsStandAbove() const override { return {}; }
    /// Left of the buttons at the window's right edge, the way home, the tasks and the elite missions.
    engine::Rect tipsStandIn() const override;
    /// The islands' names.
    std::vector<engine::Rect> namesShown() const override;

private:
    void buildTitle();
    void buildButtons();
    void initCheckPoints();
    /// Opens the stages that have been reached and puts the marker on `markedStage`, unless a lesson's hand
    /// shows the way.
    void updateCheckPoints(int markedStage);
    void markCurrentStage();

    void onCheckPointClick(int stage);
    void onEliteClick();
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onNewbieTask();
    void tellInlandStory();
    void pointAtLessonStage();

    Parts m_parts{};
    Widget* m_taskBtn = nullptr;
    Widget* m_eliteBtn = nullptr;
    Widget* m_taskHalo = nullptr;
    Widget* m_eliteHalo = nullptr;
    std::vector<CheckPoint*> m_checkPoints;
    int m_markedStage = 0;
    TutorialGuide m_guide;
};
