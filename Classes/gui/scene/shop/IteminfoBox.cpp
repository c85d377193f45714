/*
 * Fills one reusable panel with the details of whichever item is chosen. The widgets are built
 * once; setIteminfo then undoes the two-button arrangement and picks a layout by item type, which
 * sets texts, colours, price and visible rows from the item's config. The shop state decides which
 * price field counts, so setButtonDisplay has to run before an item is shown. Because the layouts
 * share the widgets, a text, colour or hidden row stays until something sets it again. Positions
 * are worked out downwards from the name, with the description last, below the rows or the use
 * text.
 */
#include "Classes/gui/scene/shop/IteminfoBox.h"

#include "Classes/Formatting.h"
#include "Classes/GlobalData.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/Item.h"
#include "Classes/entity/ShipEquipBase.h"
#include "Classes/gui/Screen.h"

namespace {

constexpr int kNameFontSize = 24;
constexpr int kFontSize = 22;
constexpr float kRowGap = 6;
constexpr float kValueColumn = 90;
constexpr float kWrapExtra = 30;
constexpr float kTextFrameBottom = 6;
constexpr float kLeftEdge = 0.06f;
constexpr char kSilver[] = "all_xiaoyinbi.png";
constexpr char kGold[] = "all_xiaojinbi.png";
constexpr char kMerit[] = "all_xiaogongxun.png";
/// The chance of a figurehead's skill, in percent.
constexpr double kHeadSkillRate = 5;
/// Ship attributes of these kinds are whole numbers, the others hundredths of a percent.
constexpr int kLastWholeAttribute = 3;

// An item needs a config before it comes here: the pointer is dereferenced as it is.
const Json::Value& config(const Item& item) {
    return *item.m_config;
}

// The price code reads a 0 from here as "not sold for this currency" and goes on to the next
// field.
int configInt(const Item& item, const char* key) {
    return json::asInt(config(item), key);
}

// A missing key gives an empty text, so a layout can ask for an optional description or use
// without testing for it first.
std::string configStr(const Item& item, const char* key) {
    return json::has(config(item), key) ? json::asString(config(item), key) : std::string();
}

/// Souls without a count have none; other items have one.
int countOf(const Item& item, int missing = 1) {
    return json::has(item.m_json, "count") ? item.queryInt("count") : missing;
}

// The row of the quality table that the item's config names. Its color tints the item's name, and
// its level stands in for a level of their own with several kinds of goods.
const Json::Value& qualityOf(const Item& item) {
    return json::at(tables().quality(), configStr(item, "quality"));
}

}  // namespace

IteminfoBox::IteminfoBox(gui::Root* root) : Image(root, utils::getPicture("all_fukuang.png")) {
    clickTarget = false;
}

