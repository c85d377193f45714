/*
 * Builds the frame and score box that a derived result form fills, so a derived `init` must call
 * this one before it uses either.
 */
#include "Classes/gui/scene/MissionZone/battle/ResultForm.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr Size kPanelSize{786, 490};
constexpr Size kInnerSize{756, 464};
constexpr Size kScoreBoxSize{734, 166};

}  // namespace

bool ResultForm::init() {
    if (!Form::init()) return false;
    m_frame = ResultPanel::addTo(this, kPanelSize, kInnerSize, "battle_win.png");
    m_scoreBox =
        addPanel(m_frame.panel, "all_di8_", kCornerAndCentre, kScoreBoxSize, at(m_frame.panel, 0.5f, 0.7f));
    // The handler is virtual, so a tap reaches the derived form's override.
    bindEvtTouchEnded(this, &ResultForm::onConfirmBtnClicked);
    showTapToContinue(this, *m_frame.panel);
    return true;
}
