// What the detail panel shows for each kind of item.
#include "Classes/Formatting.h"
#include "Classes/GlobalData.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/ShipEquipBase.h"
#include "Classes/entity/Teammate.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/PanelItem.h"

namespace {

// The equipment fillers use rows 0 and 1 for other facts, which leaves rows 2 and 3 for bonuses.
constexpr int kFirstBonusRow = 2;
constexpr float kFigureheadBaseChance = 5;
// Ship attributes from this kind on are percentages.
constexpr int kFirstPercentKind = 4;

// The values of an item's "kitbagUse" that bring a button; any other value brings none.
enum KitbagUse { KITBAG_USE_DIRECTLY = 1, KITBAG_USE_WITH_KEY = 2 };

// One bonus line: the text key of its label, and the field of the item's record that holds the
// amount.
struct Attribute {
    const char* labelKey;
    const char* member;
};

/// By slot, which is one less than the item's type.
const std::vector<Attribute> kEquipAttributes[] = {
    {{"item232", "str"}, {"item234", "sStr"}},
    {{"item233", "def"}, {"item152", "hp"}},
    {{"item152", "hp"}},
    {{"item235", "sDef"}, {"item152", "hp"}},
};

std::string levelText(int level) {
    return std::to_string(level) + tr("item212");
}

std::string bonusText(int amount) {
    return "+" + std::to_string(amount);
}

std::string oneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string qualityOf(const Item& item) {
    return json::asString(*item.m_config, "quality");
}

int qualityLevelOf(const Item& item) {
    return json::asInt(tables().quality(), qualityOf(item), "level");
}

long long valueOf(const Item& item, int count) {
    // The 1LL makes the product 64 bits wide: 10000 pieces at 300000 each come to 3000000000, too
    // much for a 32-bit int.
    return 1LL * json::asInt(*item.m_config, "sellPrice") * count;
}

std::span<const ShipEquipBase::EquipValue> shipAttributesOf(const Item& item) {
    // An item that is not ship equipment gives an empty span. The span points into the item, so it
    // must not outlive it.
    const auto* equipment = dynamic_cast<const ShipEquipBase*>(&item);
    return equipment ? std::span(equipment->m_values) : std::span<const ShipEquipBase::EquipValue>();
}

// The slot must already be in range, as setEquipItem() ensures, because it indexes the armour
// directly. Armour is the same for every occupation; a weapon depends on it, and an occupation
// outside the range gives an empty id.
std::string plainestEquipID(int slot, int occupation) {
    constexpr std::array kWeapons{"jswq_01", "qswq_01", "xzwq_01", "hzwq_01"};
    constexpr std::array kArmour{"mzfj_01", "yffj_01", "xzfj_01"};
    if (slot != EQUIP_TYE_WEAPON) return kArmour[slot - EQUIP_TYE_HEAD];
    return occupation >= OCC_SWORD && occupation <= OCC_ROGUE ? kWeapons[occupation - OCC_SWORD] : "";
}

// Puts together the record that Item::createItem() takes, with its amounts from the weapon or
// armour table. The table key joins type and level: slot 1 with a "strlevel" of 3 reads
// "eValue_2_3". For armour a negative level counts as 0.
std::unique_ptr<Item> makePlainestEquip(int slot, int occupation) {
    const bool weapon = slot == EQUIP_TYE_WEAPON;
    const int type = slot + 1;
    Json::Value record;
    record["type"] = type;
    record["resID"] = plainestEquipID(slot, occupation);

    const int level = json::asInt(tables().item(), record["resID"].asString(), "strlevel");
    const std::string key =
        "eValue_" + std::to_string(type) + "_" + std::to_string(weapon ? level : std::max(level, 0));
    const Json::Value& values = json::at(weapon ? tables().weaponValue() : tables().armorValue(), key);
    // Armour gets all three amounts whatever the slot; setEquipItem() later passes over those that
    // are 0.
    for (const char* member : weapon ? std::vector{"str", "sStr"} : std::vector{"hp", "sDef", "def"}) {
        record[member] = json::asInt(values, member);
    }
    return Item::createItem(record);
}

}  // namespace

