/*
 * Shows the festival's gift bags in a row that does not scroll, with the amount recharged and the
 * days left above the bags' data from the player. A tap on a bag's button asks for it through
 * thePlayer(), and the purchase event then calls update, which builds the cells anew with their
 * new states.
 */
#include "Classes/gui/scene/daily/MidAutForm.h"

#include <ctime>

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/daily/MidAutItem.h"
#include "engine/base/Clock.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

constexpr Size kRowSize{870, 338};
constexpr float kRowOffset = -40;
constexpr float kCellGap = 50;

}  // namespace

// The handler needs the widgets from init, so the event must not come before it.
MidAutForm::MidAutForm(gui::Root* root) : WoodForm(root) {
    listen(GBE_ITEM_PURCHASED, &MidAutForm::onClickedCB);
}

bool MidAutForm::init() {
    if (!WoodForm::init()) return false;
    setTitleImg("activity_zqhdbt.png");
    m_elements = gui::loadLayout(m_board, "midAutumn");
    gui::Widget* back = m_elements.get("BottomBack");
    m_scrollView = add<gui::ScrollView>(back, centreOf(back), kRowSize.width, kRowSize.height, 1);
    m_scrollView->m_iDirection = gui::SCROLL_HORIZONTAL;
    m_scrollView->m_fOffsetX = kRowOffset;
    m_scrollView->m_fGapX = kCellGap;
    m_scrollView->m_fGapY = 0;
    // The bags stand still.
    m_scrollView->clickTarget = false;
    m_scrollView->moveReceiver = false;
    update();
    return true;
}

// Counts from the device's local date: the 10th gives 21 and the 31st gives 0. In a month of 30
// days the last day still gives 1.
int MidAutForm::getCountDay() {
    const std::time_t now = engine::Clock::wallSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return kLastDay - local.tm_mday;
}

void MidAutForm::update() {
    m_elements.get<FontText>("PayMoney")->setText(std::to_string(thePlayer().m_cumulatePayMoney));
    m_elements.get<FontText>("dayText")->setText(std::to_string(getCountDay()) + tr("item381"));
    m_scrollView->clear();
    std::vector<MidAutItem*> cells;
    for (const std::string& key : tables().midAut().getMemberNames()) {
        auto* cell = cells.emplace_back(createInst<MidAutItem>(getRoot()));
        // Copied into the handler, since the loop's list of names does not outlive update.
        cell->getButton()->bindEvtClick(this, [key] { thePlayer().getMedals(key); });
        cell->setItem(key);
    }
    if (cells.empty()) return;
    m_scrollView->setItems(cells);
    cells.back()->setEndVisible(false);
}

// A failed purchase leaves the row untouched, so no rebuild and no tip follow.
void MidAutForm::onClickedCB(bool purchased) {
    if (!purchased) return;
    gui::showTipID("quest01");
    update();
}

engine::Rect MidAutForm::tipsStandAbove() const {
    return RewardCell::firstButtonBox(*m_scrollView);
}
