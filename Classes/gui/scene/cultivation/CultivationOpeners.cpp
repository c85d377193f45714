// The opener of the cultivation form, and where its widgets stand on the board.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/cultivation/TrainForm.h"
#include "Classes/gui/widget/CultureStoneBar.h"
#include "Classes/gui/widget/GoldBar.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"

namespace {

constexpr float kGoldBarLeft = 75;
constexpr float kTitleRowTop = 19;
constexpr float kStoneBarGap = 120;
// Measured inside the button, because TrainForm::buildButtons makes each cost text a child of its
// button.
constexpr Vec2 kCostOnButton{130, 26};

struct TrainFormLayer : TrainForm::Layer {
    void layout() override {
        place(panelBack, centreOf(board));
        // The title's top edge stands 19 below the board's, and both bars share its centre line: a
        // 500 high board and a 40 high title give 500 - 19 - 20 = 461.
        const float rowY = board->getHeight() - kTitleRowTop - titleImg->getHeight() / 2;
        place(goldBar, at(titleImg->getWidth() + kGoldBarLeft + goldBar->getWidth() / 2, rowY));
        // This reads the gold bar's box, so the gold bar must be placed first. The gap counts from
        // that bar's right edge.
        place(stoneBar, at(goldBar->boundingBox().minX() + kStoneBarGap + goldBar->getWidth(), rowY));
        place(hintIcon, at(96, 45));
        place(hintText, at(130, 45).anchor(kLeft));

        place(portraitFrame, at(150, 283));
        place(qualityImg, at(73, 365));
        place(restingImg, at(230, 370));
        place(levelText, at(50, 165).anchor(kLeft));
        place(expLabelImg, at(70, 130));
        place(expBar, at(170, 130));
        layOutWash();
    }

    void layOutWash() {
        // Cancel shares its spot with the stone wash, and accept with the gold wash. TrainForm
        // shows one pair at a time.
        place(cancelBtn, at(395, 135));
        place(trainBtn, at(395, 135));
        place(sureBtn, at(622, 135));
        place(goldTrainBtn, at(622, 135));
        place(stoneCostText, at(kCostOnButton));
        place(goldCostText, at(kCostOnButton));

        place(barFrame, at(395, 283));
        place(changeFrame, at(622, 283));
        // Rows run from the top down; the three arrays must keep the same order of attributes.
        constexpr float kRowY[] = {310, 262, 214};
        gui::Widget* bars[] = {hpBar, strBar, defBar};
        gui::Image* arrows[] = {hpArrowImg, strArrowImg, defArrowImg};
        FontText* changes[] = {hpChangeText, strChangeText, defChangeText};
        for (int row = 0; row < 3; ++row) {
            place(bars[row], at(400, kRowY[row]));
            place(arrows[row], at(662, kRowY[row]));
            place(changes[row], at(622, kRowY[row]));
        }
    }
};

}  // namespace

TrainForm* UIFactory::showTrainForm(const std::string& teammateID) {
    TrainForm* form = openLaidOut<TrainFormLayer, TrainForm>(teammateID);
    // Filled only after the layout, and not at all when no form was opened.
    if (form) form->update();
    return form;
}
