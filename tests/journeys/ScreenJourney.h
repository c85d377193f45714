// The fixture of the journeys that try the same thing on every screen: the rows of the catalogue of openings
// that put up a screen of their own, each opened over the ready role's harbour.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "tests/journeys/home/HomeJourney.h"
#include "tools/drive/Openings.h"

namespace drive {

void PrintTo(const Opening& opening, std::ostream* out);

}  // namespace drive

inline std::vector<drive::Opening> screenOpenings() {
    std::vector<drive::Opening> screens;
    std::ranges::copy_if(
        drive::allOpenings(), std::back_inserter(screens),
        [](const drive::Opening& opening) { return std::string_view(opening.name).ends_with("Scene"); });
    return screens;
}

inline std::string openingName(const testing::TestParamInfo<drive::Opening>& info) {
    return info.param.name;
}

class ScreenJourney : public HomeJourney, public testing::WithParamInterface<drive::Opening> {
protected:
    /// Opens the screen of the row, over the harbour that the player has arrived in, and lets it settle.
    void openScreen() {
        m_stage.setUp();
        if (GetParam().prepare) GetParam().prepare(m_stage);
        GetParam().open(m_stage);
        settle();
        wait(1);
    }

    drive::OpeningStage m_stage{*this};
};