bool IteminfoBox::init() {
    if (!Image::init()) return false;
    // The size is that of the frame picture. It is kept because the layouts later place the
    // buttons and texts by fractions of it.
    m_boxWidth = getContentSize().width;
    m_boxHeight = getContentSize().height;
    const float w = m_boxWidth;
    const float h = m_boxHeight;
    m_nameText =
        addText(this, "0", {"white_1", kNameFontSize}, at(w * 0.05f, h * 0.85f).anchor(kBottomLeft).z(1));
    m_priceText = addText(this, "0", {"yellow_1", kFontSize}, at(w * 0.83f, h * 0.9f).anchor(kRight).z(2));
    m_currencyIcon = addImage(this, kSilver, at(w * 0.9f, h * 0.9f).z(2));
    for (int i = 0; i < kRows; ++i) {
        m_attrNames[i] = addText(this, "0", {"white_1", kFontSize}, unplaced().anchor(kTopLeft).z(3));
        place(m_attrNames[i], at(w * kLeftEdge, calculatePointY(i)).anchor(kTopLeft));
        m_attrValues[i] = addText(this, "0", {"white_1", kFontSize},
                                  at(w * kLeftEdge + kValueColumn, calculatePointY(i)).anchor(kTopLeft).z(4));
    }
    m_captionText = addText(this, "0", {"white_1", kFontSize}, unplaced().anchor(kTopLeft).z(5));
    m_useText = addText(this, "0", {"white_1", kFontSize}, unplaced().anchor(kTopLeft).z(6));
    m_useText->setTextArea(w + kWrapExtra);
    // placeUse puts the caption and the use text at the same point, so the first line of the use
    // text leaves kValueColumn free for the caption to stand in.
    m_useText->setFirstEmpty(static_cast<unsigned>(kValueColumn));
    m_useText->setFontFrame({0, 0, 0, kTextFrameBottom});
    m_descText = addText(this, "", {"white_1", kFontSize}, unplaced().anchor(kTopLeft).z(8));
    m_descText->setTextArea(w + kWrapExtra);
    m_descText->setFontFrame({0, 0, 0, kTextFrameBottom});
    m_actionButton = addButton(this, "all_goumai.png", at(w * 0.5f, h * 0.1f).z(3));
    // Stays hidden until displayGoodsStyle needs it. Its visibility and its clickTarget are
    // changed together, so that a button nobody sees takes no taps.
    m_buyTenButton = addButton(this, "inventory_shige.png", at(w * 0.25f, h * 0.1f).z(3).hidden());
    m_buyTenButton->clickTarget = false;
    return true;
}

// A hidden panel gives a box of width 0, which is what callers test to learn that there is nothing
// to keep clear.
engine::Rect IteminfoBox::shownBox() const {
    return isVisible() ? boundingBoxToScene() : engine::Rect{};
}

// The top of a row, counted from the bottom edge of the name. With the name at 300 and rows 26
// high, row 0 starts at 294, row 1 at 262 and row 2 at 230. A row number one past the last visible
// row is valid too: the layouts use it to find where the text under the rows begins.
float IteminfoBox::calculatePointY(int row) const {
    const float nameY = m_nameText->getPosition().y;
    // Row 0 gives the height for all rows. Before it exists the height counts as 0, which does not
    // move row 0, since its own height is multiplied by 0.
    const float rowHeight = m_attrNames[0] ? m_attrNames[0]->getContentSize().height : 0;
    return nameY - kRowGap * static_cast<float>(row + 1) - static_cast<float>(row) * rowHeight;
}

// Stores the state that the layouts read for prices and rows, but does not redraw an item already
// on show. Asking for the current state does nothing; that also holds for a first call with
// SHOP_STATE_BUY, because init has already given the button and the icon their pictures for it.
void IteminfoBox::setButtonDisplay(SHOP_STATE state) {
    if (state == m_shopState) return;
    m_shopState = state;
    switch (state) {
        case SHOP_STATE_REPURCHASE:
            m_actionButton->setPicture("inventory_gouhuizi.png");
            m_currencyIcon->setPicture(kSilver);
            break;
        case SHOP_STATE_EXCHANGE:
            m_actionButton->setPicture("inventory_duihuan.png");
            m_currencyIcon->setPicture(kMerit);
            break;
        case SHOP_STATE_BUY: m_actionButton->setPicture("all_goumai.png"); break;
    }
}

