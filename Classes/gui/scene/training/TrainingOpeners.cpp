// The openers of the training ground, its acceleration and the sea trials.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/training/AccelForm.h"
#include "Classes/gui/scene/training/ShipTrainingForm.h"
#include "Classes/gui/scene/training/TrainingForm.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

namespace {

/// Both grounds: the slot counter, the money and the switch along the title, the cards under it.
struct TrainingGroundLayer : TrainingGround::Layer {
    static constexpr int kLabelSize = 24;
    static constexpr float kPagesFromTop = 206;
    static constexpr float kStripFromTop = 369;
    static constexpr float kNextArrowFromRight = 35;
    static constexpr float kPrevArrowFromLeft = 43;

    void layout() override {
        slotLabel->setFontSize(kLabelSize);
        // The row runs from left to right, and the number given to append() is the gap before the
        // widget.
        TitleRow row(*this);
        row.append(slotLabel, 20);
        row.append(slotCountBack, 10);
        place(extendBtn, at(row.x(), row.y()));
        // The extend button is placed at the row's position without being appended, so the gap for
        // the money bar has to make room for it: with a button 40 wide it is 45 + 20 = 65.
        row.append(moneyBar, 45 + extendBtn->getWidth() / 2);
        // Null for a ground that keeps the default makeSwitchBtn(), as the training ground does.
        if (switchBtn) row.append(switchBtn, 40);

        const Size size = board->getContentSize();
        // Heights count from the bottom, so the distance from the top is subtracted: a board 600
        // high puts the pages at 394.
        const float pagesY = size.height - kPagesFromTop;
        place(pageView, at(size.width / 2, pagesY));
        place(nextArrow, at(size.width - kNextArrowFromRight, pagesY));
        place(prevArrow, at(kPrevArrowFromLeft, pagesY));
        place(strip, at(size.width / 2, size.height - kStripFromTop));
    }
};

}  // namespace

TrainingForm* UIFactory::showTrainingForm() {
    return openLaidOut<TrainingGroundLayer, TrainingForm>();
}

ShipTrainingForm* UIFactory::showShipTrainingForm() {
    return openLaidOut<TrainingGroundLayer, ShipTrainingForm>();
}

AccelForm* UIFactory::showAccelForm(const std::string& teammateID) {
    return openForm<AccelForm>(teammateID);
}
