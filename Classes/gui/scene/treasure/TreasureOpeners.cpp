// The openers of the treasure screens, and where their widgets go.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/treasure/RobForm.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

namespace {

struct RobFormLayer : RobForm::Layer {
    void layout() override {
        TitleRow row(*this);
        row.append(titleText, 20);
        row.append(powerBar, 20);
        row.append(robTimesLabel, 20);
        row.append(robTimesBar, 10);
        place(addBtn, at(robTimesBar->boundingBox().maxX(), row.y()));
        place(pieceBar, at(board, 0.5f, 1).offset(0, -145));
        place(pieceView, at(board, 0.5f, 1).offset(0, -145));
        place(preyPanel, at(board, 0.5f, 1).offset(0, -432));
    }
};

}  // namespace

RobForm* UIFactory::showRobForm(const std::string& treasureID) {
    RobForm* form = layOut<RobFormLayer>(openForm<RobForm>(treasureID));
    if (form) form->sendFind();
    return form;
}