// The caller passes the type that picks the layout, while some layouts read the type again from
// the item itself, so the two have to agree. A type without a layout leaves the panel's texts as
// they were.
void IteminfoBox::setIteminfo(Item* item, int type) {
    if (!item) return;
    // Back to one centred button before any layout runs. Only the goods layout splits the space,
    // so the others need not know about the second button.
    if (m_buyTenShown) {
        m_buyTenButton->setVisible(false);
        m_buyTenButton->clickTarget = false;
        place(m_actionButton, at(m_boxWidth * 0.5f, m_boxHeight * 0.1f));
        m_buyTenShown = false;
    }
    switch (type) {
        case ITEM_TYPE_SHIP_AVATAR: return displayShipAvatarStyle(*item);
        case ITEM_TYPE_WEAPON:
        case ITEM_TYPE_HEAD_ARMOR:
        case ITEM_TYPE_BODY_ARMOR:
        case ITEM_TYPE_FOOT_ARMOR: return displayEquipStyle(*item);
        case ITEM_TYPE_GOODS_5:
        case ITEM_TYPE_GOODS_6:
        case ITEM_TYPE_STUNT_REEL:
        case ITEM_TYPE_FORGE_REEL:
        case ITEM_TYPE_GOODS_13:
        case ITEM_TYPE_STUNT_REEL_2:
        case ITEM_TYPE_GOODS_15:
        case ITEM_TYPE_PROP:
        case ITEM_TYPE_COMPOSE_REEL: return displayGoodsStyle(*item);
        case ITEM_TYPE_SAIL:
        case ITEM_TYPE_ARMOR_PLATE:
        case ITEM_TYPE_CANNON: return displayShipEquipStyle(*item);
        case ITEM_TYPE_FIGUREHEAD:
        case ITEM_TYPE_SHIP_EQUIP_5: return refreshShipHeadInfo(*item);
        case ITEM_TYPE_SOUL: return displaySoulStyle(*item);
        default: return;
    }
}

// Pieces that every kind uses

void IteminfoBox::showRows(int count) {
    // Only visibility changes here. A hidden row keeps its text and colour, so a layout that shows
    // it again has to set both where they matter.
    for (int i = 0; i < kRows; ++i) {
        m_attrNames[i]->setVisible(i < count);
        m_attrValues[i]->setVisible(i < count);
    }
}

void IteminfoBox::setRow(int row, const std::string& label, const std::string& value) {
    m_attrNames[row]->setText(label);
    m_attrValues[row]->setText(value);
}

// Set the use text before calling this: the description goes below it by its measured height. With
// top at 200 and a use text 52 high, the description starts at 148; measured before the text was
// set, it would overlap or leave a gap.
void IteminfoBox::placeUse(float top) {
    const float x = m_boxWidth * kLeftEdge;
    m_captionText->setVisible(true);
    m_useText->setVisible(true);
    place(m_captionText, at(x, top).anchor(kTopLeft));
    place(m_useText, at(x, top).anchor(kTopLeft));
    place(m_descText, at(x, top - m_useText->getContentSize().height).anchor(kTopLeft));
}

// Without a currency the icon stays as it is. Buying back and exchanging rely on this, as
// setButtonDisplay has already chosen silver for the one and merit for the other.
void IteminfoBox::setPrice(int price, const char* currency) {
    m_priceText->setText(std::to_string(price));
    if (currency) m_currencyIcon->setPicture(currency);
}

// The colour comes from the item's quality, so it is set with each name; the looks of ships bypass
// this method and use a fixed colour.
void IteminfoBox::setName(const Item& item, bool withUpLevel) {
    m_nameText->setText(withUpLevel ? item.getNameWithUpLevel() : configStr(item, "name"));
    m_nameText->setKey(json::asString(qualityOf(item), "color"));
}

// Goods

void IteminfoBox::displayGoodsStyle(Item& item) {
    const bool repurchase = m_shopState == SHOP_STATE_REPURCHASE;
    // Only goods that are bought back show their count, in a second row; the use text below starts
    // one row lower for it.
    showRows(repurchase ? 2 : 1);
    // The ship layouts turn this value red when the player's level is too low, and the colour
    // would otherwise carry over to the goods.
    m_attrValues[0]->setKey("white_1");
    if (m_shopState == SHOP_STATE_BUY && !m_buyTenShown) {
        m_buyTenButton->setVisible(true);
        m_buyTenButton->clickTarget = true;
        place(m_actionButton, at(m_boxWidth * 0.75f, m_boxHeight * 0.1f));
        m_buyTenShown = true;
    }

    setName(item, false);
    const int count = countOf(item);
    setGoodsPrice(item, count);
    describeGoods(item);
    if (repurchase) setRow(1, tr("item52"), std::to_string(count));
    m_captionText->setText(tr("item50"));
    // The layout for ship looks paints the caption and the use text green, so both are set back to
    // white here.
    m_captionText->setKey("white_1");
    m_useText->setKey("white_1");
    m_descText->setText(configStr(item, "des"));
    // The rows shown are numbered from 0, so their count is also the number of the first free row.
    placeUse(calculatePointY(repurchase ? 2 : 1));
}

