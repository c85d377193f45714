/*
 * Shows one offer as icon, name, description and a bracketed amount, and acts on its button. After
 * init(), either setItem() or setMoney() fills the row and fixes m_accelType, on which refresh(),
 * showAmount() and onBtnClicked() branch. The bracketed line is a chain of children, each placed
 * by the width of the one before it, so its texts must be set from left to right.
 */
#include "Classes/gui/scene/training/AccelItem.h"

#include <cmath>

#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

constexpr int kGoldStep = 2;
constexpr double kSecondsStep = 360;
constexpr int kTextSize = 24;
constexpr int kDescSize = 22;
// Positions are fractions of the 560 by 120 row: the icon frame stands at 67.2, 60 and the button
// at 492.8, 60.
constexpr Placement kIconFrame = at(AccelItem::kSize.width * 0.12f, AccelItem::kSize.height * 0.5f);
constexpr Placement kUseButton = at(AccelItem::kSize.width * 0.88f, AccelItem::kSize.height * 0.5f);
constexpr Placement kName =
    at(AccelItem::kSize.width * 0.24f, AccelItem::kSize.height * 0.7f).anchor(gui::kLeft);
constexpr Placement kDescUnderName = at(0, -20).anchor(gui::kLeft);
constexpr float kLabelGap = 5;
constexpr float kCloseGap = 2;

}  // namespace

// Dividing by a double keeps the fraction for ceil: 360 seconds are one step and cost 2, while 361
// give about 1.003, which rounds up to two steps and costs 4. Zero seconds cost nothing.
int AccelItem::priceOf(int secondsLeft) {
    return kGoldStep * static_cast<int>(std::ceil(secondsLeft / kSecondsStep));
}

bool AccelItem::init() {
    if (!Widget::init()) return false;
    setContentSize(kSize);
    m_pBackground = addPanel(this, "all_di3_", gui::kCornerEdgeAndCentre, kSize, centreOf(this));
    m_pIconFrame = addImage(m_pBackground, "all_landi.png", kIconFrame);
    m_pIcon = addImage(m_pIconFrame, "jinbi.png", centreOf(m_pIconFrame));
    m_pUseBtn = addButton(m_pBackground, "inventory_shiyong.png", kUseButton, this, &AccelItem::onBtnClicked);
    m_pNameText = addText(m_pBackground, "", {"yellow_1", kTextSize}, kName);
    m_pOpenText = addText(m_pNameText, "", {"white_1", kTextSize}, unplaced().anchor(gui::kLeft));
    m_pDescText = addText(m_pNameText, "", {"white_1", kDescSize}, kDescUnderName);
    return true;
}

// Looks the teammate up by id on each call instead of keeping a pointer, so callers check the
// result for null.
Teammate* AccelItem::teammate() const {
    return m_teammateID.empty() ? nullptr : thePlayer().currentTeam().getTeamateByID(m_teammateID);
}

// Opens the bracket that addAmount() closes. The name must already be set, because its width
// decides where this text starts.
void AccelItem::configure(const std::string& pID, const std::string& openKey) {
    m_teammateID = pID;
    m_pOpenText->setText("(" + tr(openKey));
    place(m_pOpenText,
          at(m_pNameText->getContentSize().width + kLabelGap, m_pNameText->getContentSize().height / 2));
}

void AccelItem::setItem(const std::string& itemID, const std::string& pID) {
    // Must be set before showAmount(), which reads it to choose the gap before the closing
    // bracket.
    m_accelType = kItem;
    m_itemID = itemID;
    const Json::Value entry = tables().item().get(itemID, {});
    m_pIcon->setPicture(json::asString(entry, "iconPath"));
    m_pNameText->setText(json::asString(entry, "name"));
    m_pDescText->setText(gui::getMessageString(tr("item456"), tag1(json::asInt(entry, "value"), "white_1")));
    configure(pID, "item458");
    addAmount(m_pOpenText, 0);
    m_itemCount = thePlayer().m_kitbag->getGoodsItemCount(itemID);
    showAmount(std::to_string(m_itemCount) + tr("item459"), m_itemCount < 1 ? "red_1" : "green_1");
    if (m_itemCount < 1) m_pUseBtn->setEnable(false);
}

void AccelItem::setMoney(const std::string& pID) {
    m_accelType = kGold;
    m_pIcon->setPicture("jinbi.png");
    m_pNameText->setText(tr("item454"));
    m_pDescText->setText(tr("item455"));
    configure(pID, "item457");
    // The coin hangs on the end of the opening text, and the price in turn hangs on the coin.
    m_pCoinImg = addImage(
        m_pOpenText, "all_xiaojinbi.png",
        at(m_pOpenText->getContentSize().width, m_pOpenText->getContentSize().height / 2).anchor(gui::kLeft));
    addAmount(m_pCoinImg, kLabelGap);
    m_price = calMoney();
    showAmount(std::to_string(m_price), "yellow_1");
}

// Creates two new texts on each call, so it belongs to the one-time filling of a row. showAmount()
// must follow, to fill in the amount and place the bracket.
void AccelItem::addAmount(gui::Widget* after, float gap) {
    const Size size = after->getContentSize();
    m_pAmountText =
        addText(after, "", {"white_1", kTextSize}, at(size.width + gap, size.height / 2).anchor(gui::kLeft));
    m_pCloseText = addText(m_pAmountText, ")", {"white_1", kTextSize}, unplaced().anchor(gui::kLeft));
}

void AccelItem::showAmount(const std::string& text, const std::string& fontKey) {
    m_pAmountText->setText(text);
    m_pAmountText->setKey(fontKey);
    const float gap = m_accelType == kGold ? kCloseGap : 0;
    place(m_pCloseText,
          at(m_pAmountText->getContentSize().width + gap, m_pAmountText->getContentSize().height / 2));
}

int AccelItem::calMoney() const {
    const Teammate* trained = teammate();
    return trained ? priceOf(trained->peekLeaveTime()) : 0;
}

void AccelItem::refresh() {
    if (m_accelType == kItem) {
        const int count = thePlayer().m_kitbag->getGoodsItemCount(m_itemID);
        if (count == m_itemCount) return;
        m_itemCount = count;
        if (count < 1) m_pUseBtn->setEnable(false);
        showAmount(std::to_string(count) + tr("item459"), count < 1 ? "red_1" : m_pAmountText->getKey());
        return;
    }
    const int price = calMoney();
    if (price == m_price) return;
    m_price = price;
    showAmount(std::to_string(price), "yellow_1");
}

void AccelItem::onBtnClicked() {
    Teammate* trained = teammate();
    if (!trained) return;
    // The time can run out while the form is open. Then no request goes out, and the event makes
    // AccelForm close.
    if (trained->peekLeaveTime() <= 0) {
        gui::showTipID("training16");
        return fireEvent(GBE_TRAINING_ACCEL_COMPLETE);
    }
    if (m_accelType == kItem) return trained->sendTrainingAccel(m_itemID);
    // The price falls as time passes, so it is worked out again at the press. It is stored before
    // the box opens because accelMB() checks the gold against m_price.
    m_price = calMoney();
    showAmount(std::to_string(m_price), "yellow_1");
    gui::showMessageBoxID("training08", tag1(m_price, "green_2"),
                          AlertHandler::onYes(this, &AccelItem::accelMB), MT_YESNO);
}

// Runs when the box is answered with yes, which may be much later, so the teammate is looked up
// again.
void AccelItem::accelMB() {
    Teammate* trained = teammate();
    if (trained && requireGold(m_price, "training10")) trained->sendTrainingAccel("");
}
