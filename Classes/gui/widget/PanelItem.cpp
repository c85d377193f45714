/*
 * Builds the panel's texts and buttons once and reuses them for whatever is shown next. Each
 * filling starts from InitCtrlVisible(), then shows the rows, paragraphs and buttons that it
 * needs, with the lines reckoned downwards from the name by CalculatePointY(). Putting on and
 * taking off are passed to the owner as events, while selling, buying and unlocking go to the
 * warehouse or the teammate. The click handlers work on what is stored in m_item, m_buyItem and
 * m_teammate.
 */
#include "Classes/gui/widget/PanelItem.h"

#include "Classes/entity/Item.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Teammate.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"

namespace {

constexpr char kPutOnPicture[] = "team_zhuangbei.png";
constexpr char kSmithPicture[] = "team_dz.png";

constexpr float kMargin = 0.04f;
constexpr float kTitleLine = 0.9f;
constexpr float kButtonLine = 0.1f;
constexpr int kFontSize = 22;
constexpr int kValueIndent = 90;
constexpr float kTitleGap = 17;
constexpr float kRowGap = 6;
constexpr float kWrapAllowance = 30;

}  // namespace

PanelItem::PanelItem(gui::Root* root) : Widget(root) {}

// Defined here, where Item is a complete type: the header only declares it, and m_buyItem must be
// able to delete it.
PanelItem::~PanelItem() = default;

bool PanelItem::init() {
    // The picture comes first because the texts are placed by fractions of the panel's size.
    setPicture("all_fukuang.png");
    buildTexts();
    buildButtons();
    return true;
}

void PanelItem::buildTexts() {
    m_nameText = addText(this, "", {kPlain, 26}, at(this, kMargin, kTitleLine).anchor(kLeft).z(1));
    m_priceText = addText(this, "", {"yellow_1", 20}, at(this, 0.78f, kTitleLine).z(1));
    m_coinIcon = addImage(this, "all_xiaoyinbi.png", at(this, 0.92f, kTitleLine).z(3));
    for (int row = 0; row < kRows; ++row) {
        m_rows[row] = {addText(this, "0", {kPlain, kFontSize}), addText(this, "0", {kPlain, kFontSize})};
        // CalculatePointY() reads the position of m_nameText and the height of the first row's
        // name, so both must exist by now.
        const Placement start = at(getWidth() * kMargin, CalculatePointY(row)).anchor(kTopLeft).z(3);
        place(m_rows[row].name, start);
        place(m_rows[row].value, start.offset(kValueIndent, 0));
    }
    m_effectLabel = addText(this, "", {kPlain, kFontSize}, unplaced().anchor(kTopLeft).z(5));
    m_effectText = addParagraph(5);
    m_effectText->setFirstEmpty(kValueIndent);  // its label stands there
    m_desText = addParagraph(8);
}

FontText* PanelItem::addParagraph(int zOrder) {
    auto* text = addText(this, "", {kPlain, kFontSize, getWidth() + kWrapAllowance},
                         unplaced().anchor(kTopLeft).z(zOrder));
    text->setFontFrame({0, 0, 0, kRowGap});
    return text;
}

void PanelItem::buildButtons() {
    // These buttons stay without a place until showButton() gives them one, since the same button
    // can stand in different places for different items.
    const Placement waiting = unplaced().z(1).hidden();
    m_sellBtn = addButton(this, "inventory_bianmai.png", unplaced().z(1), this, &PanelItem::OnSellBtnClicked);
    m_putOnBtn = addButton(this, kPutOnPicture, waiting, this, &PanelItem::onPutOnClicked);
    m_takeOffBtn = addButton(this, "all_xiexia.png", waiting, this, &PanelItem::onTakeoffClicked);
    m_buyBtn = addButton(this, "all_goumai.png", waiting, this, &PanelItem::onBuyClicked);
    m_unlockBtn = addButton(this, "team_kaisuo.png", waiting, this, &PanelItem::onUnLockClicked);
    m_useBtn = addButton(this, "inventory_shiyong.png", waiting);
    m_advanceBtn = addButton(this, "team_jinjie1.png", waiting);
    m_smithBtn = addButton(this, kSmithPicture, waiting);
}

