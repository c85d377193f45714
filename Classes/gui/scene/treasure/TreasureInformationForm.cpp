/*
 * Shows the trap panel and the card of one piece and leads on to the rob screen or the sea scene.
 * init creates the widgets and records most of them in m_parts, from which the layer places those
 * left unplaced. entry and the rob button share the tutorial step, which one sets and the other
 * tests. Both ways out end in dispose, the rob one from a callback handed to ExitWithAction.
 */
#include "Classes/gui/scene/treasure/TreasureInformationForm.h"

#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/treasure/InformationItm.h"
#include "Classes/gui/scene/treasure/TrapWgt.h"
#include "Classes/gui/scene/treasure/TreasureLook.h"

namespace {

constexpr Size kBoardSize{766, 500};
constexpr int kChainLength = 100;
constexpr int kChainInset = 30;
constexpr Size kBackgroundSize{726, 376};
constexpr float kTrapPanelX = 120;

// The tutorial's way from the details to robbing.
constexpr int kStepPointAtRob = 354;
constexpr int kStepRobPointedAt = 355;
constexpr int kStepRobbing = 356;

}  // namespace

TreasureInformationForm::TreasureInformationForm(gui::Root* root, std::string treasureId)
    : ChainWoodForm(root, kBoardSize, kChainLength, kChainInset), m_treasureId(std::move(treasureId)) {}

bool TreasureInformationForm::init() {
    if (!ChainWoodForm::init()) return false;
    setTitleImg("showroom_baozangxiangqing.png");
    // Fills the frame's share and resets the members declared here to null, so it must come before
    // the assignments below.
    m_parts = {frameParts()};
    m_parts.background = addPanel(m_board, "all_di6_", kAllPieces, kBackgroundSize);
    // Placed here for good: the panel is not in m_parts, so the layer never sees it.
    add<gui::TrapWgt>(m_board, at(kTrapPanelX, kBoardSize.height / 2), m_treasureId);
    m_parts.card = add<InformationItm>(m_board, unplaced());
    m_parts.card->setItem(m_treasureId);
    m_parts.robBtn = addButton(m_board, "showroom_duobao.png", unplaced(), this,
                               &TreasureInformationForm::onRobBtnClicked);
    m_parts.outSeaBtn = addButton(m_board, "showroom_chuhai.png", unplaced(), this,
                                  &TreasureInformationForm::onOutSeaBtnClicked);
    return true;
}

void TreasureInformationForm::entry() {
    ChainWoodForm::entry();
    if (!tutorial::isAt(kStepPointAtRob)) return;
    m_guide.point(m_parts.robBtn, POINT_LEFT);
    // Moving from 354 to 355 keeps a later entry from pointing again, and tells the button's
    // handler that the guide is open.
    tutorial::setStep(kStepRobPointedAt);
}

void TreasureInformationForm::onRobBtnClicked(BaseObject*, const vek::EventArg& arg) {
    // Outside step 355 the tap still leads to robbing, but the guide and the tutorial are left
    // alone.
    if (tutorial::isAt(kStepRobPointedAt)) {
        arg.handled = true;
        m_guide.close();
        tutorial::setStep(kStepRobbing);
    }
    ExitWithAction({this, &TreasureInformationForm::onRobForm});
}

void TreasureInformationForm::onRobForm() {
    // The id belongs to this form, so it is passed on before dispose.
    ui().showRobForm(m_treasureId);
    dispose();
}

void TreasureInformationForm::onOutSeaBtnClicked(BaseObject*, const vek::EventArg& arg) {
    // A piece id that yields no set id leaves the form open and starts no voyage.
    if (TreasureList::getTreasureListId(m_treasureId).empty()) return;
    UIFactory::showSailScene(json::asString(treasure::pieceEntry(m_treasureId), "areaId"));
    arg.handled = true;
    dispose();
}
