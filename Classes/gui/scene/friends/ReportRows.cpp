/*
 * Turns an elapsed time in seconds into display text, and builds and stripes the list in which
 * report lines stand. The two halves share no state. A caller makes the list with `addReportRows`,
 * fills it, then calls `stripeRows`, which colours just the rows present at that moment.
 */
#include "Classes/gui/scene/friends/ReportRows.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr unsigned kDay = 24 * 60 * 60;
constexpr unsigned kHour = 60 * 60;
// The list shows whole rows only, each as high as its stripe; the others scroll into sight.
constexpr int kRowsInView = 6;
constexpr float kRowHeight = 72;
constexpr Size kRowsSize{900, kRowsInView* kRowHeight};

}  // namespace

bool isDaysOld(unsigned seconds) {
    return seconds / kDay > 0;
}

std::string ageText(unsigned seconds) {
    // Whole units, rounded down: 90000 s gives 1 day, 7200 s gives 2 hours, 3599 s falls through
    // to the last text.
    if (const unsigned days = seconds / kDay; days > 0) return std::to_string(days) + tr("plunder2");
    if (const unsigned hours = seconds % kDay / kHour; hours > 0)
        return std::to_string(hours) + tr("plunder3");
    return tr("plunder1");
}

gui::ScrollView* addReportRows(gui::Widget* parent, const Placement& placement) {
    auto* rows = add<gui::ScrollView>(parent, placement, kRowsSize.width, kRowsSize.height, 1);
    rows->m_fGapY = 0;
    return rows;
}

void stripeRows(gui::ScrollView& rows) {
    int index = 0;
    // Rows added or reordered later need another call, as the stripe depends on position.
    for (const auto& row : rows.getItems()) row->setPicture(index++ % 2 == 0 ? kLightStripe : kDarkStripe);
}