// The top of a row. With texts 26 high, row 0 starts 17 + 6 = 23 below the name's position and row
// 2 starts 17 + 18 + 52 = 87 below it. Only the first row's height is used, so kRows is a valid
// argument too and gives the line after the last row.
float PanelItem::CalculatePointY(int row) const {
    return m_nameText->getPositionY() - kTitleGap - (row + 1) * kRowGap - row * m_rows[0].name->getHeight();
}

std::string PanelItem::getColor(int quality) {
    constexpr std::array kKeys{"white_1", "green_1", "blue_1", "purple_1", "orange_1"};
    // Qualities count from 1 and the array from 0, so 3 gives "blue_1".
    return quality >= 1 && quality <= std::ssize(kKeys) ? kKeys[quality - 1] : "";
}

// What the fillers work with

void PanelItem::InitCtrlVisible(bool visible) {
    // Clears what the last filling left: fonts go back from green or red to plain, and the buttons
    // are hidden whatever `visible` says. The put-on button also gets its own picture back, which
    // setTeammateInfo() replaces. The smith button needs no such reset, as setPanelType() sets its
    // picture whenever it shows it.
    std::vector<FontText*> texts{m_effectLabel, m_effectText, m_desText};
    for (const Row& row : m_rows) texts.insert(texts.end(), {row.name, row.value});
    for (FontText* text : texts) {
        text->setVisible(visible);
        text->setKey(kPlain);
    }
    m_priceText->setVisible(visible);
    m_coinIcon->setVisible(visible);
    for (gui::Button* button :
         {m_buyBtn, m_takeOffBtn, m_useBtn, m_unlockBtn, m_sellBtn, m_putOnBtn, m_advanceBtn, m_smithBtn}) {
        button->setVisible(false);
    }
    m_putOnBtn->setPicture(kPutOnPicture);
}

void PanelItem::setPanelType() {
    // The place is tested before the mode, so an item in a bag gets the put-on and sell buttons
    // even in MODE_SMITH.
    if (m_spaceType == SPACE_BAG || m_spaceType == SPACE_SHIP_BAG) {
        showButton(m_putOnBtn, kRightButton);
        showButton(m_sellBtn, kLeftButton);
    } else if (m_mode == MODE_SMITH || m_mode == MODE_STRENGTHEN) {
        m_smithBtn->setPicture(m_mode == MODE_SMITH ? kSmithPicture : "all_qianghua.png");
        showButton(m_smithBtn, kRightButton);
        showButton(m_takeOffBtn, kLeftButton);
    } else {
        showButton(m_takeOffBtn, kMiddleButton);
    }
}

void PanelItem::showButton(gui::Button* button, float widthFraction) {
    place(button, at(this, widthFraction, kButtonLine).visible(true));
}

void PanelItem::showName(const std::string& name, const std::string& quality, const char* colorColumn) {
    const std::string fontKey = json::asString(tables().quality(), quality, colorColumn);
    // A quality that yields no font key falls back to the plain font.
    m_nameText->setKey(fontKey.empty() ? kPlain : fontKey);
    m_nameText->setText(name);
}

void PanelItem::showPrice(long long price) {
    m_priceText->setText(std::to_string(price));
}

void PanelItem::hidePrice() {
    m_priceText->setVisible(false);
    m_coinIcon->setVisible(false);
}

// The font of the name is left alone, so that showBonusRow() can colour it beforehand. Calling
// this again for the same row replaces its texts, which SetPropItemInfo() relies on.
void PanelItem::showRow(int row, const std::string& name, const std::string& value, const char* valueKey) {
    m_rows[row].name->setText(name);
    m_rows[row].name->setVisible(true);
    m_rows[row].value->setKey(valueKey);
    m_rows[row].value->setText(value);
    m_rows[row].value->setVisible(true);
}

