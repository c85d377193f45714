// The rows of the catalogue of openings that put up a screen of their own, for the journeys that try the same
// thing on every screen.
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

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