// When buying, the first price that is not 0 wins, silver before gold before sellPrice: with coin
// 0, money 20 and a count of 3 the panel shows 60 in gold. Buying back uses sellPrice and
// exchanging uses prestige, each times the count.
void IteminfoBox::setGoodsPrice(const Item& item, int count) {
    if (m_shopState == SHOP_STATE_BUY) {
        if (const int silver = configInt(item, "coin"); silver != 0) {
            setPrice(silver * count, kSilver);
        } else if (const int gold = configInt(item, "money"); gold != 0) {
            setPrice(gold * count, kGold);
        } else {
            setPrice(configInt(item, "sellPrice") * count);
        }
    } else if (m_shopState == SHOP_STATE_REPURCHASE) {
        setPrice(configInt(item, "sellPrice") * count);
    } else {
        setPrice(configInt(item, "prestige") * count);
    }
}

void IteminfoBox::describeGoods(const Item& item) {
    const std::string levelSuffix = tr("item212");
    // Worked out ahead of the switch because several kinds show the level of their quality instead
    // of a level from their own config.
    const std::string qualityLevel = std::to_string(json::asInt(qualityOf(item), "level")) + levelSuffix;
    switch (json::asInt(item.m_json, "type")) {
        case ITEM_TYPE_GOODS_5:
            setRow(0, tr("item51"), std::to_string(configInt(item, "level")) + levelSuffix);
            m_useText->setText(configStr(item, "use"));
            break;
        case ITEM_TYPE_GOODS_6:
            // This kind shows its level just as the config writes it, without the suffix that the
            // others add.
            setRow(0, tr("item51"), json::asString(config(item), "level"));
            m_useText->setText(configStr(item, "use"));
            break;
        case ITEM_TYPE_STUNT_REEL:
        case ITEM_TYPE_GOODS_13:
            setRow(0, tr("item328"), qualityLevel);
            // These kinds look their occ up with getOccStr, while STUNT_REEL_2 and GOODS_15 below
            // use getSubOccStr: the same config key is read against two different sets of names.
            m_useText->setText(GlobalData::getOccStr(configInt(item, "occ")) + tr("item222"));
            break;
        case ITEM_TYPE_FORGE_REEL:
            setRow(0, tr("item328"), std::to_string(configInt(item, "level")) + levelSuffix);
            m_useText->setText(tr("item223"));
            break;
        case ITEM_TYPE_STUNT_REEL_2:
        case ITEM_TYPE_GOODS_15:
            setRow(0, tr("item328"), qualityLevel);
            m_useText->setText(GlobalData::getSubOccStr(configInt(item, "occ")) + tr("item222"));
            break;
        case ITEM_TYPE_PROP:
            setRow(0, tr("item328"), "1" + levelSuffix);
            // A use text in the config comes first; the resID is searched only when there is none.
            if (json::has(config(item), "use")) {
                m_useText->setText(configStr(item, "use"));
            } else if (item.queryStr("resID").find("YQH") != std::string::npos) {
                m_useText->setText(tr("item329"));
            }
            break;
        case ITEM_TYPE_COMPOSE_REEL:
            setRow(0, tr("item328"), qualityLevel);
            m_useText->setText(tr("item360"));
            break;
        default: break;
    }
}

// Teammate equipment