void PanelItem::setItemInfo(const Item* item, SPACE_TYPE space, int mode, float extraRate) {
    if (!item) return;
    // All of this is stored before the switch, because the fillers read the mode, rate and place,
    // and the click handlers read m_item.
    m_mode = mode;
    m_extraRate = extraRate;
    m_spaceType = space;
    m_item = item;
    InitCtrlVisible(true);

    switch (const int type = item->queryInt("type")) {
        case ITEM_TYPE_WEAPON:
        case ITEM_TYPE_HEAD_ARMOR:
        case ITEM_TYPE_BODY_ARMOR:
        case ITEM_TYPE_FOOT_ARMOR: return setEquipItemInfo(*item, type);
        case ITEM_TYPE_GOODS_5:
        case ITEM_TYPE_GOODS_6:
        case ITEM_TYPE_STUNT_REEL:
        case ITEM_TYPE_GOODS_13:
        case ITEM_TYPE_STUNT_REEL_2:
        case ITEM_TYPE_GOODS_15: return SetGoodsItemInfo(*item, type);
        case ITEM_TYPE_FORGE_REEL: return SetReelItemInfo(*item);
        case ITEM_TYPE_SAIL:
        case ITEM_TYPE_ARMOR_PLATE:
        case ITEM_TYPE_CANNON: return setShipEquipInfo(*item);
        case ITEM_TYPE_FIGUREHEAD:
        case ITEM_TYPE_SHIP_EQUIP_5: return setShipHeadInfo(*item);
        case ITEM_TYPE_PROP:
        case ITEM_TYPE_GIFT_BAG: return SetPropItemInfo(*item);
        case ITEM_TYPE_COMPOSE_REEL: return SetSynthesesItemInfo(*item);
        case ITEM_TYPE_SOUL: return setSoulItemInfo(*item);
        default: return;
    }
}

// Equipment

void PanelItem::setEquipItemInfo(const Item& item, int type) {
    const Json::Value& config = *item.m_config;
    showName(item.getNameWithUpLevel(), qualityOf(item), "color1");
    showPrice(valueOf(item, 1));

    const int level = json::asInt(config, "level"), occupation = json::asInt(config, "occ");
    // A level equal to the owner's is enough: for an owner of level 20, an item of level 20 stays
    // plain and one of 21 turns red.
    showRow(0, tr("item41"), levelText(level), level > m_ownerLevel ? kUnmet : kPlain);
    // Occupation 0 sets no demand, so it is not marked as unmet for anyone.
    showRow(1, tr("item43"), GlobalData::getOccStr(occupation),
            occupation != 0 && occupation != m_ownerOcc ? kUnmet : kPlain);
    int row = kFirstBonusRow;
    // Counting the type from ITEM_TYPE_WEAPON gives the slot. Its list has one or two entries, so
    // the bonuses fit in rows 2 and 3, and a single one leaves row 3 to be hidden.
    for (const auto& [labelKey, member] : kEquipAttributes[type - ITEM_TYPE_WEAPON]) {
        showBonusRow(row++, tr(labelKey), bonusText(item.queryInt(member)));
    }
    hideRowsFrom(row);
    showDescription(config);
    setPanelType();
}

void PanelItem::setEquipItem(int slot, Teammate* teammate) {
    if (slot < EQUIP_TYE_WEAPON || slot > EQUIP_TYE_FOOT) return;
    InitCtrlVisible(true);
    m_teammate = teammate;
    // The owner must have set m_ownerOcc by now, since it chooses the weapon. The piece offered
    // before is deleted here, and the new one is kept for onBuyClicked().
    m_buyItem = makePlainestEquip(slot, m_ownerOcc);

    const Json::Value& config = *m_buyItem->m_config;
    showName(m_buyItem->getNameWithUpLevel(), qualityOf(*m_buyItem));
    showPrice(json::asInt(config, "coin"));
    showRow(0, tr("item41"), levelText(json::asInt(config, "level")));
    showRow(1, tr("item43"), GlobalData::getOccStr(json::asInt(config, "occ")));

    // For the body the rows end one earlier, which leaves room for a single bonus.
    const int rowsEnd = slot == EQUIP_TYE_BODY ? kRows - 1 : kRows;
    int row = kFirstBonusRow;
    // The cast is unchecked and relies on Item::createItem() making an EquipItem for the types of
    // these four slots.
    for (const auto& [kind, amount] : static_cast<const EquipItem&>(*m_buyItem).m_values) {
        // An amount of 0 uses up no row: for the body, amounts of 0, 12 and 5 show just "+12", on
        // row 2.
        if (amount != 0 && row < rowsEnd)
            showBonusRow(row++, EquipItem::getEquipNormalAttrStr(kind), bonusText(amount));
    }
    hideRowsFrom(row);
    showDescription(config);
    showButton(m_buyBtn, kMiddleButton);
}

// Stacks

