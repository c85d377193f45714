// What the smithy's forms and rows share: the attribute lines of each kind of equipment, the values behind
// them, the line of a material and the colours of a quality.
#pragma once

#include <json/forwards.h>

#include <span>
#include <string>

class FontText;

namespace smithy {

/// One attribute of a piece: its label in the text table, and its member in the value tables and in a
/// piece's record now and after the next strengthening.
struct AttributeLine {
    const char* labelKey;
    const char* member;
    const char* nextMember;
};

/// The lines of a weapon, hat, coat or boots (ITEM_TYPE 1 to 4); empty for anything else.
std::span<const AttributeLine> attributeLines(int itemType);

/// "eValue_2_13": the row of weapon_value or armor_value for a kind of equipment at a strengthening level.
std::string valueKey(int itemType, int level);
/// That row, or the null value.
const Json::Value& valueRow(int itemType, int level);

/// "Iron Ore (5/3)" in green when `have` covers `need`, else "Iron Ore (1/3)" in red: always what the bag
/// holds, so that the count after a making is what it was less what the making used. `need` is the text of
/// the count, as a recipe gives it.
void showMaterialCount(FontText* text, const std::string& name, int have, const std::string& need);

/// The word that goes before the names of a quality; a quality is the text of its number.
std::string qualityPrefix(const std::string& quality);

/// The item table's entry of an item id, or the null value.
const Json::Value& itemEntry(const std::string& id);

}  // namespace smithy