void IteminfoBox::displayEquipStyle(Item& item) {
    showRows(kRows);
    // This layout has no use text. The caption and the use are hidden so that the description can
    // stand directly below the rows.
    m_captionText->setVisible(false);
    m_useText->setVisible(false);
    setName(item, true);
    if (m_shopState == SHOP_STATE_BUY) {
        const int silver = configInt(item, "coin");
        const int gold = configInt(item, "money");
        // The same order as for goods: silver, then gold, then sellPrice. The icon follows it, and
        // turns to gold only when there is no silver price and the gold price is what is shown.
        const int price = silver != 0 ? silver : gold != 0 ? gold : configInt(item, "sellPrice");
        setPrice(price, silver == 0 && gold != 0 ? kGold : kSilver);
    } else {
        setPrice(configInt(item, "sellPrice"), kSilver);
    }
    setRow(0, tr("item41"), std::to_string(configInt(item, "level")) + tr("item212"));
    setRow(1, tr("item43"), GlobalData::getOccStr(configInt(item, "occ")));
    if (const auto* equip = dynamic_cast<const EquipItem*>(&item)) {
        // Rows 0 and 1 hold the level and the occupation, which leaves two rows for attributes.
        // Values of 0 take no row: from 0, 12, 0, 7 and 3 the panel shows +12 and +7, and the 3 is
        // left out.
        int row = 2;
        for (const EquipItem::EquipValue& value : equip->m_values) {
            if (value.value == 0) continue;
            setRow(row, EquipItem::getEquipNormalAttrStr(value.type), "+" + std::to_string(value.value));
            m_attrNames[row]->setKey("green_1");
            m_attrValues[row]->setKey("green_1");
            // Leaving here keeps row below kRows; a further value would write past the end of the
            // row arrays.
            if (++row == kRows) break;
        }
    }
    // Body armour gets three rows. The description keeps its place below the fourth, and the next
    // layout to ask for all rows brings the fourth back.
    if (configInt(item, "type") == ITEM_TYPE_BODY_ARMOR) {
        m_attrNames[3]->setVisible(false);
        m_attrValues[3]->setVisible(false);
    }
    m_descText->setText(configStr(item, "des"));
    place(m_descText, at(m_boxWidth * kLeftEdge, calculatePointY(kRows)).anchor(kTopLeft));
}

// Ship equipment and figureheads

void IteminfoBox::fillShipAttributes(const Item& item) {
    // Rows 0 and 1 belong to the caller. This method sets the visibility of rows 2 and 3 itself,
    // which is why the caller shows just two rows beforehand.
    int row = 2;
    if (const auto* ship = dynamic_cast<const ShipEquipBase*>(&item)) {
        for (const ShipEquipBase::EquipValue& value : ship->m_values) {
            if (value.value == 0) continue;
            // The unit depends on the kind of attribute: up to kLastWholeAttribute the number is
            // printed as it is, above that it goes through the percent formatter.
            const std::string shown = value.type <= kLastWholeAttribute
                                          ? std::to_string(value.value)
                                          : formatAttributeInPercent(value.value);
            setRow(row, ShipEquipBase::getEquipAttrStr(value.type), "+" + shown);
            m_attrNames[row]->setKey("green_1");
            m_attrValues[row]->setKey("green_1");
            m_attrNames[row]->setVisible(true);
            m_attrValues[row]->setVisible(true);
            if (++row == kRows) break;
        }
    }
    // If the item is not a ShipEquipBase, row is still 2 here and both attribute rows are hidden.
    for (; row < kRows; ++row) {
        m_attrNames[row]->setVisible(false);
        m_attrValues[row]->setVisible(false);
    }
}

void IteminfoBox::displayShipEquipStyle(Item& item) {
    showRows(2);
    m_captionText->setVisible(false);
    m_useText->setVisible(false);
    setName(item, true);
    const int level = configInt(item, "level");
    setRow(0, tr("item41"), std::to_string(level) + tr("item212"));
    // Buying back shows the count in row 1 and a price for the whole stack; otherwise the row
    // names the type of equipment and the price is for one piece, in prestige.
    if (m_shopState == SHOP_STATE_REPURCHASE) {
        setPrice(configInt(item, "sellPrice") * countOf(item));
        setRow(1, tr("item44"), std::to_string(countOf(item)));
    } else {
        setPrice(configInt(item, "prestige"));
        // Red marks a level above the player's: at level 30, a piece for level 35 is red and one
        // for level 30 is white. It only warns; the button is not disabled here.
        m_attrValues[0]->setKey(thePlayer().queryInt("level") < level ? "red_1" : "white_1");
        setRow(1, tr("ship18"), ShipEquipBase::getEquipTypeStr(json::asInt(item.m_json, "type")));
    }
    fillShipAttributes(item);
    m_descText->setText(configStr(item, "des"));
    place(m_descText, at(m_boxWidth * kLeftEdge, calculatePointY(kRows)).anchor(kTopLeft));
}

