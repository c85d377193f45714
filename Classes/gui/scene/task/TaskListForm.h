// The player's story, branch and bounty tasks as a tree, with the details of the chosen one beside it.
#pragma once

#include <vector>

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/WoodForm.h"

class FontText;
class TaskChildItem;
class TaskDetailsItem;
class TaskParentItem;

namespace gui {
class ScrollTreeView;
}

class TaskListForm : public WoodForm, public KeepsTipsClear {
public:
    struct Parts : FrameParts {
        Widget* bottomPanel = nullptr;
        Widget* leftPanel = nullptr;
        gui::ScrollTreeView* tree = nullptr;
        TaskDetailsItem* details = nullptr;
        Widget* caption = nullptr;
        Widget* counterPlate = nullptr;
        FontText* counter = nullptr;
        Widget* bountyBtn = nullptr;
    };
    using Layer = LayoutAdapter<Parts>;
    using WoodForm::WoodForm;

    bool init() override;
    void layout(Layer& layer) const { layer.fit(m_parts); }

    void onActive(void* data) override;
    void entry() override;
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) override;
    /// The tips of a claim, of the reward and of the next task, stand low in the tree's column: the
    /// details beside it fill the board's height, and the player reads them and taps their buttons next.
    /// Where the rows fill the column, the tips stand beside it in a band of the details that leaves those
    /// readable, over a heading, and the older tip goes where the band holds only one.
    engine::Rect tipsStandAbove() const override { return {}; }
    engine::Rect tipsStandIn() const override;
    std::vector<engine::Rect> namesShown() const override;

private:
    void buildWidgets();
    void buildGroups();

    std::vector<TaskChildItem*> entriesOf(int group) const;
    /// These give a task's id, or an empty text.
    std::string firstTask(int group) const;
    std::string firstTaskOfAll() const;
    std::string checkCompleteTask(int group) const;
    /// The first finished task of all the groups, whose reward waits.
    std::string firstFinishedTask() const;
    std::string firstChoice() const;

    /// Makes the entries anew from the player's tasks.
    void onUpdateList();
    /// The same after a task has gone: the first one of the group that was open is chosen.
    void refillList();
    /// Opens the group of the chosen task and brings the marks and the counter up to date.
    void refresh();
    void refreshGroup(int group);
    void showChoice();

    void onParentBtnClicked(int group);
    void onChildBtnClicked(TaskChildItem* entry);
    void onComeBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onGetRewardBtnClicked();
    void onGetRewardCB();
    void onGiveUpCB();
    void onRewardBtnClicked(BaseObject* sender, const vek::EventArg& arg);

    void guideAfterReward();
    /// The tutorial's next pointer after a reward, once no pop-up that the reward brought stands above the
    /// list.
    void guideOnceUncovered();
    /// The bubble on the reward at the task's end step, once nothing covers the list.
    void guideAtEntry();
    bool isCovered() const;
    /// While the tutorial's overlay stands over the list, the choice stays on the task that it guides to.
    bool isHeldByLesson() const;

    Parts m_parts{};
    std::vector<TaskParentItem*> m_headers;
    std::string m_selectedID;
    TutorialGuide m_guide;
    // Set once the board slides away: a pointer lifted now would stay behind, out of the window, when it
    // goes.
    bool m_isLeaving = false;
    /// Set once the board has slid in: a pointer lifted from it on the way would stay where it was lifted.
    bool m_hasArrived = false;
};
