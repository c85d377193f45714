/*
 * Lets the player buy silver with gold, one use at a time or as many uses as the gold pays for.
 * Prices and limits are read from the tables and the player on each call, so a new level or VIP
 * level takes effect at the next call. A click checks the limit and the gold, notes the uses made
 * so far and sends the request. The result comes back through GBE_FORTUNE_CAT, where onFortuneCat
 * compares the uses with that note, then either prices the next use or closes the form.
 */
#include "Classes/gui/scene/daily/MoneyCatForm.h"

#include <algorithm>

#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_utils/VekString.h"

namespace {

constexpr Size kPanelSize{566, 502};
constexpr Size kInnerSize{538, 470};
constexpr int kPriceSize = 24;
constexpr float kPriceRowY = 20;
constexpr int kPriceStep = 2;
/// The VIP level from which the quick use is allowed, as the tip says.
constexpr int kQuickUseVipLevel = 5;

const Json::Value& vipRow() {
    return json::at(tables().vipPower(), std::to_string(thePlayer().vipLevel()));
}

int usesAllowed() {
    return json::asInt(vipRow(), "cat");
}

int usesMade() {
    return thePlayer().queryInt("fortuneCatTimes", 0);
}

int highestPrice() {
    return json::asInt(vipRow(), "catMaxMoney");
}

int coinsOfOneUse() {
    return json::asInt(tables().catLevelAndCount(), std::to_string(thePlayer().queryInt("level")), "count");
}

}  // namespace

// The price follows the count of uses and stops rising at `highest`. With 3 uses made and a
// highest of 20, the next one (k = 1) costs 2 * 4 = 8; after 12 uses it would be 26 and is cut to
// 20.
int fortuneCatPrice(int used, int k, int highest) {
    return std::min(kPriceStep * (used + k), highest);
}

bool MoneyCatForm::init() {
    if (!Form::init()) return false;
    m_parts.panel = addPanel(this, "all_di6_", kAllPieces, kPanelSize, unplaced().z(1));
    m_parts.innerFrame = addPanel(m_parts.panel, "all_di7_", kHollowPieces, kInnerSize, unplaced().z(1));
    m_parts.closeButton =
        addButton(m_parts.panel, "login_cha.png", unplaced().z(2), this, &MoneyCatForm::onExitBtnClicked);
    m_parts.titleImage = addImage(m_parts.innerFrame, "main_zhaocaibt.png", unplaced().z(1));
    m_parts.catImage = addImage(m_parts.innerFrame, "main_maodaren.png", unplaced().z(2));

    // Adds a label to the end of the price row, so the order of the calls below is the order on
    // screen. It returns the pointer by value, which stays good when the vector grows.
    const auto label = [this](const std::string& text, const char* style) {
        return m_priceRow.emplace_back(addText(m_parts.catImage, text, {style, kPriceSize}, unplaced().z(1)));
    };
    label(tr("item376"), "white_3");
    m_costLabel = label("0", "yellow_1");
    // The words of the units end in a blank, which the comma after the price must not follow.
    m_costUnitLabel = label(" " + vek::VekString::rtrim(tr("item377")), "yellow_1");
    label(", " + tr("item378"), "white_3");
    m_coinsLabel = label("0", "green_1");
    FontText* coinsUnitLabel = label(" " + vek::VekString::rtrim(tr("item379")), "green_1");
    for (FontText* coins : {m_coinsLabel, coinsUnitLabel}) coins->setMagicType(MAGIC_NORMAL);
    // Needs the cost, unit and coins labels, so it comes after the whole row is built; it replaces
    // the "0" texts and gives the labels their places.
    setNum();

    m_parts.singleButton = addButton(m_parts.innerFrame, "main_zhaocai.png", unplaced().z(1), this,
                                     &MoneyCatForm::onGetMoneyBtnClicked);
    m_parts.quickButton = addButton(m_parts.innerFrame, "main_yijianxuyuan.png", unplaced().z(1), this,
                                    &MoneyCatForm::onGetQuickClicked);
    listen(GBE_FORTUNE_CAT, &MoneyCatForm::onFortuneCat);
    return true;
}

