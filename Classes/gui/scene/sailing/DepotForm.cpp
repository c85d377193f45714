/*
 * Runs a supply form with one row for power and one for energy. A click on a row checks what
 * remains and whether the stock is full, then asks for the price; a yes leads to `supply`.
 * `m_askedRow` carries the chosen row from the click to the answer and on to the refresh.
 */
#include "Classes/gui/scene/sailing/DepotForm.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/sailing/DepotItem.h"
#include "Classes/gui/scene/sailing/DepotKind.h"

namespace {

constexpr Size kBoardSize{490, 348};
constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideEase = 0.2f;
constexpr float kSlideMargin = 70;

}  // namespace

void DepotForm::CentredLayer::layout() {
    place(board, onScreenY(0, 0, ALIGN_CENTER));
    place(title, at(board, 0.5f, 1).offset(0, -48));
    place(exitBtn, at(board, 1, 1).offset(-20, -20));
    place(powerRow, at(board, 0.5f, 0).offset(0, 208));
    place(energyRow, at(board, 0.5f, 0).offset(0, 88));
}

bool DepotForm::init() {
    if (!Form::init()) return false;
    m_parts.board = addPanel(this, "all_di0_", kAllPieces, kBoardSize, unplaced().z(1));
    m_parts.title = addImage(m_parts.board, "main_bujizhan.png", unplaced().z(2));
    m_parts.exitBtn =
        addButton(m_parts.board, "all_guanbianniu.png", unplaced().z(2), this, &DepotForm::onExitBtnClicked);
    m_parts.powerRow = addRow(DepotKind::kPower);
    // Starts as the energy row so that `onRefreshNum` has a valid row even if the event comes
    // before any click.
    m_askedRow = m_parts.energyRow = addRow(DepotKind::kEnergy);
    listen(GBE_SUPPLY_ADDED, &DepotForm::onRefreshNum);
    return true;
}

DepotItem* DepotForm::addRow(const DepotKind& kind) {
    auto* row = add<DepotItem>(m_parts.board, unplaced().z(3), kind);
    row->button()->bindEvtClick(this, [this, row] { onSupplyClicked(row); });
    return row;
}

// Shared by both slides so that they cancel out: 348 + 70 = 418 at a fit scale of 1.
float DepotForm::slideDistance() const {
    return kBoardSize.height * windowFitScale() + kSlideMargin;
}

void DepotForm::upAction() {
    m_parts.board->runAction(
        act::sequence(act::easeIn(act::moveBy(kSlideSeconds, {0, slideDistance()}), kSlideEase),
                      act::call(this, &DepotForm::Exit)));
}

void DepotForm::downAction() {
    m_parts.board->runAction(act::moveBy(kSlideSeconds, {0, -slideDistance()}));
}

void DepotForm::onExitBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    Exit();
}

void DepotForm::onSupplyClicked(DepotItem* row) {
    const DepotKind& kind = row->kind();
    // Checked before the fullness, so a player with no supplies remaining gets this tip even when
    // full.
    if (kind.remaining() <= 0) return gui::showTipID("main08");
    if (kind.amount() == kind.most()) return gui::showTipID(kind.fullMessage);
    // Set before the box opens, since `supply` takes no argument and reads the row from here.
    m_askedRow = row;
    gui::showMessageBoxID(kind.questionMessage, tag1(kind.price()),
                          AlertHandler::onYes(this, &DepotForm::supply), MT_YESNO);
}

void DepotForm::supply() {
    const DepotKind& kind = m_askedRow->kind();
    // The price is read again at the moment of the yes, and nothing is added unless `requireGold`
    // agrees.
    if (requireGold(kind.price(), "main07")) thePlayer().addSupply(kind.type);
}

void DepotForm::onRefreshNum() {
    m_askedRow->onRefreshNum();
}