void PanelItem::showBonusRow(int row, const std::string& name, const std::string& value) {
    m_rows[row].name->setKey(kBonus);
    showRow(row, name, value, kBonus);
}

// Passing kRows hides nothing, so a filler can hand over its next free row even when all are used.
void PanelItem::hideRowsFrom(int row) {
    for (; row < kRows; ++row) {
        m_rows[row].name->setVisible(false);
        m_rows[row].value->setVisible(false);
    }
}

void PanelItem::showEffect(int row, const std::string& label, const std::string& text, const char* fontKey) {
    // Both texts are put on the same point, and the empty start of m_effectText keeps them apart.
    // A row of kRows puts them under the last row.
    for (const auto& [widget, words] : {std::pair{m_effectLabel, label}, {m_effectText, text}}) {
        widget->setKey(fontKey);
        widget->setText(words);
        place(widget, at(getWidth() * kMargin, CalculatePointY(row)));
    }
}

// The description starts where the usage ends.
void PanelItem::showUsage(int row, const std::string& usage, const Json::Value& config) {
    // The usage has to be set first, because its height decides where the description goes. The
    // taller of the two texts counts: a usage 60 high beside a label 24 high moves the description
    // down by 60.
    showEffect(row, tr("item50"), usage);
    m_desText->setText(json::asString(config, "des"));
    place(m_desText,
          beside(m_effectLabel, 0, -std::max(m_effectText->getHeight(), m_effectLabel->getHeight())));
}

// For items without a usage: below the last row.
void PanelItem::showDescription(const Json::Value& config) {
    // InitCtrlVisible(true) has shown both, so they must be hidden again for an item that has no
    // usage.
    m_effectLabel->setVisible(false);
    m_effectText->setVisible(false);
    m_desText->setText(json::asString(config, "des"));
    place(m_desText, at(getWidth() * kMargin, CalculatePointY(kRows)));
}

// The buttons

void PanelItem::OnSellBtnClicked() {
    // The warehouse is told a bag and a position, not the item itself. Any place but the ship's
    // bag counts as the item bag.
    if (m_item)
        thePlayer().m_warehouse->sell(m_spaceType == SPACE_SHIP_BAG ? SHIP_BAG : ITEM_BAG,
                                      m_item->queryInt("pos"));
}

void PanelItem::onPutOnClicked() {
    // The empty braces stand for the EventArg base, which comes before `item` in the argument.
    m_evtEquipPuton.fire({{}, m_item});
}

void PanelItem::onTakeoffClicked() {
    m_evtEquipTakeoff.fire({{}, m_item});
}

void PanelItem::onBuyClicked() {
    if (!m_buyItem || !m_teammate) return;
    // Having exactly the price is enough. With less, the player gets a tip, the panel closes and
    // no purchase is sent.
    if (thePlayer().queryInt("coin") < json::asInt(*m_buyItem->m_config, "coin")) {
        gui::showTipID("shop02");
        setVisible(false);
        return;
    }
    m_teammate->buyEquipItem(m_teammate->queryStr("pID"), m_buyItem->queryStr("resID"));
}

void PanelItem::onUnLockClicked() {
    if (!m_item) return;
    Player& player = thePlayer();
    // The free cell is checked before the key, so when both are lacking the tip is about the cell.
    if (player.m_warehouse->getFreeCellCount() < 1) return gui::showTipID("inventory15");
    // The row for this box names the key that opens it and the tip to show when the player has
    // none.
    const Json::Value& lock = json::at(tables().key(), m_item->queryStr("resID"));
    if (player.m_kitbag->getGoodsItemCount(json::asString(lock, "keyID")) == 0) {
        return gui::showTipID(json::asString(lock, "noKeyText"));
    }
    player.m_warehouse->useProperty(m_item->queryInt("pos"), USE_PROPERTY_BOX);
}
