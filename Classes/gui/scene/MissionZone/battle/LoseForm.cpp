/*
 * Builds the panel shown after a defeat and handles the two ways out of it. `init` lays out the
 * frame, the row of advice links and two buttons. One button fires GBE_BATTLE_REPLAY and disposes
 * of this form; the other pops the root from the desktop and frees the alert dialogs. A tap on the
 * form is bound to the same handler as that second button.
 */
#include "Classes/gui/scene/MissionZone/battle/LoseForm.h"

#include "Classes/entity/MissionZone.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/battle/ResultPanel.h"
#include "Classes/gui/scene/MissionZone/battle/GotoItem.h"
#include "Classes/gui/widget/Finger.h"
#include "tarsex/tarsex_gui/forms/AlertDialogManager.h"

namespace {

constexpr Size kPanelSize{715, 500};
constexpr Size kInnerSize{696, 480};
constexpr Size kLinkPanelSize{676, 372};
constexpr float kHintY = 340;
constexpr Vec2 kFirstLink{120, 170};
constexpr float kLinkPitch = 220;
constexpr Vec2 kButtonFromCorner{200, 40};

}  // namespace

bool LoseForm::init() {
    if (!Form::init()) return false;
    const auto frame = ResultPanel::addTo(this, kPanelSize, kInnerSize, "battle_lost.png");
    bindEvtTouchEnded(this, &LoseForm::onConfirmBtnClicked);
    buildLinks(frame.panel);
    addButton(frame.panel, "battle_huifang.png", at(kButtonFromCorner), this, &LoseForm::onRecordBtnClicked);
    // Mirrors the replay button: 715 - 200 puts it at x 515, as far from the right edge as the
    // other is from the left.
    addButton(frame.panel, "all_queding.png", at(kPanelSize.width - kButtonFromCorner.x, kButtonFromCorner.y),
              this, &LoseForm::onConfirmBtnClicked);
    frame.drizzle();
    showTapToContinue(this, *frame.panel);
    return true;
}

void LoseForm::buildLinks(Widget* panel) {
    auto* linkPanel =
        addPanel(panel, "all_di8_", kCornerAndCentre, kLinkPanelSize, centreOf(panel).offset(0, 10));
    addImage(linkPanel, "battle_shibaitishi.png", at(linkPanel, 0.5f, 0).offset(0, kHintY));
    // The lose point counts from 1: a value of 2 marks link 1, the formation. A value of 0 gives
    // -1, which matches no link, so no finger appears.
    const int recommended = thePlayer().m_missionZone->getLosePoint() - 1;
    for (int link = 0; link < GotoItem::LINK_COUNT; ++link) {
        // The three links stand at x 120, 340 and 560.
        const Placement centre = at(kFirstLink).offset(kLinkPitch * link, 0);
        add<GotoItem>(linkPanel, centre, static_cast<GotoItem::LinkType>(link));
        // The finger shares the link's centre, and z 1 keeps it in front.
        if (link == recommended) add<gui::Finger>(linkPanel, centre.z(1), gui::FINGER_LEFT);
    }
}

void LoseForm::onRecordBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    fireEvent(GBE_BATTLE_REPLAY);
    dispose();
}

void LoseForm::onConfirmBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    desktop().popRoot();
    AlertDialogManager::instance()->free();
}