void IteminfoBox::refreshShipHeadInfo(Item& item) {
    showRows(kRows);
    m_captionText->setVisible(false);
    m_useText->setVisible(false);
    setName(item, true);
    const int count = countOf(item);
    // The same count multiplies either price, so an entry without a count is priced as one piece.
    setPrice(configInt(item, m_shopState == SHOP_STATE_REPURCHASE ? "sellPrice" : "prestige") * count);
    const int level = configInt(item, "level");
    setRow(0, tr("item41"), std::to_string(level) + tr("item212"));
    m_attrValues[0]->setKey(thePlayer().queryInt("level") < level ? "red_1" : "white_1");
    setRow(1, tr("ship18"), ShipEquipBase::getEquipTypeStr(json::asInt(item.m_json, "type")));

    char rate[16];
    // Gives the rate one decimal, so 5 reads "5.0"; the text then fills the tag in the message
    // that follows the skill's name.
    std::snprintf(rate, sizeof rate, "%.1f", kHeadSkillRate);
    const std::string skill = configStr(item, "skillName") + gui::getMessageString(tr("item435"), tag1(rate));
    setRow(2, tr("package10"), skill);
    std::string upgrade = json::asString(tables().skillBuff(), configStr(item, "skillID"), "upgrade");
    // The upgrade text from the skill table is a pattern that takes the first value of the
    // figurehead. Without values it is shown as the table has it.
    if (const auto* head = dynamic_cast<const ShipEquipBase*>(&item); head && !head->m_values.empty()) {
        upgrade = gui::getMessageString(upgrade, tag1(head->m_values.front().value));
    }
    setRow(3, tr("package7"), upgrade);
    for (int row = 2; row < kRows; ++row) {
        m_attrNames[row]->setKey("green_1");
        m_attrValues[row]->setKey("green_1");
    }
    m_descText->setText(configStr(item, "des"));
    place(m_descText, at(m_boxWidth * kLeftEdge, calculatePointY(kRows)).anchor(kTopLeft));
}

// Ship looks and souls

void IteminfoBox::displayShipAvatarStyle(Item& item) {
    showRows(2);
    m_nameText->setText(configStr(item, "name"));
    // The looks of ships have a fixed colour for their names and do not consult the quality table,
    // so their config needs no quality here.
    m_nameText->setKey("yellow_1");
    setPrice(configInt(item, "price"), kGold);
    setRow(0, tr("item307"), configStr(item, "time"));
    setRow(1, tr("item50"), tr("item224"));
    m_captionText->setText(tr("item45"));
    m_useText->setText(configStr(item, "attr"));
    m_captionText->setKey("green_1");
    m_useText->setKey("green_1");
    m_descText->setText(configStr(item, "des"));
    // The texts are already set at this point, as placeUse needs the height of the use text to
    // place the description.
    placeUse(calculatePointY(2));
}

void IteminfoBox::displaySoulStyle(Item& item) {
    showRows(1);
    setName(item, false);
    const int count = countOf(item, 1);
    setPrice(configInt(item, "sellPrice") * count);
    setRow(0, tr("item52"), std::to_string(count));
    m_captionText->setText(tr("item50"));
    m_useText->setText(configStr(item, "use"));
    // Undoes the green that the layout for ship looks leaves on these two texts.
    m_captionText->setKey("white_1");
    m_useText->setKey("white_1");
    m_descText->setText(configStr(item, "des"));
    // One row is shown, so the use starts where row 1 would stand.
    placeUse(calculatePointY(1));
}
