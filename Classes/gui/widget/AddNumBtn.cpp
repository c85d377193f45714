/*
 * Shows a number of fights and sells more of them. A touch works out the price of one fight and of
 * all that can still be added, keeps both, and opens the buy form, whose two answers check the
 * gold before asking the arena. The number shown changes only through setNum.
 */
#include "Classes/gui/widget/AddNumBtn.h"

#include "Classes/entity/Arena.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/BuyForm.h"

namespace gui {
namespace {

constexpr float kButtonOverhang = 20;
constexpr float kButtonInset = 5;
// Each fight costs this much more than the one before.
constexpr int kPriceStep = 10;

Arena& arena() {
    return *thePlayer().m_arena;
}

}  // namespace

bool AddNumBtn::init() {
    Image* box = addImage(this, "all_smallcao.png", at(0, 0).anchor(kBottomLeft));
    // Wider than the box, so that the button can stick out past its right end.
    setContentSize({box->getWidth() + kButtonOverhang, box->getHeight()});
    addButton(this, "all_jiahaoanniu.png", at(this, 1, 0.5f).offset(-kButtonInset, 0).anchor(kRight), this,
              &AddNumBtn::click);
    m_countText = addText(box, "0", "white_1", centreOf(box));
    return true;
}

void AddNumBtn::setNum(int num) {
    m_countText->setText(std::to_string(num));
}

void AddNumBtn::click() {
    const int count = arena().canAddTimes();
    if (count < 1) return showTipID("pk4");

    m_onePrice = (arena().m_arenaSupTimes + 1) * kPriceStep;
    // The sum of a rising series: with 2 fights already bought and 3 to add, one costs 30 and all
    // cost 3 * 30 + 10 * 3 * 2 / 2 = 120, which is 30 + 40 + 50.
    m_allPrice = count * m_onePrice + kPriceStep * count * (count - 1) / 2;
    if (BuyForm* form = ui().showBuyForm(m_onePrice, m_allPrice)) {
        form->bindEvtBuy(this, &AddNumBtn::onBuyOne);
        form->bindEvtBuyAll(this, &AddNumBtn::onBuyAll);
    }
}

void AddNumBtn::onBuyOne() {
    if (requireGold(m_onePrice)) arena().addFightTimes(1);
}

void AddNumBtn::onBuyAll() {
    if (requireGold(m_allPrice)) arena().addFightTimes(arena().canAddTimes());
}

}  // namespace gui
