// The openers of the task list and the bounty board.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/task/RewardTaskForm.h"
#include "Classes/gui/scene/task/TaskDetailsItem.h"
#include "Classes/gui/scene/task/TaskListForm.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"

namespace {

struct TaskListFormLayer : TaskListForm::Layer {
    void layout() override {
        place(bottomPanel, at(board, 0.5f, 0).offset(0, 300));
        place(leftPanel, at(142, 301));
        // The tree is a child of the left panel and the counter one of its plate, so both go along
        // when those are moved.
        place(tree, centreOf(leftPanel));
        place(details, at(606, 298));

        TitleRow row(*this);
        row.append(caption, 20);
        row.append(counterPlate, 10);
        place(counter, centreOf(counterPlate));
        // The height is the middle of the exit button: with its lower edge at 500 and a height of
        // 60, the bounty button goes to 530.
        place(bountyBtn, at(500, exitBtn->boundingBox().minY() + exitBtn->getHeight() / 2));
    }
};

}  // namespace

TaskListForm* UIFactory::showTaskListForm() {
    // A list that is already held is given back as it is, without a second one being laid out.
    if (TaskListForm* held = heldForm<TaskListForm>()) return held;
    return openLaidOut<TaskListFormLayer, TaskListForm>();
}

RewardTaskForm* UIFactory::createRewardTaskForm() {
    return openForm<RewardTaskForm>();
}