void PanelItem::showStack(const Item& item, int countRow) {
    // The price is that of the whole stack: 5 pieces at 30 each show 150. Rows after the count are
    // hidden, while those before it stay visible for the caller to fill.
    const int count = item.queryInt("count");
    showName(json::asString(*item.m_config, "name"), qualityOf(item));
    showPrice(valueOf(item, count));
    showRow(countRow, tr("item52"), std::to_string(count));
    hideRowsFrom(countRow + 1);
}

// Goods and props that fetch nothing show neither a price nor the sell button.
void PanelItem::showSaleOf(const Item& item, gui::Button* action) {
    // The action button goes to the right even if the item fetches nothing. The sell button stands
    // to its left, or in the middle when there is no action.
    if (action) showButton(action, kRightButton);
    if (valueOf(item, 1) <= 0) return hidePrice();
    showButton(m_sellBtn, action ? kLeftButton : kMiddleButton);
}

void PanelItem::SetGoodsItemInfo(const Item& item, int type) {
    const Json::Value& config = *item.m_config;
    showStack(item, 1);
    if (type == ITEM_TYPE_GOODS_5 || type == ITEM_TYPE_GOODS_6) {
        const bool forTask = type == ITEM_TYPE_GOODS_6;
        showRow(0, tr("item51"), forTask ? tr("item362") : levelText(json::asInt(config, "level")));
        showUsage(2, json::asString(config, "use"), config);
        showSaleOf(item, nullptr);
        // Has to follow showSaleOf(), which shows the button for goods that have a price.
        if (forTask) m_sellBtn->setVisible(false);
        return;
    }
    const bool forSailing = type == ITEM_TYPE_STUNT_REEL_2 || type == ITEM_TYPE_GOODS_15;
    const int occupation = json::asInt(config, "occ");
    showRow(0, tr("item328"), levelText(qualityLevelOf(item)));
    // For the two sailing types the number in "occ" is looked up as a suboccupation, for the
    // others as an occupation.
    showUsage(2, (forSailing ? GlobalData::getSubOccStr : GlobalData::getOccStr)(occupation) + tr("item222"),
              config);
    showSaleOf(item, m_useBtn);
}

void PanelItem::SetPropItemInfo(const Item& item) {
    const Json::Value& config = *item.m_config;
    showStack(item, 1);
    // Props count as level 1; a gift bag overwrites this row below.
    showRow(0, tr("item328"), levelText(1));
    if (item.queryInt("type") == ITEM_TYPE_GIFT_BAG) {
        // In place of a level, a bag may name the rank that it is for.
        const Json::Value& level = json::at(config, "level");
        // Only a number can be unmet: a bag of level 30 is red for a player of level 25, while one
        // that names a rank stays plain.
        const bool unmet = level.isInt() && level.asInt() > thePlayer().level();
        showRow(0, tr("item328"), level.isInt() ? levelText(level.asInt()) : json::asString(level),
                unmet ? kUnmet : kPlain);
        // InitCtrlVisible() takes this colour back before the next item is shown.
        m_desText->setKey(kBonus);
    }
    const bool invitation = item.queryStr("resID").find("YQH") != std::string::npos;
    showUsage(2, invitation ? tr("item329") : json::asString(config, "use"), config);

    const int use = json::asInt(config, "kitbagUse");
    // With neither kind of use there is no action button, and the sell button, if the prop has a
    // price, takes the middle.
    showSaleOf(item, use == KITBAG_USE_DIRECTLY   ? m_useBtn
                     : use == KITBAG_USE_WITH_KEY ? m_unlockBtn
                                                  : nullptr);
}

void PanelItem::SetReelItemInfo(const Item& item) {
    showStack(item, 1);
    showRow(0, tr("item328"), levelText(json::asInt(*item.m_config, "equiplevel")));
    showUsage(2, tr("item223"), *item.m_config);
    // Both buttons are shown without the price check that showSaleOf() makes.
    showButton(m_sellBtn, kLeftButton);
    showButton(m_useBtn, kRightButton);
}

void PanelItem::SetSynthesesItemInfo(const Item& item) {
    showStack(item, 1);
    showRow(0, tr("item328"), levelText(qualityLevelOf(item)));
    showUsage(2, tr("item360"), *item.m_config);
    showButton(m_sellBtn, kLeftButton);
    showButton(m_useBtn, kRightButton);
}

void PanelItem::setSoulItemInfo(const Item& item) {
    // There is no level line here, so the count takes row 0 and the usage moves up to row 1.
    showStack(item, 0);
    showUsage(1, json::asString(*item.m_config, "use"), *item.m_config);
    showButton(m_sellBtn, kLeftButton);
    showButton(m_advanceBtn, kRightButton);
}

