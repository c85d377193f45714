/*
 * Stacks four rows on one panel and gives each the teammate's id: the first three offer an item,
 * the last gold. The rows send the requests themselves; the form reacts to two events, refreshing
 * the rows after a partial cut and closing once the training is complete.
 */
#include "Classes/gui/scene/training/AccelForm.h"

#include "Classes/GBEventArg.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/training/AccelItem.h"
#include "Classes/gui/widget/GoldBar.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

constexpr Size kBoardSize{618, 578};
constexpr int kChainLength = 40;
constexpr int kChainInset = 60;
constexpr Size kPanelSize{576, 490};
/// From the lowest row up; the last is gold.
constexpr const char* kHourglasses[] = {"SL3", "SL2", "SL1"};
constexpr float kFirstRowY = 5;

}  // namespace

AccelForm::AccelForm(gui::Root* root, std::string teammateID)
    : ChainWoodForm(root, kBoardSize, kChainLength, kChainInset), m_teammateID(std::move(teammateID)) {}

bool AccelForm::init() {
    if (!ChainWoodForm::init()) return false;
    setTitleImg("training_jiasuxuanze.png");
    auto* panel =
        addPanel(m_board, "all_di1_", gui::kCornerEdgeAndCentre, kPanelSize, at(m_board, 0.5f, 0.46f));
    add<gui::GoldBar>(m_board, at(m_board, 0.5f, 0.94f));
    // Rows are 120 high and anchored at the bottom, so they start at 5, 125, 245 and 365 and end
    // at 485, within the panel's 490.
    for (int i = 0; i < std::ssize(m_items); ++i) {
        m_items[i] = add<AccelItem>(
            panel, at(kPanelSize.width / 2, kFirstRowY + i * AccelItem::kSize.height).anchor(gui::kBottom));
    }
    for (int i = 0; i < std::ssize(kHourglasses); ++i) m_items[i]->setItem(kHourglasses[i], m_teammateID);
    m_items.back()->setMoney(m_teammateID);

    listen(GBE_TRAINING_ACCELERATED, &AccelForm::onAccelCB);
    listen(GBE_TRAINING_ACCEL_COMPLETE, &AccelForm::onAccelCompleteCB);
    return true;
}

void AccelForm::onAccelCB(const GBEventArg& arg) {
    if (json::asBool(arg.json(), "isComplete")) return onAccelCompleteCB();
    for (AccelItem* item : m_items) item->refresh();
}

void AccelForm::onAccelCompleteCB() {
    // Touch is switched off before the closing action starts; Exit runs as that action's callback.
    m_bTouchEnabled = false;
    ExitWithAction({this, &AccelForm::Exit});
}
