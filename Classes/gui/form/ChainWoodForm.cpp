/*
 * Completes the chained board with a close button and title, then hands their placing to a layer
 * that fits the frame's corners.
 */
#include "Classes/gui/form/ChainWoodForm.h"

#include "Classes/gui/Screen.h"

namespace {

struct ChainWoodFormLayer : ChainWoodForm::Layer {
    void layout() override { placeFrameCorners(*this, kChainMargins); }
};

}  // namespace

bool ChainWoodForm::init() {
    ChainForm::init();
    addExitAndTitle();
    // Hidden until setTitleImg() supplies a picture and shows it.
    m_titleImg->setVisible(false);
    layOut<ChainWoodFormLayer>(this);
    return true;
}

void ChainWoodForm::onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) {
    arg.handled = true;
    ChainForm::onExitBtnClicked(sender, arg);
}