// For the ship

void PanelItem::showShipEquipHead(const Item& item, int type) {
    // Fills what all ship equipment shares. Rows 2 and 3 are still visible afterwards, so the
    // caller must fill or hide them.
    const int level = json::asInt(*item.m_config, "level");
    showName(item.getNameWithUpLevel(), qualityOf(item));
    // A record without a count is priced as one piece.
    showPrice(valueOf(item, item.queryInt("count", 1)));
    // Ship equipment is measured against the player's own level, not against m_ownerLevel.
    showRow(0, tr("item41"), levelText(level), thePlayer().level() < level ? kUnmet : kPlain);
    showRow(1, tr("ship18"), ShipEquipBase::getEquipTypeStr(type));
    showDescription(*item.m_config);
    setPanelType();
}

void PanelItem::setShipEquipInfo(const Item& item) {
    showShipEquipHead(item, json::asInt(*item.m_config, "type"));
    int row = kFirstBonusRow;
    for (const auto& [kind, amount] : shipAttributesOf(item)) {
        // The row check keeps showBonusRow() inside m_rows when more than two attributes have an
        // amount.
        if (amount == 0 || row == kRows) continue;
        // Kinds 1 to 3 are shown as plain numbers, and the rest as percentages.
        const bool whole = kind >= 1 && kind < kFirstPercentKind;
        showBonusRow(row++, ShipEquipBase::getEquipAttrStr(kind),
                     whole ? bonusText(amount) : "+" + formatAttributeInPercent(amount));
    }
    hideRowsFrom(row);
}

void PanelItem::setShipHeadInfo(const Item& item) {
    const Json::Value& config = *item.m_config;
    showShipEquipHead(item, item.queryInt("type"));

    // The officer's share is added to the base: an extra rate of 2.5 shows as 7.5.
    const std::string chance =
        gui::getMessageString(tr("item435"), tag1(oneDecimal(m_extraRate + kFigureheadBaseChance)));
    showBonusRow(2, tr("package10"), json::asString(config, "skillName") + chance);

    const auto attributes = shipAttributesOf(item);
    // The text comes from the row of the figurehead's skill, and its first attribute fills the gap
    // in it. Without attributes an empty map is passed, because front() must not be called on an
    // empty span.
    const std::string effect =
        json::asString(tables().skillBuff(), json::asString(config, "skillID"), "upgrade");
    showBonusRow(
        3, tr("package7"),
        gui::getMessageString(effect, attributes.empty() ? FontStyleMap() : tag1(attributes.front().value)));
}

void PanelItem::setTeammateInfo(Teammate* teammate, SPACE_TYPE space) {
    InitCtrlVisible(true);
    if (!teammate) return;
    showName(teammate->queryStr("name"), teammate->queryStr("quality"));
    hidePrice();
    // A sailor has no description, and InitCtrlVisible(true) has just shown that text.
    m_desText->setVisible(false);

    const int subOccupation = teammate->queryInt("subOcc");
    // This one row gives the job's name, the skill's name and the text of its effect.
    const Json::Value& job = json::at(tables().subOcc(), subOccupation);
    showRow(0, tr("item142"), levelText(teammate->queryInt("level")));
    showRow(1, tr("package5"), json::asString(tables().occInfo(), teammate->queryInt("occ"), "occ"));
    showRow(2, tr("package6"), json::asString(job, "occName"));
    showRow(3, tr("item250"), json::asString(job, "skillName"));

    const int strength = teammate->queryInt("aStV");
    // An officer's strength is kept in hundredths: 250 shows as 2.5, while for any other
    // suboccupation it shows as 250.
    const std::string shown =
        subOccupation == SUB_OCC_OFFICER ? oneDecimal(strength / 100.0f) : std::to_string(strength);
    // All four rows are taken, so the effect goes on the line below them.
    showEffect(kRows, tr("package7"), gui::getMessageString(json::asString(job, "skillAtk"), tag1(shown)),
               kBonus);

    // The place decides the one button: put on from the ship's bag, take off when equipped, and
    // none for SPACE_BAG.
    if (space == SPACE_SHIP_BAG) {
        m_putOnBtn->setPicture("shipyard_peizhianniu.png");
        showButton(m_putOnBtn, kMiddleButton);
    } else if (space == SPACE_EQUIPPED) {
        showButton(m_takeOffBtn, kMiddleButton);
    }
}
