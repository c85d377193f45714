// What the rows, cards and seats that show a teammate have in common.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/common/Placement.h"

class FontText;
class Teammate;

namespace gui {
class ProgressBar;
}

/// Where the quality badge sits on a portrait's ground, "all_landi.png".
inline constexpr gui::Placement kQualityBadgePlace = gui::at(19, 89).scaled(0.6f);

/// The teammate of the team that is shown, or null.
Teammate* findTeammate(const std::string& id);

/// A column of the quality table for the teammate's quality: "color" is the font key of its name.
std::string qualityLook(const Teammate& teammate, const char* column);

/// "5/8": how many are in the team, and how many it holds.
std::string teamCountText();

/// A bar on the shared trough of experience bars, which are 30 high.
gui::ProgressBar* addExpBar(gui::Widget* parent, const gui::Placement& placement, float width = 132);
/// Such a bar with another fill: "all_lvtiao" is green.
gui::ProgressBar* addBar(gui::Widget* parent, const gui::Placement& placement, float width,
                         const std::string& fill);
void showExp(gui::ProgressBar* bar, const Teammate& teammate);

/// Shows `text` at `size`, or as much smaller as it takes to stay within `width`.
void setFittedText(FontText* widget, const std::string& text, int size, float width);
