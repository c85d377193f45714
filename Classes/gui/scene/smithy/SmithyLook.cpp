/*
 * Looks up what the smithy's forms draw about equipment and materials. An item type selects its
 * attribute lines, whose member names are then read from the value row that `valueRow` finds by
 * type and level. The other helpers read the item and quality tables or colour a material's count.
 */
#include "Classes/gui/scene/smithy/SmithyLook.h"

#include "Classes/ItemType.h"
#include "Classes/gui/Screen.h"
#include "tarsex/serializers/JsonAccess.h"

namespace smithy {
namespace {

constexpr AttributeLine kWeapon[] = {{"item232", "str", "nStr"}, {"item234", "sStr", "nSStr"}};
constexpr AttributeLine kHat[] = {{"item233", "def", "nDef"}, {"item152", "hp", "nHp"}};
constexpr AttributeLine kCoat[] = {{"item152", "hp", "nHp"}};
constexpr AttributeLine kBoots[] = {{"item235", "sDef", "nSDef"}, {"item152", "hp", "nHp"}};

}  // namespace

// The spans point to constant arrays that live as long as the program, so callers may keep them.
std::span<const AttributeLine> attributeLines(int itemType) {
    switch (itemType) {
        case ITEM_TYPE_WEAPON: return kWeapon;
        case ITEM_TYPE_HEAD_ARMOR: return kHat;
        case ITEM_TYPE_BODY_ARMOR: return kCoat;
        case ITEM_TYPE_FOOT_ARMOR: return kBoots;
        default: return {};
    }
}

std::string valueKey(int itemType, int level) {
    return "eValue_" + std::to_string(itemType) + "_" + std::to_string(level);
}

const Json::Value& valueRow(int itemType, int level) {
    // Every type but a weapon is looked up among the armour.
    const Json::Value& table = itemType == ITEM_TYPE_WEAPON ? tables().weaponValue() : tables().armorValue();
    return json::at(table, valueKey(itemType, level));
}

void showMaterialCount(FontText* text, const std::string& name, int have, const std::string& need) {
    // `need` is text; one that doesn't start with a number reads as 0 and so counts as covered.
    const bool enough = have >= std::atoi(need.c_str());
    text->setKey(enough ? "green_2" : "red_2");
    text->setText(name + " (" + std::to_string(have) + "/" + need + ")");
}

std::string qualityPrefix(const std::string& quality) {
    return json::asString(tables().quality(), quality, "name2");
}

const Json::Value& itemEntry(const std::string& id) {
    return json::at(tables().item(), id);
}

}  // namespace smithy
