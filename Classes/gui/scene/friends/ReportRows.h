// What the gift report and the plunder reports share: how long ago a line happened, and a list of at least
// six rows in two alternating stripes.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/common/Placement.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

inline constexpr int kLeastReportRows = 6;
inline constexpr char kLightStripe[] = "showroom_qianhedi.png";
inline constexpr char kDarkStripe[] = "showroom_shenhedi.png";

/// "N days ago" once a day has passed, else "N hours ago", else "Within the hour".
std::string ageText(unsigned seconds);
/// Whether a day or more has passed.
bool isDaysOld(unsigned seconds);

/// One column of rows that touch, 900 by 435.
gui::ScrollView* addReportRows(gui::Widget* parent, const gui::Placement& placement);

/// Light, dark, light... from the top.
void stripeRows(gui::ScrollView& rows);