void MoneyCatForm::setNum() {
    m_coinText = std::to_string(coinsOfOneUse());
    m_cost = fortuneCatPrice(usesMade(), 1, highestPrice());
    m_costLabel->setText(std::to_string(m_cost));
    m_coinsLabel->setText(m_coinText);
    // The price and its unit change colour together: red when the gold does not cover one use.
    const char* style = thePlayer().queryInt("money") < m_cost ? "red_2" : "yellow_1";
    m_costLabel->setKey(style);
    m_costUnitLabel->setKey(style);
    // New numbers have new widths, so the row has to be laid out again after the texts are set.
    setShowPosition();
}

// Centres the row on the cat picture. For a picture 300 wide and labels of 200 in all, x starts at
// 50; a first label 60 wide gets its middle at 80, and the next one starts at 110.
void MoneyCatForm::setShowPosition() {
    // The labels touch; the words bring the blanks that part them from the numbers.
    float width = 0;
    for (const FontText* label : m_priceRow) width += label->getContentSize().width;
    float x = (m_parts.catImage->getContentSize().width - width) * 0.5f;
    for (FontText* label : m_priceRow) {
        const float labelWidth = label->getContentSize().width;
        place(label, at(static_cast<int>(x + labelWidth / 2), kPriceRowY));
        x += labelWidth;
    }
}

// Adds up rising prices until the next one would exceed the gold. With 3 uses made, a highest
// price of 10 and 20 gold, the prices are 8, 10 and 10: two uses fit for 18, the third would make
// 28. Returns 0, with cost and coins 0, when not even the first is paid for.
int MoneyCatForm::getCoinNum(int wanted) {
    const int gold = thePlayer().queryInt("money");
    int count = 0;
    int total = 0;
    for (int k = 1; k <= wanted; ++k) {
        const int price = fortuneCatPrice(usesMade(), k, highestPrice());
        if (total + price > gold) break;
        total += price;
        count = k;
    }
    m_cost = total;
    m_coinText = std::to_string(count * coinsOfOneUse());
    return count;
}

void MoneyCatForm::onGetMoneyBtnClicked() {
    if (usesMade() >= usesAllowed()) return;
    m_cost = fortuneCatPrice(usesMade(), 1, highestPrice());
    m_coinText = std::to_string(coinsOfOneUse());
    // Stops here when the gold falls short, so m_usesBeforeRequest is set only for a request that
    // is really sent.
    if (!requireGold(m_cost, "main12")) return;
    m_usesBeforeRequest = usesMade();
    thePlayer().fortuneCat(1);
}

void MoneyCatForm::onGetQuickClicked() {
    // The table's "faskCat" decides whether the quick use is open; kQuickUseVipLevel only fills in
    // the tip, so the two must be changed together.
    if (json::asInt(vipRow(), "faskCat") == 0) return gui::showTipID("main14", tag1(kQuickUseVipLevel));
    if (usesMade() >= usesAllowed()) return;
    // Asks for no more than the uses left today, so the loop in getCoinNum ends at the daily limit
    // even with plenty of gold.
    const int count = getCoinNum(usesAllowed() - usesMade());
    if (count == 0) return ui().offerRecharge("main12");
    m_usesBeforeRequest = usesMade();
    thePlayer().fortuneCat(count);
}

void MoneyCatForm::onFortuneCat() {
    // Only the reply to this form's request counts more uses, tells the coins and may close the form; a
    // level-up fires the same event and only re-prices.
    const bool ownReply = m_usesBeforeRequest >= 0 && usesMade() > m_usesBeforeRequest;
    if (ownReply) {
        m_usesBeforeRequest = kNoRequest;
        // The tip must come before setNum below, which overwrites m_coinText with the coins of the
        // next single use.
        gui::showTipID("main11", tag1(m_coinText));
    }
    if (!ownReply || usesMade() < usesAllowed()) return setNum();
    dispose();
}

void MoneyCatForm::onExitBtnClicked() {
    dispose();
}

// The box runs from the bottom of the single button to the top of the price, at the width of that
// button. With the bottom at 100 and the top at 260, it is 160 high.
engine::Rect MoneyCatForm::tipsStandAbove() const {
    const engine::Rect buttons = m_parts.singleButton->boundingBoxToScene();
    const float top = m_costLabel->boundingBoxToScene().maxY();
    return {buttons.minX(), buttons.minY(), buttons.size.width, top - buttons.minY()};
}
