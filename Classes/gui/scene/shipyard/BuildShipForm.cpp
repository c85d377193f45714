/*
 * Lets the player pick a ship type and then goes on to naming the ship. init builds the board and
 * the price, onCreate fills the list and selects the first row, and clicks move the selection.
 * Both ways out hand ExitWithAction a method that disposes this form and opens the next one: the
 * name form with the chosen type, or the shipyard.
 */
#include "Classes/gui/scene/shipyard/BuildShipForm.h"

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Records.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/shipyard/ShipListItem.h"
#include "Classes/gui/widget/SilverBar.h"
#include "tarsex/tarsex_gui/controls/FontText.h"

namespace {

constexpr char kBackground[] = "datas/picture/ui/back_image/scene/scene_chuanwu.jpg";
constexpr Size kBoardSize{894, 480};
constexpr int kChainLength = 60;
constexpr int kChainInset = 30;
constexpr Size kListSize{852, 340};
constexpr float kSilverGap = 75;
constexpr float kTitleTop = 17;
constexpr Vec2 kAmountPlace{380, 35};
constexpr float kCoinGap = 110;
constexpr Size kCoinSize{36, 36};
constexpr float kCostGap = 30;
constexpr Vec2 kNextPlace{780, 38};
constexpr float kFirstRowX = 110;
constexpr float kRowPitch = 210;
constexpr char kRowPicture[] = "shipyard_weijihuoxinkuang.png";
constexpr char kSelectedRowPicture[] = "shipyard_xinzhanshikuang.png";

int buildCost() {
    return thePlayer().currentDock().m_iBuildShipCost;
}

}  // namespace

BuildShipForm::BuildShipForm(gui::Root* root) : ChainWoodForm(root, kBoardSize, kChainLength, kChainInset) {}

bool BuildShipForm::init() {
    if (!ChainWoodForm::init()) return false;
    static_cast<FrameParts&>(m_parts) = frameParts();
    m_parts.backImage = addImage(this, kBackground, unplaced().z(-1));
    setTitleImg("shipyard_zaochuan.png");
    // The frame parts were copied before the title was set, so the title pointer has to be taken
    // again here.
    m_parts.titleImg = m_titleImg;
    const Size board = m_board->getContentSize();
    const Size title = m_titleImg->getContentSize();
    auto* silver = add<gui::SilverBar>(m_board);
    place(silver, at(title.width + kSilverGap + silver->getContentSize().width / 2,
                     board.height - kTitleTop - title.height / 2));
    m_listPanel = addPanel(m_board, "all_di1_", kCornerEdgeAndCentre, kListSize,
                           at(static_cast<int>(board.width / 2), static_cast<int>(board.height / 2 - 2)));
    addImage(m_board, "shipyard_jine.png", at(kAmountPlace));
    // The coin stands 110 right of the label, at x 490, and the price text starts 30 further on,
    // at 520.
    m_parts.coinIcon = addImage(m_board, "all_yinbi.png", at(kAmountPlace).offset(kCoinGap, 0));
    m_parts.coinIcon->stretchTo(kCoinSize);
    const int cost = buildCost();
    // Set once: the check on the next step reads the price again.
    const char* style = thePlayer().queryInt("coin") >= cost ? "green_1" : "red_1";
    m_parts.costText = addText(m_board, std::to_string(cost), style,
                               at(kAmountPlace).offset(kCoinGap + kCostGap, 0).anchor(kLeft));
    m_parts.nextBtn = addButton(m_board, "shipyard_xiayibu.png", at(kNextPlace), this,
                                &BuildShipForm::onNextStepBtnClicked);
    return true;
}

void BuildShipForm::onCreate() {
    int i = 0;
    for (const std::string& key : records::memberNames(tables().shipType())) {
        // The array has four slots and the rows stand at x 110, 320, 530 and 740; a fifth would
        // land at 950, outside the 852 wide panel.
        if (i == kMostTypes) break;
        auto* row = createInst<ShipListItem>(getRoot(), kRowPicture, tables().shipType()[key]);
        attach(m_listPanel, row, at(kFirstRowX + kRowPitch * i, static_cast<int>(kListSize.height / 2)));
        row->bindEvtClick(this, &BuildShipForm::onShipItemClicked);
        m_shipItems[i++] = row;
    }
    // Takes the same path as a click. With an empty table the first slot is null and nothing is
    // selected.
    if (m_shipItems[0]) onShipItemClicked(m_shipItems[0], {});
}

void BuildShipForm::onShipItemClicked(BaseObject* sender, const vek::EventArg&) {
    // The old row is reset before the new one is marked, so clicking the selected row again leaves
    // it marked.
    if (m_selectedItem) m_selectedItem->setPicture(kRowPicture);
    m_selectedItem = static_cast<ShipListItem*>(sender);
    m_selectedItem->setPicture(kSelectedRowPicture);
}

void BuildShipForm::onNextStepBtnClicked() {
    // Silver equal to the price is enough: at a price of 500, 500 passes and 499 gets the tip.
    if (buildCost() > thePlayer().queryInt("coin")) return gui::showTipID("ship07");
    // NextStep reads the selection without a test of its own, so it relies on this one.
    if (m_selectedItem) ExitWithAction({this, &BuildShipForm::NextStep});
}

void BuildShipForm::NextStep() {
    // Copied out before dispose, because the row belongs to the form that is going away.
    const int type = m_selectedItem->type();
    dispose();
    ui().showShipNameForm(type);
}

void BuildShipForm::onExitBtnClicked(BaseObject*, const vek::EventArg&) {
    ExitWithAction({this, &BuildShipForm::Exit});
}

void BuildShipForm::Exit() {
    dispose();
    ui().showShipyardForm();
}
