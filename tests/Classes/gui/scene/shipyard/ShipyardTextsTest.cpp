/*
 * Checks by tables of input and expected text the functions that turn numbers and UTF-8 names into
 * the shipyard's short labels, calling them directly with no scene or window.
 */
#include <gtest/gtest.h>

#include "Classes/gui/scene/shipyard/ShipCabinPanel.h"
#include "Classes/gui/scene/shipyard/ShipItem.h"
#include "Classes/gui/scene/shipyard/ShipNameForm.h"
#include "Classes/gui/scene/shipyard/ShipyardForm.h"

namespace {

// The limit counts bytes, but the cut falls between characters: "A" and two three-byte characters
// make seven bytes, so a limit of six keeps 1 + 3 = 4 of them.
TEST(ShipyardTexts, ATypeNameIsCutBeforeACharacterThatWouldNotFitWhole) {
    const struct {
        const char* text;
        std::size_t bytes;
        const char* shown;
    } cases[] = {
        {"Cutter", 6, "Cutter"},
        {"Galleon", 6, "Galleo"},
        {"\xe5\xa4\xa7\xe8\x88\xb9", 6, "\xe5\xa4\xa7\xe8\x88\xb9"},  // two characters of three bytes
        {"A\xe5\xa4\xa7\xe8\x88\xb9", 6, "A\xe5\xa4\xa7"},            // the second would be split
        {"", 6, ""},
    };
    for (const auto& each : cases) EXPECT_EQ(cutAtCharacter(each.text, each.bytes), each.shown) << each.text;
}

TEST(ShipyardTexts, ANameCountsOneColumnForASCIIAndTwoForAnyOtherCharacter) {
    // Some names are split into two literals because a hex escape takes in every hex digit after
    // it: "\xb9" directly followed by "AB" would be read as one number.
    const struct {
        const char* name;
        int width;
    } cases[] = {
        {"", 0},
        {"Zephyr", 6},
        {"1234567890", 10},
        {"\xe6\xb5\xb7\xe9\xb8\xa5\xe5\x8f\xb7\xe8\x88\xb9\xe9\xa3\x8e", 10},  // five characters
        {"\xe6\xb5\xb7\xe9\xb8\xa5\xe5\x8f\xb7\xe8\x88\xb9"
         "AB",
         10},
        {"\xe6\xb5\xb7\xe9\xb8\xa5\xe5\x8f\xb7\xe8\x88\xb9"
         "ABC",
         11},
        {"\xf0\x9f\x90\xb3", 2},  // four bytes, one character
        {"\x80"
         "A",
         1},  // a stray continuation byte counts nothing
    };
    for (const auto& each : cases) EXPECT_EQ(nameWidth(each.name), each.width) << each.name;
}

// Minutes are not carried into hours, so 6000 seconds read as 6000 / 60 = 100 minutes.
TEST(ShipyardTexts, TheSupplyCountdownShowsMinutesAndSeconds) {
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{600, "10:00"}, {59, "00:59"}, {0, "00:00"}, {6000, "100:00"}};
    for (const auto& each : cases) EXPECT_EQ(ShipyardForm::supplyTimeText(false, each.seconds), each.shown);
}

// For kind 3 the number is in hundredths of a percent, 1250 / 100 = 12.5, and the closing zero is
// dropped; kinds 1 and 4 pass through unchanged.
TEST(ShipyardTexts, AnOfficersSkillIsWrittenInPercentAndTheOthersWhole) {
    EXPECT_EQ(ShipCabinPanel::sailorValueText(3, 1250), "12.5");
    EXPECT_EQ(ShipCabinPanel::sailorValueText(1, 1250), "1250");
    EXPECT_EQ(ShipCabinPanel::sailorValueText(4, 0), "0");
}

}  // namespace
